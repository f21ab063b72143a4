/*
 * Records, in the one `State` that `Immortal<State>()` gives, which writers are failing and what
 * error number was noted for an earlier quit. A writer has an entry from its first noted failure
 * until its next noted success, so an empty map means that no failure is outstanding. Each
 * function holds the state's mutex for its whole body.
 */
#include "savegame/storage/save_status.h"

#include <map>
#include <mutex>
#include <utility>

#include "base/file_system.h"
#include "base/immortal.h"

namespace rq::Norvo::SaveGameSystem::SaveStatus {
namespace {

struct State {
  std::mutex mutex;
  std::map<const void*, Failure> failures;
  std::optional<int> lostAtQuit;
};

}  // namespace

std::optional<Failure> CurrentFailure() {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  std::optional<Failure> oldest;
  for (const auto& [writer, failure] : state.failures) {
    if (!oldest || failure.since < oldest->since) oldest = failure;
  }
  return oldest;
}

void NoteFailure(const void* writer, const IoError& error) {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  // `try_emplace` leaves an existing entry alone, so `since` stays at the start of the streak
  // while the error is replaced: failures at 5 s and 9 s give since 5 s with the error of 9 s.
  const auto [failure, isNew] = state.failures.try_emplace(writer, Failure{.since = Clock::now()});
  failure->second.why = error.what();
  const auto* file = dynamic_cast<const FileError*>(&error);
  // Written even without a number, or the code of an earlier error would stay beside the new text.
  failure->second.code = file ? file->code : 0;
}

void NoteSuccess(const void* writer) {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  state.failures.erase(writer);
}

void NoteLostAtQuit(int code) {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  state.lostAtQuit = code;
}

std::optional<int> TakeLostAtQuit() {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  // Empties the slot under the same lock, so two callers cannot both get one note. A noted 0 is
  // still a value, distinct from nothing.
  return std::exchange(state.lostAtQuit, std::nullopt);
}

}  // namespace rq::Norvo::SaveGameSystem::SaveStatus
