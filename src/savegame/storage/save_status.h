#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "base/errors.h"

/// Whether the store's writes reach the disk. Any thread may use it.
namespace rq::Norvo::SaveGameSystem::SaveStatus {

using Clock = std::chrono::steady_clock;

/// Since when writing has failed without a success in between, and the newest reason.
struct Failure {
  Clock::time_point since;
  std::string why;     ///< The error, for the log.
  std::string reason;  ///< What the player can be told, in a few words.
};

/// The longest-running failure among the writers, or nothing while every write lands.
std::optional<Failure> CurrentFailure();

/// A few words on what keeps a write from the disk: "the disk is full", for one.
std::string ReasonOf(const IoError& error);

/// A writer, named by its address, tells of each attempt.
void NoteFailure(const void* writer, const IoError& error);
void NoteSuccess(const void* writer);

}  // namespace rq::Norvo::SaveGameSystem::SaveStatus
