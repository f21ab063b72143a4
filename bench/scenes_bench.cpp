// Five seconds of steady play in each of the seven scenes, at 540 x 960. Goals: 0.5 ms of logic, and a whole frame in
// 16.6 ms on the software renderer. The `shaded_` counters are the pixels that the last frame's shapes cover in each
// sorting layer and in the overlays and `blended` those of them mixed with what lies below, all in screens; `still` is
// what the picture kept of what stood still saved a frame on average, in screens of opaque pixels, and `still_MB` its
// memory.

#include <array>
#include <chrono>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/allocation_counter.h"
#include "bench/bench_host.h"
#include "bench/bench_scene.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/offscreen.h"
#include "engine/render/renderer.h"
#include "games/scene_define.h"

namespace rq {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::array<const char*, Coverage::kBands> kBandNames = {"shaded_background", "shaded_default",
                                                                  "shaded_foreground", "shaded_ui", "shaded_overlay"};

void Scene(benchmark::State& state, const char* name, double introductionSeconds) {
  HeadlessHost& host = BenchHost();
  const BenchScene scene(name);
  Renderer& renderer = Offscreen::Bind();
  const auto draw = [&] {
    renderer.DrawFrame({0, 0}, {Screen::Width(), Screen::Height()});
    glFinish();
  };

  // Frames are drawn from the start, as in the game: what the renderer tidies in a scene's first seconds is not steady.
  const auto play = [&](double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * HeadlessHost::kFramesPerSecond); ++frame) {
      host.Step();
      draw();
    }
  };
  // Some games begin with the first touch.
  play(introductionSeconds);
  Input::QueuePress(Screen::Size() / 2.0F);
  Input::QueueRelease(Screen::Size() / 2.0F);
  play(4);

  std::chrono::duration<double, std::micro> logic{};
  double still = 0;
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) {
      const auto start = Clock::now();
      host.Step();
      logic += Clock::now() - start;
      draw();
      still += renderer.StillPixels();
    }
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["logic_us"] = benchmark::Counter(logic.count(), benchmark::Counter::kAvgIterations);
  state.counters["draw_calls"] = renderer.DrawCalls();
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;

  const Coverage& covered = renderer.Covered();
  const double screen = static_cast<double>(Screen::Width()) * Screen::Height();
  double blended = 0;
  for (size_t band = 0; band < Coverage::kBands; ++band) {
    state.counters[kBandNames[band]] = covered.shaded[band] / screen;
    blended += covered.blended[band] / screen;
  }
  state.counters["blended"] = blended;
  state.counters["still"] = still / static_cast<double>(state.iterations()) / screen;
  state.counters["still_MB"] = static_cast<double>(renderer.StillBytes()) / (1 << 20);
}

void FiveSeconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(5 * HeadlessHost::kFramesPerSecond)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Scene, Hub, SceneDefine::MAIN_MENU, 0)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(Scene, Feeding, SceneDefine::ROVAT_FEEDING, 5)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(Scene, Crazy, SceneDefine::ROVAT_CRAZY, 10)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(Scene, Jigsaw, SceneDefine::ROVAT_JIGSAW, 8)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(Scene, IQ, SceneDefine::QUENDLE_IQ_TEST, 6)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(Scene, Trap, SceneDefine::QUENDLE_TRAP, 10)->Apply(FiveSeconds);
BENCHMARK_CAPTURE(Scene, Invaders, SceneDefine::QUENDLE_INVADERS, 10)->Apply(FiveSeconds);

}  // namespace
}  // namespace rq
