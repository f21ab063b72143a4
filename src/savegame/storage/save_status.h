#pragma once

#include <chrono>
#include <optional>
#include <string>

/// Whether the store's writes reach the disk. Any thread may use it.
namespace rq::Norvo::SaveGameSystem::SaveStatus {

using Clock = std::chrono::steady_clock;

/// Since when writing has failed without a success in between, and the newest reason.
struct Failure {
  Clock::time_point since;
  std::string why;
};

/// The longest-running failure among the writers, or nothing while every write lands.
std::optional<Failure> CurrentFailure();

/// A writer, named by its address, tells of each attempt.
void NoteFailure(const void* writer, std::string why);
void NoteSuccess(const void* writer);

}  // namespace rq::Norvo::SaveGameSystem::SaveStatus
