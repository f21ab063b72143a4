/*
 * Passes log lines to the living sinks and counts them by level, with one mutex guarding both the
 * list and the counts.
 */
#include "base/log.h"

#include <array>
#include <mutex>
#include <vector>

#include "base/aggregate_error.h"
#include "base/immortal.h"

namespace rq::Log {
namespace {

struct State {
  std::mutex mutex;
  // Points into the `Sink` objects, which cannot be copied and so keep their address.
  std::vector<const Sink::Receiver*> receivers;
  std::array<int, 4> counts{};
};

}  // namespace

void Write(Level level, std::string_view text) {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  ++state.counts[static_cast<size_t>(level)];
  // Runs under the lock, so a receiver that logs would wait for itself.
  for (const auto* receiver : state.receivers) (*receiver)(level, text);
}

void Exception(const std::exception_ptr& failure) {
  // The pointer is null when no exception is being handled; then nothing is written.
  if (failure) Write(Level::Exception, ErrorMessageOf(failure));
}

int Count(Level level) {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  return state.counts[static_cast<size_t>(level)];
}

std::string_view LevelName(Level level) {
  constexpr std::array<std::string_view, 4> kNames{"info", "warning", "error", "exception"};
  return kNames[static_cast<size_t>(level)];
}

Sink::Sink(Receiver receiver) : receiver(std::move(receiver)) {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  state.receivers.push_back(&this->receiver);
}

Sink::~Sink() {
  auto& state = Immortal<State>();
  // Waits for a running `Write`, so the receiver is not called once it is destroyed.
  const std::scoped_lock lock(state.mutex);
  std::erase(state.receivers, &receiver);
}

}  // namespace rq::Log
