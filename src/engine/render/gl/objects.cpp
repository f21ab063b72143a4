/*
 * Makes textures, framebuffers and shader programs and turns a driver's refusal into an `Error`. A
 * program is built by putting a prelude ahead of each source, attaching both shaders, fixing the
 * attribute locations and then linking. For portable programs the prelude follows `CurrentApi`, so
 * the context has to be opened before they are built.
 */
#include "engine/render/gl/objects.h"

#include <array>

#include "base/errors.h"
#include "engine/render/gl/context.h"

namespace rq::Gl {
namespace {

constexpr const char* kEs3 = "#version 300 es\nprecision highp float;\n";
constexpr const char* kEs3Vertex =
    "#version 300 es\nprecision highp float;\n#define ATTRIBUTE in\n#define VARYING out\n"
    "#define FLAT flat\n";
constexpr const char* kEs3Fragment =
    "#version 300 es\nprecision highp float;\n#define VARYING in\n#define FLAT flat\n"
    "#define TEXTURE texture\nout vec4 fragmentColor;\n#define COLOR fragmentColor\n";
constexpr const char* kEs2Vertex =
    "#version 100\nprecision highp float;\n#define ATTRIBUTE attribute\n"
    "#define VARYING varying\n#define FLAT\n";
// Many OpenGL ES 2 devices work out colours at medium precision only.
constexpr const char* kEs2Fragment =
    "#version 100\n#ifdef GL_FRAGMENT_PRECISION_HIGH\nprecision highp float;\n#else\n"
    "precision mediump float;\n#endif\n#define VARYING varying\n#define FLAT\n"
    "#define TEXTURE texture2D\n#define COLOR gl_FragColor\n";

/// Returns the compiler's messages.
std::string Attach(GLuint program, GLenum stage, const char* prelude, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  // `#version` has to open a shader, so the prelude goes first. Without lengths, GL reads both
  // strings up to their null.
  const std::array lines{prelude, source.c_str()};
  glShaderSource(shader, lines.size(), lines.data(), nullptr);
  glCompileShader(shader);
  std::array<char, 512> messages{};
  glGetShaderInfoLog(shader, messages.size(), nullptr, messages.data());
  glAttachShader(program, shader);
  // This marks the shader for deletion; being attached, it lives on until the program is deleted.
  glDeleteShader(shader);
  return messages.data();
}

}  // namespace

Object MakeTexture(glm::ivec2 size, GLenum format) {
  Object texture(glGenTextures, glDeleteTextures);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, format, GL_UNSIGNED_BYTE, nullptr);
  // GL's default minifying filter needs mipmaps, and without them this texture would count as
  // incomplete and sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

// All three members exist before the body runs, so throwing from it still deletes the texture and
// the framebuffer.
Target::Target(glm::ivec2 size) : size(size), texture(MakeTexture(size)) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw Error("The graphics driver cannot draw into a texture");
  }
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : Program(vertexSource, fragmentSource, false, {}) {}

Program Program::Portable(const std::string& vertexSource, const std::string& fragmentSource,
                          std::initializer_list<const char*> attributes) {
  // The braces build the result in the caller's place, as a `Program` can be neither copied nor
  // moved.
  return {vertexSource, fragmentSource, true, attributes};
}

Program::Program(const std::string& vertexSource, const std::string& fragmentSource, bool portable,
                 std::initializer_list<const char*> attributes)
    : name(glCreateProgram()) {
  const bool es2 = CurrentApi() == Api::Es2;
  std::string messages = Attach(name, GL_VERTEX_SHADER, !portable ? kEs3 : es2 ? kEs2Vertex : kEs3Vertex, vertexSource);
  messages += Attach(name, GL_FRAGMENT_SHADER, !portable ? kEs3 : es2 ? kEs2Fragment : kEs3Fragment, fragmentSource);
  GLuint location = 0;
  // Locations take effect at linking, so they are bound before it. The order of the list is what
  // callers rely on when they describe their vertices.
  for (const char* attribute : attributes) glBindAttribLocation(name, location++, attribute);
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  // Compiling is not checked by itself: a shader that failed to compile makes linking fail, and
  // the messages of both stages are then in the error.
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  // A constructor that throws does not run the destructor, so the program is deleted here.
  glDeleteProgram(name);
  throw Error("The graphics driver cannot build a shader. " + messages);
}

Program::~Program() { glDeleteProgram(name); }

}  // namespace rq::Gl
