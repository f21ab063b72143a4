#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_host.h"
#include "bench/bench_scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/offscreen.h"
#include "engine/scene/scenes.h"
#include "games/quendle/invaders/guide_line.h"
#include "games/quendle/invaders/invaders_di.h"
#include "games/quendle/invaders/knife_pick.h"
#include "games/quendle/invaders/movers.h"
#include "games/scene_define.h"

namespace rq {
namespace {

using namespace QuendleInvaders;

/// A frame of the wave shooter with five invaders and the longest aiming line that there can be. Goals: 0.5 ms, and 40
/// draw calls.
void InvadersFullAimingLine(benchmark::State& state) {
  HeadlessHost& host = BenchHost();
  const BenchScene scene(SceneDefine::QUENDLE_INVADERS);
  host.Run(1);
  for (int wave = 0; wave < 8; ++wave) QuendleInvadersDI::UpwaveData(false);
  // The invaders wait where they come in, and the sixth waits for them.
  host.RunUntil([] {
    const auto movers = Scenes::FindAll<MoveToWard>();
    for (const auto mover : movers) mover->speed = 0;
    return movers.size() == 5;
  });

  const auto launcher = Scenes::Find<KnifePick>();
  launcher->eyesItemUsed = true;
  const Vec2 finger = Camera::Main()->WorldToScreenPoint(launcher->GetTransform().Position() + Vec3(0.302F, 0.4F, 0));
  Input::QueuePress(finger);
  host.Run(1);
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) host.Step();
  }
  Offscreen::Capture();
  state.counters["draw_calls"] = Offscreen::DrawCalls();
  state.counters["dots"] = static_cast<double>(Scenes::FindAll<Quendle::Guide>().size());

  Input::QueueRelease(finger);
}
BENCHMARK(InvadersFullAimingLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rq
