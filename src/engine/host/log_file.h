#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "base/log.h"

namespace rq {

/// Appends the log to a file, private to the user, for as long as it lives. A full file takes the place of "<file>.1"
/// and a new one begins. A link or other thing in the file's place is renamed "<file>.set-aside", never written
/// through.
class LogFile {
 public:
  static constexpr std::string_view kName = "game.log";
  static constexpr std::uintmax_t kDefaultLimit = 1 << 20;

  /// Lines of the level `echo` and above also go to the standard error stream. Throws `IoError`.
  LogFile(std::filesystem::path file, std::optional<Log::Level> echo, std::uintmax_t byteLimit = kDefaultLimit);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

 private:
  void Append(Log::Level level, std::string_view text);
  void StartAfresh();

  std::filesystem::path file;
  std::optional<Log::Level> echo;
  std::uintmax_t byteLimit;
  int handle;
  std::uintmax_t size;
  Log::Sink sink;
};

}  // namespace rq
