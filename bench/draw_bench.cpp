#include <vector>

#include "bench/allocation_counter.h"
#include "bench/bench_host.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/gl/objects.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/svg_image.h"

namespace rq {
namespace {

constexpr int kSprites = 2000;
constexpr float kSide = 32;
constexpr glm::ivec2 kScreen{540, 960};
constexpr const char* kBall = R"(<svg width="32" height="32" data-pixels-per-unit="1">
  <circle cx="16" cy="16" r="15" fill="#ffc857" opacity="0.8"/></svg>)";

/// A point that bounces around the screen, in pixels from its centre.
struct Wanderer {
  explicit Wanderer(int index = 0)
      : position(Vec2(index * 37 % 500, index * 91 % 920) - Vec2(250, 460)),
        velocity(index % 7 - 3.3F, index % 5 - 2.2F) {}

  Vec2 Step() {
    position += velocity;
    for (int axis = 0; axis < 2; ++axis) {
      if (std::abs(position[axis]) > (kScreen[axis] - kSide) / 2) velocity[axis] = -velocity[axis];
    }
    return position;
  }

  Vec2 position;
  Vec2 velocity;
};

class Wander final : public Component {
 public:
  Wanderer wanderer;

 private:
  void Update() override { GetTransform().SetLocalPosition(wanderer.Step()); }
};

void Draw2000(benchmark::State& state) {
  HeadlessHost& host = BenchHost();
  const Ref<Sprite> ball = static_cast<Sprite&>(Assets::Adopt(std::make_unique<Sprite>(kBall, "ball")));
  const Ref<GameObject> root = GameObject::Create();
  root->AddComponent<Camera>()->SetOrthographicSize(kScreen.y / 2);
  for (int index = 0; index < kSprites; ++index) {
    const Ref<GameObject> object = GameObject::Create("", root);
    object->AddComponent<SpriteRenderer>()->sprite = ball;
    object->AddComponent<Wander>()->wanderer = Wanderer(index);
  }

  Renderer& renderer = Offscreen::Bind();
  const auto frame = [&] {
    host.Step();
    renderer.DrawFrame({0, 0}, kScreen);
    glFinish();
  };
  for (int warmUp = 0; warmUp < 3; ++warmUp) frame();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) frame();
  }
  state.counters["draw_calls"] = renderer.DrawCalls();
  Destroy(root);
  Destroy(ball);
  host.Step();
}
BENCHMARK(Draw2000)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void Draw2000Bare(benchmark::State& state) {
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color{255, 255, 255, 255};
  };

  Offscreen::Bind();
  const Gl::Program program(
      R"(layout(location = 0) in vec4 corner; layout(location = 1) in vec4 tint; out vec2 uv; out vec4 color;
         void main() { uv = corner.zw; color = tint; gl_Position = vec4(corner.xy, 0.0, 1.0); })",
      R"(uniform sampler2D picture; in vec2 uv; in vec4 color; out vec4 result;
         void main() { result = texture(picture, uv) * color; })");
  program.Use();
  const Bitmap ball = SvgImage(kBall, "ball").Rasterize(kSide, kSide);
  const Gl::Object texture = Gl::MakeTexture(glm::ivec2(kSide));
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, ball.Pixels().data());

  std::vector<Wanderer> wanderers;
  std::vector<GLushort> indices;
  for (int index = 0; index < kSprites; ++index) {
    wanderers.emplace_back(index);
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(index * 4 + corner);
  }
  const Gl::Object vertexArray(glGenVertexArrays, glDeleteVertexArrays);
  const Gl::Object vertexBuffer(glGenBuffers, glDeleteBuffers);
  const Gl::Object indexBuffer(glGenBuffers, glDeleteBuffers);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glViewport(0, 0, kScreen.x, kScreen.y);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  std::vector<Vertex> vertices;
  const auto frame = [&] {
    vertices.clear();
    for (Wanderer& wanderer : wanderers) {
      const Vec2 center = wanderer.Step();
      for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.push_back({(center + (uv - 0.5F) * kSide) * 2.0F / Vec2(kScreen), uv});
      }
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, indices.size(), GL_UNSIGNED_SHORT, nullptr);
    glFinish();
  };
  for (int warmUp = 0; warmUp < 3; ++warmUp) frame();
  for (auto _ : state) frame();
}
BENCHMARK(Draw2000Bare)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rq
