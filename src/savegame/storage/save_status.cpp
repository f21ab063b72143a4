#include "savegame/storage/save_status.h"

#include <cerrno>
#include <map>
#include <mutex>

#include "base/file_system.h"
#include "base/immortal.h"

namespace rq::Norvo::SaveGameSystem::SaveStatus {
namespace {

struct State {
  std::mutex mutex;
  std::map<const void*, Failure> failures;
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

std::string ReasonOf(const IoError& error) {
  const auto* file = dynamic_cast<const FileError*>(&error);
  switch (file ? file->code : 0) {
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "the disk quota is used up";
    case EFBIG:
      return "a file would grow too large";
    case EROFS:
      return "the disk is read-only";
    case EIO:
      return "the disk fails to write";
    case EACCES:
    case EPERM:
      return "the save folder may not be written";
    default:
      return "a save file cannot be written";
  }
}

void NoteFailure(const void* writer, const IoError& error) {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  const auto [failure, isNew] = state.failures.try_emplace(writer, Failure{.since = Clock::now()});
  failure->second.why = error.what();
  failure->second.reason = ReasonOf(error);
}

void NoteSuccess(const void* writer) {
  auto& state = Immortal<State>();
  const std::scoped_lock lock(state.mutex);
  state.failures.erase(writer);
}

}  // namespace rq::Norvo::SaveGameSystem::SaveStatus
