#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/math/vector.h"

/// Owners of GL objects. Each needs its context to be current from its making to its end.
namespace rq::Gl {

/// The name of a GL object, deleted with its holder.
class Object {
 public:
  using Create = void (*)(GLsizei, GLuint*);
  using Delete = void (*)(GLsizei, const GLuint*);

  Object(Create create, Delete destroy) : destroy(destroy) { create(1, &name); }
  ~Object() { destroy(1, &name); }
  Object(Object&& other) noexcept : name(std::exchange(other.name, 0)), destroy(other.destroy) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(name, other.name);
    std::swap(destroy, other.destroy);
    return *this;
  }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
  Delete destroy;
};

/// A texture with smooth filtering and clamped edges, left bound: RGBA, or RGB for `GL_RGB`. Its pixels are undefined.
Object MakeTexture(glm::ivec2 size, GLenum format = GL_RGBA);

/// A texture that can be drawn into.
struct Target {
  /// Leaves its framebuffer bound. Throws `Error` when the driver cannot draw into it.
  explicit Target(glm::ivec2 size);

  glm::ivec2 size;
  Object texture;
  Object framebuffer{glGenFramebuffers, glDeleteFramebuffers};
};

/// A linked pair of shaders.
class Program {
 public:
  /// Takes GLSL ES 3.00 without its version and precision lines, for OpenGL ES 3 only. Throws `Error` with the
  /// compiler's message.
  Program(const std::string& vertexSource, const std::string& fragmentSource);
  /// Takes shaders that build for either version of OpenGL ES, written in GLSL ES 3.00 without its version and
  /// precision lines and with these words for what the two versions spell differently: `ATTRIBUTE` for a vertex
  /// shader's input, `VARYING` for what it passes on, `FLAT` for that without interpolation where the version has it,
  /// `TEXTURE(sampler, uv)`, and `COLOR` for the fragment shader's result. The `attributes` get locations 0, 1 and on.
  static Program Portable(const std::string& vertexSource, const std::string& fragmentSource,
                          std::initializer_list<const char*> attributes);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  void Use() const { glUseProgram(name); }
  GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }

 private:
  Program(const std::string& vertexSource, const std::string& fragmentSource, bool portable,
          std::initializer_list<const char*> attributes);

  GLuint name;
};

}  // namespace rq::Gl
