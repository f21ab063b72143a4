// Steady play of each scene in the real window at a phone's sizes, beside the floor of presenting one opaque picture
// of the same size. `to_floor` is a frame's time over the floor's, measured in the same run just after. Goals: every
// scene in 16.6 ms, and the hub within 2 floors.

#include <chrono>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_host.h"
#include "bench/bench_scene.h"
#include "bench/picture_floor.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "games/scene_define.h"

namespace rq {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFloorFrames = 120;

/// Resizes the shown window and answers whether its framebuffer took that size.
bool Resize(glm::ivec2 size) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_SetWindowSize(window, size.x, size.y);
  glm::ivec2 got{0};
  for (int tries = 0; tries < 100 && got != size; ++tries) {
    SDL_PumpEvents();
    SDL_Delay(10);
    SDL_GL_GetDrawableSize(window, &got.x, &got.y);
  }
  return got == size;
}

void Present() {
  SDL_PumpEvents();
  SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
}

/// Milliseconds a frame of the floor takes, over a few seconds.
double FloorMilliseconds(glm::ivec2 size) {
  const PictureFloor floor(size);
  for (int warmUp = 0; warmUp < 10; ++warmUp) floor.Draw(), Present();
  const auto start = Clock::now();
  for (int frame = 0; frame < kFloorFrames; ++frame) floor.Draw(), Present();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFloorFrames;
}

void PresentPicture(benchmark::State& state) {
  const glm::ivec2 size(state.range(0), state.range(1));
  if (!Resize(size)) return state.SkipWithError("The display is too small for the window");
  const PictureFloor floor(size);
  for (int warmUp = 0; warmUp < 10; ++warmUp) floor.Draw(), Present();
  for (auto _ : state) floor.Draw(), Present();
}

void WindowScene(benchmark::State& state, const char* name, double introductionSeconds) {
  const glm::ivec2 size(state.range(0), state.range(1));
  if (!Resize(size)) return state.SkipWithError("The display is too small for the window");
  HeadlessHost& host = BenchHost();
  Screen::SetSize(size.x, size.y);
  std::chrono::duration<double, std::milli> elapsed{};
  {
    const BenchScene scene(name);
    Renderer renderer(Renderer::Rasterizing::InBackground);
    const auto frame = [&] {
      host.Step();
      renderer.DrawFrame({0, 0}, size);
      Present();
    };
    const auto play = [&](double seconds) {
      for (int i = 0; i < static_cast<int>(seconds * HeadlessHost::kFramesPerSecond); ++i) frame();
    };
    play(introductionSeconds);
    Input::QueuePress(Screen::Size() / 2.0F);
    Input::QueueRelease(Screen::Size() / 2.0F);
    play(4);
    const AllocationCounter allocations(state);
    const auto start = Clock::now();
    for (auto _ : state) frame();
    elapsed = Clock::now() - start;
    state.counters["draw_calls"] = renderer.DrawCalls();
  }
  const double floor = FloorMilliseconds(size);
  state.counters["floor_ms"] = floor;
  state.counters["to_floor"] = elapsed.count() / static_cast<double>(state.iterations()) / floor;
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Args({720, 960})->Args({1080, 1920});
  benchmark->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

void FiveSeconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->Apply(Sizes)->Iterations(5 * HeadlessHost::kFramesPerSecond);
}

BENCHMARK(PresentPicture)->Apply(Sizes);
BENCHMARK_CAPTURE(WindowScene, Hub, SceneDefine::MAIN_MENU, 0)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(WindowScene, Feeding, SceneDefine::ROVAT_FEEDING, 5)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(WindowScene, Crazy, SceneDefine::ROVAT_CRAZY, 10)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(WindowScene, Jigsaw, SceneDefine::ROVAT_JIGSAW, 8)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(WindowScene, IQ, SceneDefine::QUENDLE_IQ_TEST, 6)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(WindowScene, Trap, SceneDefine::QUENDLE_TRAP, 10)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(WindowScene, Invaders, SceneDefine::QUENDLE_INVADERS, 10)->Apply(FiveSeconds);

}  // namespace
}  // namespace rq
