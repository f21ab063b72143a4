#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

/// The program's log. Any thread may write to it.
namespace rq::Log {

enum class Level { Info, Warning, Error, Exception };

/// Hands one line to every sink.
void Write(Level level, std::string_view text);

inline void Info(std::string_view text) { Write(Level::Info, text); }
inline void Warning(std::string_view text) { Write(Level::Warning, text); }
inline void Error(std::string_view text) { Write(Level::Error, text); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
  Info(fmt::format(pattern, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
  Warning(fmt::format(pattern, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> pattern, const First& first, const Rest&... rest) {
  Error(fmt::format(pattern, first, rest...));
}

/// Writes an exception line with the message of `failure`, by default the exception being handled.
void Exception(const std::exception_ptr& failure = std::current_exception());

/// Runs `action` and logs what it throws. Returns whether it came through.
template <class Action>
bool Guard(Action&& action) {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (...) {
    Exception();
    return false;
  }
}

/// How many lines of that level have been written in this run.
int Count(Level level);

/// "info", "warning", "error" or "exception".
std::string_view LevelName(Level level);

/// Receives every line for as long as it lives: one at a time, on the writer's thread. It must not log.
class Sink {
 public:
  using Receiver = std::function<void(Level, std::string_view)>;

  explicit Sink(Receiver receiver);
  ~Sink();
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;

 private:
  Receiver receiver;
};

}  // namespace rq::Log
