/*
 * Times frames in which tweens carry a grid of trigger circles through each other while the
 * physics reports their contacts. The stage holds every object made here, so destroying it leaves
 * the shared run as it was for the next benchmark.
 */
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "bench/bench_host.h"
#include "engine/animation/tweens.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/spring_joint_2d.h"

namespace rq {
namespace {

class ContactCounter final : public Component, public TriggerHandler {
  void OnTriggerEnter(Collider2D&) override { benchmark::DoNotOptimize(++contacts); }

  int contacts = 0;
};

/// A frame of a crowded round: 100 triggers that tweens move through each other, and a body on a spring.
void TweenedTriggers100(benchmark::State& state) {
  HeadlessHost& host = BenchHost();
  const auto stage = GameObject::Create("Stage");
  for (int index = 0; index < 100; ++index) {
    const auto actor = GameObject::Create("Actor", stage);
    const Vec2 place(index % 10, index / 10);
    actor->transform.SetPosition(place);
    actor->AddComponent<CircleCollider2D>()->radius = 0.2F;
    // Indices that divide by 5 fill columns 0 and 5, so 20 of the 100 actors handle contacts.
    if (index % 5 == 0) actor->AddComponent<ContactCounter>();
    // The target is the grid turned by a quarter: the actor at (3, 2) goes to (2, 6), and the
    // paths cross on the way.
    Tweens::Move(actor, Vec3(place.y, 9 - place.x, 0), 2).SetLoops(Tween::kForever, LoopType::Yoyo);
  }
  const auto pad = GameObject::Create("Pad", stage);
  pad->AddComponent<Rigidbody2D>();
  pad->AddComponent<SpringJoint2D>();
  host.Run(8);

  {
    const AllocationCounter allocations(state);
    for (auto _ : state) host.Step();
  }
  stage->DestroyImmediate();
  host.Step();
}
BENCHMARK(TweenedTriggers100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rq
