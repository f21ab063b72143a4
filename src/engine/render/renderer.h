#pragma once

#include <cstddef>
#include <memory>

#include "engine/math/vector.h"

namespace rq {

class Camera;
struct Coverage;

/// Draws the scene with the GL ES 3 context that is current, which must stay so for as long as the renderer lives.
class Renderer {
 public:
  /// Who turns sprites into pixels.
  enum class Rasterizing {
    /// The task pool, from the moment they load, and their upload is spread over frames: frames do not wait. For a
    /// window.
    InBackground,
    WhenDrawn,  ///< The frame that first shows them: the same scene always gives the same pixels.
  };

  /// Make it after the `Screen` has its size and before the first scene loads. Throws `Error` when the driver fails.
  explicit Renderer(Rasterizing rasterizing);
  ~Renderer();

  /// Clears the bound framebuffer to black, then draws every camera and overlay into the rectangle of that size whose
  /// bottom left corner is at `origin`. The `Screen` is stretched over it.
  void DrawFrame(glm::ivec2 origin, glm::ivec2 size);
  /// Then fills the rest of the bound framebuffer, which is `whole` pixels large, with that frame's edges mirrored
  /// outwards, blurred and dimmed.
  void FillAround(glm::ivec2 whole, glm::ivec2 origin, glm::ivec2 size);

  /// The draw calls of the last frame.
  int DrawCalls() const { return drawCalls; }
  /// The pixels that the last frame's shapes covered.
  const Coverage& Covered() const;
  /// The memory that the atlas takes.
  size_t TextureBytes() const;
  /// The pixels that the last frame took from the picture kept of what stood still, in place of drawing them anew.
  double StillPixels() const;
  /// The memory that that picture takes.
  size_t StillBytes() const;
  /// Whether the last frame drawn, by any renderer, showed every picture that it was asked for, none left for a later
  /// frame while its bitmap is made or uploaded.
  static bool ShowedAll();

 private:
  struct Stages;

  void DrawCamera(const Camera& camera, glm::ivec2 origin, glm::ivec2 size);
  /// Draws what the batch holds.
  void Flush(glm::ivec2 origin, glm::ivec2 size);

  std::unique_ptr<Stages> stages;
  int drawCalls = 0;
};

}  // namespace rq
