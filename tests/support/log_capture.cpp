/*
 * Stores each line the log hands to its sink together with the level, under a lock because lines
 * may come from several threads.
 */
#include "support/log_capture.h"

#include <algorithm>

namespace rq {

// The sink is the last member, so the lock and the list exist before the first line and outlive
// the last.
LogCapture::LogCapture()
    : sink([this](Log::Level level, std::string_view text) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(level, text);
      }) {}

std::vector<std::string> LogCapture::Take(Log::Level level) {
  const std::scoped_lock lock(mutex);
  std::vector<std::string> taken;
  for (const auto& [lineLevel, text] : lines) {
    if (lineLevel == level) taken.push_back(text);
  }
  // Still under the same lock, or a line added in between would be erased without being returned.
  std::erase_if(lines, [&](const auto& line) { return line.first == level; });
  return taken;
}

int LogCapture::Count(std::string_view text) const {
  const std::scoped_lock lock(mutex);
  return static_cast<int>(
      std::ranges::count_if(lines, [&](const auto& line) { return line.second.find(text) != std::string::npos; }));
}

}  // namespace rq
