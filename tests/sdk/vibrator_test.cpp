#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "sdk/stand_ins/motor_vibrator.h"
#include "support/log_capture.h"

namespace rq {
namespace {

using testing::ElementsAre;

/// Notes what it is asked to do, as "run 25" and "stop".
class FakeMotor final : public Motor {
 public:
  struct Calls {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::string> list;

    /// Waits, within reason, until the motor has been run `count` times, and gives all the calls.
    std::vector<std::string> AfterRuns(std::size_t count) {
      std::unique_lock locked(lock);
      changed.wait_for(locked, std::chrono::seconds(10), [&] {
        const auto runs = std::ranges::count_if(list, [](const std::string& call) { return call.starts_with("run"); });
        return static_cast<std::size_t>(runs) >= count;
      });
      return list;
    }
  };

  explicit FakeMotor(Calls& calls) : calls(calls) {}

  void Run(std::chrono::milliseconds duration) override { Note(fmt::format("run {}", duration.count())); }
  void Stop() override { Note("stop"); }

 private:
  void Note(std::string call) {
    const std::scoped_lock locked(calls.lock);
    calls.list.push_back(std::move(call));
    calls.changed.notify_all();
  }

  Calls& calls;
};

/// A pattern that has run its course may or may not hear its stop before the next request, as threads go.
std::vector<std::string> WithoutStops(std::vector<std::string> calls) {
  std::erase(calls, "stop");
  return calls;
}

TEST(MotorVibratorThreaded, PlaysRequestsAndPatternsOnTheMotorEachInPlaceOfTheLast) {
  FakeMotor::Calls calls;
  MotorVibrator vibrator(std::make_unique<FakeMotor>(calls));
  EXPECT_TRUE(vibrator.HasVibrator());

  vibrator.Vibrate(25);
  vibrator.VibrateDefault();
  vibrator.Vibrate(0);
  vibrator.VibratePattern({0, 5, 5, 5}, -1);
  EXPECT_THAT(WithoutStops(calls.AfterRuns(4)), ElementsAre("run 25", "run 300", "run 5", "run 5"));

  // Looping from the third step, a wait of 1 ms and 40 ms on, until something else is asked for.
  vibrator.VibratePattern({0, 10, 1, 40}, 2);
  calls.AfterRuns(8);
  vibrator.Vibrate(15);
  vibrator.Cancel();
  const auto all = calls.AfterRuns(0);
  EXPECT_THAT(std::vector(all.end() - 4, all.end()), ElementsAre("run 40", "stop", "run 15", "stop"));
  const auto runs = WithoutStops(all);
  EXPECT_THAT(std::vector(runs.begin() + 4, runs.begin() + 8), ElementsAre("run 10", "run 40", "run 40", "run 40"));
}

TEST(MotorVibratorThreaded, APatternWithNothingToRepeatPlaysOnceAndEnds) {
  FakeMotor::Calls calls;
  MotorVibrator vibrator(std::make_unique<FakeMotor>(calls));
  vibrator.VibratePattern({0, 5, 0, 0}, 2);
  calls.AfterRuns(1);
  vibrator.VibratePattern({0, 6}, 2);
  calls.AfterRuns(2);
  vibrator.VibratePattern({0, 7}, -1);
  calls.AfterRuns(3);
  vibrator.Cancel();
  EXPECT_THAT(WithoutStops(calls.AfterRuns(0)), ElementsAre("run 5", "run 6", "run 7"));
}

TEST(MotorVibratorThreaded, WithoutAMotorOnlyNotesTheRequests) {
  LogCapture log;
  MotorVibrator vibrator(nullptr);
  EXPECT_FALSE(vibrator.HasVibrator());
  vibrator.Vibrate(25);
  vibrator.VibratePattern({0, 5, 5, 5}, 0);
  vibrator.Cancel();
  EXPECT_THAT(log.Take(Log::Level::Info),
              ElementsAre("Vibrator: 25 ms", "Vibrator: pattern 0 5 5 5, repeat 0", "Vibrator: cancel"));
}

}  // namespace
}  // namespace rq
