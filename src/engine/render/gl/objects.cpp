#include "engine/render/gl/objects.h"

#include <array>

#include "base/errors.h"

namespace rq::Gl {
namespace {

/// Returns the compiler's messages.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const std::array lines{"#version 300 es\nprecision highp float;\n", source.c_str()};
  glShaderSource(shader, lines.size(), lines.data(), nullptr);
  glCompileShader(shader);
  std::array<char, 512> messages{};
  glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);
  return messages.data();
}

}  // namespace

Object MakeTexture(glm::ivec2 size) {
  Object texture(glGenTextures, glDeleteTextures);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

Target::Target(glm::ivec2 size) : size(size), texture(MakeTexture(size)) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : name(glCreateProgram()) {
  std::string messages = Attach(name, GL_VERTEX_SHADER, vertexSource);
  messages += Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  glDeleteProgram(name);
  throw Error("The graphics driver cannot build a shader. " + messages);
}

Program::~Program() { glDeleteProgram(name); }

}  // namespace rq::Gl
