#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/gl/objects.h"
#include "engine/scene/component.h"

namespace rq {

/// The drawing benchmarks' work: translucent 32 x 32 balls that bounce around a 540 x 960 screen, and may spin.
namespace BouncingSprites {

constexpr float kSide = 32;
constexpr glm::ivec2 kScreen{540, 960};
extern const char* const kBall;

/// A point that bounces around the screen, in pixels from its centre, and an angle that turns.
struct Wanderer {
  explicit Wanderer(int index = 0);

  Vec2 Step();

  Vec2 position;
  Vec2 velocity;
  float angle = 0;
  float turn = 0;  ///< Degrees a frame.
};

/// Moves its object as its wanderer goes, turning it when `spin` is set.
class Wander final : public Component {
 public:
  Wanderer wanderer;
  bool spin = false;

 private:
  void Update() override;
};

/// The same balls drawn with GL directly, into whatever framebuffer is bound: one buffer filled each frame and one
/// draw call, with indices of `Index`'s width.
template <class Index>
class Floor {
 public:
  Floor(int count, bool spin);

  /// Moves the balls and draws them, without waiting for the driver.
  void Draw();

 private:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color{255, 255, 255, 255};
  };

  bool spin;
  std::vector<Wanderer> wanderers;
  std::vector<Vertex> vertices;
  GLsizei indexCount = 0;
  Gl::Program program;
  Gl::Object texture;
  Gl::Object vertexArray{glGenVertexArrays, glDeleteVertexArrays};
  Gl::Object vertexBuffer{glGenBuffers, glDeleteBuffers};
  Gl::Object indexBuffer{glGenBuffers, glDeleteBuffers};
};

extern template class Floor<std::uint16_t>;
extern template class Floor<std::uint32_t>;

}  // namespace BouncingSprites
}  // namespace rq
