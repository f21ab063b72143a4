/*
 * Times frames in which thousands of objects move or stand idle, beside the same motion without
 * the engine. `Frames` puts one type of component on many objects under one root, lets them
 * settle, then times whole steps of the host. `Bare` runs the same `Motion` in a plain loop, so
 * the gap between a run and its bare twin is what the engine adds.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "base/random.h"
#include "bench/allocation_counter.h"
#include "bench/bench_host.h"
#include "engine/scene/component.h"

namespace rq {
namespace {

/// Moves inside a box, bounces off its walls and spins.
struct Motion {
  // The turn comes after the move, so a wall may be passed by one step: from x = 4.98 at velocity
  // 3 and a delta of 1/60, x becomes 5.03, the velocity flips, and the next such step returns to
  // 4.98.
  void Advance(Vec3& position, float& angle, float delta) {
    position += velocity * delta;
    if (std::abs(position.x) > 5) velocity.x = -velocity.x;
    if (std::abs(position.y) > 5) velocity.y = -velocity.y;
    angle += 90 * delta;
  }

  Vec3 velocity{Random::Range(-3.0F, 3.0F), Random::Range(-3.0F, 3.0F), 0};
};

class Bouncer final : public Component {
  // Reads the transform and writes it back through its setters, so their cost is part of the
  // measured frame.
  void Update() override {
    Transform& transform = GetTransform();
    Vec3 position = transform.LocalPosition();
    float angle = transform.LocalAngle();
    motion.Advance(position, angle, Time::Delta());
    transform.SetLocalPosition(position);
    transform.SetLocalAngle(angle);
  }

  Motion motion;
};

// Overrides nothing, which leaves the cost of the objects merely being there.
class Idler final : public Component {};

struct BareObject {
  // Needed because the objects are deleted through pointers to this base.
  virtual ~BareObject() = default;
  virtual void Update(float delta) = 0;
};

struct BareBouncer final : BareObject {
  void Update(float delta) override { motion.Advance(position, angle, delta); }

  Motion motion;
  Vec3 position{0};
  float angle = 0;
};

template <class Behaviour>
void Frames(benchmark::State& state, int count) {
  HeadlessHost& host = BenchHost();
  const auto root = GameObject::Create();
  // One parent for all, so that destroying `root` is enough to clear them away.
  for (int i = 0; i < count; ++i) GameObject::Create("", root)->AddComponent<Behaviour>();
  host.Step(5);
  {
    const AllocationCounter allocations(state);
    for (auto _ : state) host.Step();
  }
  Destroy(root);
  host.Step();
}

void Update2000(benchmark::State& state) { Frames<Bouncer>(state, 2000); }
void Update20000(benchmark::State& state) { Frames<Bouncer>(state, 20000); }
void Update100000(benchmark::State& state) { Frames<Bouncer>(state, 100000); }
void Idle20000(benchmark::State& state) { Frames<Idler>(state, 20000); }

/// The same work without the engine: objects made one by one, called through a virtual function.
void Bare(benchmark::State& state, int count) {
  std::vector<std::unique_ptr<BareObject>> objects(count);
  for (auto& object : objects) object = std::make_unique<BareBouncer>();
  // Lets the array's address escape; together with `ClobberMemory` this keeps the compiler from
  // dropping updates whose results nobody reads.
  benchmark::DoNotOptimize(objects.data());
  for (auto _ : state) {
    for (const auto& object : objects) object->Update(1.0F / 60);
    benchmark::ClobberMemory();
  }
}

void Update2000Bare(benchmark::State& state) { Bare(state, 2000); }
void Update20000Bare(benchmark::State& state) { Bare(state, 20000); }
void Update100000Bare(benchmark::State& state) { Bare(state, 100000); }

BENCHMARK(Update2000);
BENCHMARK(Update2000Bare);
BENCHMARK(Update20000);
BENCHMARK(Update20000Bare);
BENCHMARK(Update100000);
BENCHMARK(Update100000Bare);
BENCHMARK(Idle20000);

}  // namespace
}  // namespace rq
