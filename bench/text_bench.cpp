#include "base/build_info.h"
#include "bench/allocation_counter.h"
#include "bench/bench_host.h"
#include "engine/assets/asset_files.h"
#include "engine/host/screen.h"
#include "engine/render/font.h"
#include "engine/render/gl/objects.h"
#include "engine/render/offscreen.h"
#include "engine/render/text_layout.h"
#include "engine/scene/scenes.h"

namespace rq {
namespace {

/// A whole drawn frame of the scene that holds one of everything, once nothing in it is new.
void ShowcaseFrame(benchmark::State& state) {
  HeadlessHost& host = BenchHost();
  AssetFiles::AddRoot(BuildInfo::SourceFolder() / "tests/assets");
  if (!Scenes::LoadNow("Showcase")) return state.SkipWithError("The scene does not load");
  Renderer& renderer = Offscreen::Bind();
  const auto frame = [&] {
    host.Step();
    renderer.DrawFrame({0, 0}, Screen::Size());
    glFinish();
  };
  for (int warmUp = 0; warmUp < 2 * HeadlessHost::kFramesPerSecond; ++warmUp) frame();
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) frame();
  }
  state.counters["draw_calls"] = renderer.DrawCalls();
  for (const auto& object : World::Scene().Children()) Destroy(*object);
  host.Step();
}
BENCHMARK(ShowcaseFrame)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// What a speech bubble pays for each character that it types.
void ArrangeShrinkingText(benchmark::State& state) {
  BenchHost();
  TextLayout layout;
  for (auto _ : state) {
    layout.Arrange("What do you think, you made me eat a <color=red>Bag</color>?", {.size = 60, .minSize = 20},
                   {500, 100});
  }
}
BENCHMARK(ArrangeShrinkingText)->Unit(benchmark::kMicrosecond);

/// What a glyph's outline costs the first time that it is drawn at a size.
void RasterizeOutline(benchmark::State& state) {
  BenchHost();
  const int size = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(Font::Rasterize(U'g', size).Grown(0.1F * size));
}
BENCHMARK(RasterizeOutline)->Arg(64)->Arg(362)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rq
