#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "base/errors.h"

/// Whether the store's writes reach the disk. Any thread may use it.
namespace rq::Norvo::SaveGameSystem::SaveStatus {

using Clock = std::chrono::steady_clock;

/// Since when writing has failed without a success in between, and the newest error. Putting it in a player's words
/// is for whoever tells the player.
struct Failure {
  Clock::time_point since;
  std::string why;  ///< The error, for the log.
  int code = 0;     ///< The system's error number, or 0 when the error had none.
};

/// The longest-running failure among the writers, or nothing while every write lands.
std::optional<Failure> CurrentFailure();

/// A writer, named by its address, tells of each attempt.
void NoteFailure(const void* writer, const IoError& error);
void NoteSuccess(const void* writer);

/// A store tells, as it opens, that the run before it quit with changes that could not be saved, and the system's
/// error number then (0 when unknown).
void NoteLostAtQuit(int code);
/// That error number, once for each time it was noted; nothing when none was.
std::optional<int> TakeLostAtQuit();

}  // namespace rq::Norvo::SaveGameSystem::SaveStatus
