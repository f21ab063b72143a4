#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/quad_batch.h"

namespace rq {

/// Keeps the quads of a frame that have stayed the same for some frames, as far as they can be drawn ahead of the rest
/// without changing the picture, as one opaque picture of the viewport, and draws that in their place until one of
/// them changes or something that came before one of them moves onto it. Nothing needs to say what stands still, and a
/// frame that moves everywhere keeps nothing. The textures that the quads draw from must keep their pixels for as long
/// as the quads stay the same, or the picture must be dropped.
class StillLayers {
 public:
  /// Draws and forgets what the batch holds, as `QuadBatch::Flush` does, into the viewport that lies at `origin` of the
  /// bound framebuffer, which has just been cleared to `background` there. Returns the number of draw calls.
  int Flush(QuadBatch& batch, glm::ivec2 origin, glm::ivec2 size, Color background);
  /// Forgets the picture and what the last frame drew.
  void Drop();

  /// What the picture saved the last flush, in opaque pixels, which cost less than blended ones.
  double StoodIn() const { return keptQuads == 0 ? 0 : keptPixels; }
  /// The memory that the picture takes.
  size_t Bytes() const;

 private:
  /// Marks the viewport's squares that a quad may touch, and tells whether any was marked already.
  class Touched {
   public:
    void Clear(glm::ivec2 viewport);
    bool Overlaps(const QuadBatch::Vertex* corners) const;
    void Mark(const QuadBatch::Vertex* corners);

   private:
    /// The squares under the quad's bounds, as first and last column and row; none when it lies outside.
    std::optional<glm::ivec4> Squares(const QuadBatch::Vertex* corners) const;

    glm::ivec2 size{0};
    glm::ivec2 columnsAndRows{0};
    std::vector<std::uint8_t> marks;
  };

  /// Counts for how many frames each quad has stayed the same. Returns what drawing those that have stayed long enough
  /// costs, in opaque pixels.
  double Compare(const QuadBatch::Shapes& shapes);
  /// Marks the quads that have stayed the same long enough and can go ahead. Returns what drawing them costs, in opaque
  /// pixels.
  double Choose(const QuadBatch::Shapes& shapes);
  /// Marks the quads that the picture holds, and tells whether it holds all it did, and nothing overlaps them first.
  bool Find(const QuadBatch::Shapes& shapes);
  /// Draws the marked quads into the picture. Returns the number of draw calls.
  int Keep(QuadBatch& batch, glm::ivec2 origin);

  QuadBatch::Shapes last;
  std::vector<std::uint8_t> steadyFrames;  ///< For each quad of the last frame.
  std::vector<std::uint8_t> marked;        ///< For each quad of this frame.
  Touched touched;
  glm::ivec2 size{0};
  Color background;
  std::optional<Gl::Target> picture;
  QuadBatch::Shapes kept;  ///< What the picture holds.
  size_t keptQuads = 0;    ///< 0 while it holds nothing.
  double keptPixels = 0;
  int frame = 0;
  int framesUnused = 0;
};

}  // namespace rq
