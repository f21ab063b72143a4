#pragma once

#include <atomic>
#include <cstdint>

namespace rq::Norvo::SaveGameSystem::StorageServices {

/// A writer's pace, in milliseconds of its own clock.
struct WriterTiming {
  std::uint64_t checkPerMillisecond = 20;        ///< The sleep between two looks.
  std::uint64_t quietAfter = 20;                 ///< A flush is due when the newest change is older than this,
  std::uint64_t maxMillisecondIgnoreSave = 100;  ///< or when the last flush is.
};

/// Gathers changes: says when a burst has ended, or has gone on too long. Its clock counts cycles, not real time.
class FlushSchedule {
 public:
  explicit FlushSchedule(WriterTiming timing) : timing(timing) {}

  /// Any thread may call this; the rest is for the writer.
  void NoteChange() {
    lastTimeSetChanges.store(currentMillisecond.load(std::memory_order_relaxed), std::memory_order_relaxed);
  }

  bool IsDue() const {
    return currentMillisecond - lastTimeSetChanges > timing.quietAfter ||
           currentMillisecond - lastTimeUpdateAllChangesToDisk > timing.maxMillisecondIgnoreSave;
  }
  void NoteFlush() { lastTimeUpdateAllChangesToDisk = currentMillisecond; }
  void Advance() { currentMillisecond += timing.checkPerMillisecond; }
  std::uint64_t Now() const { return currentMillisecond; }

  const WriterTiming timing;

 private:
  std::atomic<std::uint64_t> currentMillisecond = 0;
  std::atomic<std::uint64_t> lastTimeSetChanges = 0;
  std::uint64_t lastTimeUpdateAllChangesToDisk = 0;
};

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
