#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"

namespace rq {

/// Collects quads and draws them in order, with one draw call for each run that shares its textures and shader. With
/// OpenGL ES 2 a run of more than 16,384 quads takes a draw call for each 16,384.
class QuadBatch {
 public:
  /// The shaders, from the cheapest per pixel to the dearest.
  enum class Shading : std::uint8_t { Solid, Textured, GrayAndMask };

  /// What a shape needs of GL.
  struct State {
    Shading shading = Shading::Textured;
    GLuint texture = 0;
    GLuint mask = 0;
    bool blended = true;

    bool operator==(const State&) const = default;
  };

  struct Vertex {
    Vec2 position;  ///< In pixels of the viewport.
    Vec2 uv;
    Vec2 maskUv;
    Pixel color;  ///< Multiplied by its alpha; with an alpha of 0 it is added to what lies below.
    /// How gray it is, how much shows inside the mask and how much outside.
    Pixel effects;
  };

  /// Quads that one draw call can draw.
  struct Run {
    bool Accepts(const State& other, bool small) const;

    State state;
    size_t quads = 0;
  };

  /// What was added since the last flush: four corners a quad, in runs.
  struct Shapes {
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
  };

  QuadBatch();

  /// Adds a convex shape. A `small` one joins the last run if that can draw it at all, even at a higher cost per pixel.
  void Add(const State& state, bool small, std::span<const Vertex> corners);
  /// Draws and forgets what was added, into the current viewport of that size. Returns the number of draw calls.
  int Flush(glm::ivec2 viewportSize);
  /// Draws the first quads of what was added in the same way, and keeps all of it. Returns the number of draw calls.
  int DrawLeading(glm::ivec2 viewportSize, size_t quads);
  /// Moves the quads that are marked ahead of the others, all keeping their order and how they are drawn: the picture
  /// stays the same when no quad that is marked overlaps one that is not and came before it. Returns how many moved.
  size_t Hoist(std::span<const std::uint8_t> marked);
  /// Puts one quad in place of the first quads of what was added.
  void ReplaceLeading(size_t quads, const State& state, const std::array<Vertex, 4>& corners);
  const Shapes& Added() const { return added; }

 private:
  /// Returns the number of draw calls.
  int DrawQuads(size_t first, size_t count) const;
  void ReserveIndices(size_t quads);

  std::array<Gl::Program, 3> programs;
  /// Only with OpenGL ES 3, which also reaches every vertex with 32-bit indices.
  std::optional<Gl::Object> vertexArray;
  Gl::Object vertexBuffer{glGenBuffers, glDeleteBuffers};
  Gl::Object indexBuffer{glGenBuffers, glDeleteBuffers};
  size_t indexedQuads = 0;
  Shapes added;
  Shapes hoisted;  ///< Kept, so that hoisting does not take memory each time.
};

}  // namespace rq
