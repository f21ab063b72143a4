/*
 * Times a frame's stretches of work: `Begin` takes the first clock reading, a `Mark` stores the
 * time since the reading before it, and `Describe` formats what has been stored, all through one
 * shared `State`.
 */
#include "engine/scene/frame_stages.h"

#include <array>
#include <chrono>

#include <fmt/format.h>

#include "base/immortal.h"

namespace rq::FrameStages {
namespace {

using Clock = std::chrono::steady_clock;

struct Stage {
  const char* name;
  Clock::duration took;
};

struct State {
  bool enabled = false;
  std::array<Stage, 16> stages{};
  size_t count = 0;
  Clock::time_point last;
};

}  // namespace

void SetEnabled(bool enabled) { Immortal<State>().enabled = enabled; }

void Begin() {
  State& state = Immortal<State>();
  if (!state.enabled) return;
  state.count = 0;
  state.last = Clock::now();
}

void Mark(const char* name) {
  State& state = Immortal<State>();
  // With all 16 places taken, a mark is dropped without moving `last`, so its time appears in no
  // stage.
  if (!state.enabled || state.count == state.stages.size()) return;
  const Clock::time_point now = Clock::now();
  state.stages[state.count++] = {name, now - state.last};
  state.last = now;
}

std::string Describe() {
  const State& state = Immortal<State>();
  std::string text;
  for (size_t index = 0; state.enabled && index < state.count; ++index) {
    const auto& [name, took] = state.stages[index];
    text += fmt::format(", {} {:.1f} ms", name, std::chrono::duration<double, std::milli>(took).count());
  }
  return text;
}

}  // namespace rq::FrameStages
