#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/log.h"

namespace rq {

/// Collects the log's lines, from any thread, for as long as it lives.
class LogCapture {
 public:
  LogCapture();

  /// Removes and returns the lines of that level.
  std::vector<std::string> Take(Log::Level level);
  std::vector<std::string> TakeErrors() { return Take(Log::Level::Error); }
  std::vector<std::string> TakeExceptions() { return Take(Log::Level::Exception); }

  /// How many of the lines not yet taken contain `text`.
  int Count(std::string_view text) const;

 private:
  mutable std::mutex mutex;
  std::vector<std::pair<Log::Level, std::string>> lines;
  Log::Sink sink;
};

}  // namespace rq
