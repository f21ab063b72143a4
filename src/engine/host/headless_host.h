#pragma once

#include <cstdint>
#include <functional>

#include "engine/host/application.h"

namespace rq {

/// Runs a game without a window, on a virtual clock and calendar and with seeded randomness. Loads and callbacks from
/// other threads finish between its frames, so the same seed and input always give the same run.
class HeadlessHost {
 public:
  static constexpr int kFramesPerSecond = 60;

  struct Options {
    LaunchOptions launch;
    std::uint64_t seed = 1;
    int width = 540;
    int height = 960;
  };

  /// Launches the game, up to just before its first frame.
  HeadlessHost(const Game& game, const Options& options);
  /// Quits the game properly.
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  void Step(int frames = 1);
  /// Steps for that many virtual seconds, to the nearest frame.
  void Run(double seconds);
  /// Steps until the condition holds, for at most `limit` virtual seconds. Answers whether it came to hold.
  bool RunUntil(const std::function<bool()>& condition, double limit = 300);
};

}  // namespace rq
