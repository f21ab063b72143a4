/*
 * Times a frame of 2000 bouncing balls, once as engine objects with sprites and once through
 * `Floor` with plain GL. Both use the same starts without spin, so the second is a yardstick for
 * what the engine adds.
 */
#include "bench/allocation_counter.h"
#include "bench/bench_host.h"
#include "bench/bouncing_sprites.h"
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/render/sprite_renderer.h"

namespace rq {
namespace {

using namespace BouncingSprites;

constexpr int kSprites = 2000;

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
    // Waits until GL has finished, so that the time includes the drawing and not just the handing
    // over of commands.
    glFinish();
  };
  for (int warmUp = 0; warmUp < 3; ++warmUp) frame();
  {
    // The inner block ends the counter before the teardown below, whose allocations would
    // otherwise count.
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
  Offscreen::Bind();
  // 2000 balls need 8000 vertices, which 16-bit indices can reach.
  Floor<std::uint16_t> floor(kSprites, false);
  const auto frame = [&] {
    floor.Draw();
    glFinish();
  };
  for (int warmUp = 0; warmUp < 3; ++warmUp) frame();
  for (auto _ : state) frame();
}
BENCHMARK(Draw2000Bare)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rq
