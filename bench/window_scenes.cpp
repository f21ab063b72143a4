// Steady play of each scene in the real window at a phone's sizes, beside the floor of presenting one opaque picture
// of the same size. The time is that of the scene's frames alone; `to_floor` is their time over the floor's, whose
// frames come between them; `cores` is the threads that they kept busy; `shaded` and `blended` are the screens of
// pixels that the last one covered and blended, and `still` what the picture kept of what stood still saved a frame
// on average, in screens of opaque pixels. The scenes' allocations are counted in `bench`. Goals: every scene in
// 16.6 ms, and the hub within 2 floors.

#include <chrono>
#include <ctime>
#include <numeric>

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "bench/bench_host.h"
#include "bench/bench_scene.h"
#include "bench/picture_floor.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "games/scene_define.h"

namespace rq {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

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

void PresentPicture(benchmark::State& state) {
  const glm::ivec2 size(state.range(0), state.range(1));
  if (!Resize(size)) return state.SkipWithError("The display is too small for the window");
  const PictureFloor floor(size);
  for (int warmUp = 0; warmUp < 10; ++warmUp) floor.Draw(), Present();
  for (auto _ : state) floor.Draw(), Present();
}

/// Seconds of the process's time on all its threads.
double ProcessSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

void WindowScene(benchmark::State& state, const char* name, double introductionSeconds) {
  const glm::ivec2 size(state.range(0), state.range(1));
  if (!Resize(size)) return state.SkipWithError("The display is too small for the window");
  HeadlessHost& host = BenchHost();
  Screen::SetSize(size.x, size.y);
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

  // Each frame is followed by one of the floor, so that both meet the same load from the rest of the machine.
  const PictureFloor floor(size);
  Seconds frames{};
  Seconds floors{};
  double processSeconds = 0;
  double still = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const double process = ProcessSeconds();
    frame();
    const auto drawn = Clock::now();
    processSeconds += ProcessSeconds() - process;
    still += renderer.StillPixels();
    floor.Draw();
    Present();
    floors += Clock::now() - drawn;
    frames += drawn - start;
    state.SetIterationTime(Seconds(drawn - start).count());
  }
  const auto perFrame = static_cast<double>(state.iterations());
  state.counters["draw_calls"] = renderer.DrawCalls();
  state.counters["floor_ms"] = floors.count() * 1000 / perFrame;
  state.counters["to_floor"] = frames / floors;
  state.counters["cores"] = processSeconds / frames.count();
  const Coverage& covered = renderer.Covered();
  const double screen = static_cast<double>(size.x) * size.y;
  state.counters["shaded"] = std::reduce(covered.shaded.begin(), covered.shaded.end()) / screen;
  state.counters["blended"] = std::reduce(covered.blended.begin(), covered.blended.end()) / screen;
  state.counters["still"] = still / perFrame / screen;
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Args({720, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
}

void FiveSeconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->Apply(Sizes)->UseManualTime()->Iterations(5 * HeadlessHost::kFramesPerSecond);
}

BENCHMARK(PresentPicture)->Apply(Sizes)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(WindowScene, Hub, SceneDefine::MAIN_MENU, 0)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(WindowScene, Feeding, SceneDefine::ROVAT_FEEDING, 5)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(WindowScene, Crazy, SceneDefine::ROVAT_CRAZY, 10)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(WindowScene, Jigsaw, SceneDefine::ROVAT_JIGSAW, 8)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(WindowScene, IQ, SceneDefine::QUENDLE_IQ_TEST, 6)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(WindowScene, Trap, SceneDefine::QUENDLE_TRAP, 10)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(WindowScene, Invaders, SceneDefine::QUENDLE_INVADERS, 10)->Apply(FiveSeconds);

}  // namespace
}  // namespace rq
