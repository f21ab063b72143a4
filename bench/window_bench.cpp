/*
 * Times windowed frames of moving sprites, drawn by the engine or with GL directly. Both go
 * through one `Frames` loop, which pumps events, draws and presents, so that only the drawing
 * differs. The loop uses the shared window unchecked, so `OpenBenchWindow` must come before the
 * benchmarks run and `CloseBenchWindow` after them.
 */
#include "bench/window_bench.h"

#include <optional>

#include <SDL2/SDL.h>

#include "bench/allocation_counter.h"
#include "bench/bench_host.h"
#include "bench/bouncing_sprites.h"
#include "engine/assets/assets.h"
#include "engine/host/game_window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

namespace rq {
namespace {

using namespace BouncingSprites;

// Empty until `OpenBenchWindow`, so that no window opens during static initialisation, where a
// failure could not be caught.
std::optional<GameWindow> window;

/// A frame as the desktop host makes one: events, the game's frame, drawing, and showing it.
template <class Draw>
void Frames(benchmark::State& state, const Draw& draw) {
  const auto frame = [&] {
    SDL_PumpEvents();
    draw();
    window->Present();
  };
  for (int warmUp = 0; warmUp < 3; ++warmUp) frame();
  const AllocationCounter allocations(state);
  for (auto _ : state) frame();
}

/// Sprites that move and spin, drawn by the engine.
void DrawWindow(benchmark::State& state) {
  HeadlessHost& host = BenchHost();
  const Ref<Sprite> ball = static_cast<Sprite&>(Assets::Adopt(std::make_unique<Sprite>(kBall, "ball")));
  const Ref<GameObject> root = GameObject::Create();
  root->AddComponent<Camera>()->SetOrthographicSize(kScreen.y / 2);
  for (int index = 0; index < state.range(0); ++index) {
    const Ref<GameObject> object = GameObject::Create("", root);
    object->AddComponent<SpriteRenderer>()->sprite = ball;
    const Ref<Wander> wander = object->AddComponent<Wander>();
    wander->wanderer = Wanderer(index);
    wander->spin = true;
  }
  {
    // The inner scope ends the renderer before the sprite and the objects that it drew are
    // destroyed.
    Renderer renderer(Renderer::Rasterizing::WhenDrawn);
    Frames(state, [&] {
      host.Step();
      renderer.DrawFrame({0, 0}, kScreen);
    });
    state.counters["draw_calls"] = renderer.DrawCalls();
  }
  Destroy(root);
  Destroy(ball);
  host.Step();
}

/// Its floor: the same sprites drawn with GL directly, in one call with 32-bit indices.
void DrawWindowBare(benchmark::State& state) {
  Floor<std::uint32_t> floor(static_cast<int>(state.range(0)), true);
  Frames(state, [&] { floor.Draw(); });
}

// A single sprite shows the fixed cost of a frame, the larger counts the cost per sprite. CPU time
// is taken over the whole process, to include work on other threads.
void Counts(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1)->Arg(2000)->Arg(20000)->Arg(100000);
  benchmark->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(DrawWindow)->Apply(Counts);
BENCHMARK(DrawWindowBare)->Apply(Counts);

}  // namespace

void OpenBenchWindow() {
  window.emplace("Benchmark");
  // Works only after the window is made, as it asks for the one whose GL context is current.
  SDL_Window* shown = SDL_GL_GetCurrentWindow();
  SDL_SetWindowSize(shown, kScreen.x, kScreen.y);
  SDL_ShowWindow(shown);
  // Turns off waiting for the display's refresh, which at 60 Hz would stretch short frames to
  // about 16.7 ms.
  SDL_GL_SetSwapInterval(0);
  SDL_PumpEvents();
}

void CloseBenchWindow() { window.reset(); }

}  // namespace rq
