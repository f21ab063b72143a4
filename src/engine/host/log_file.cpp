#include "engine/host/log_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/interrupted.h"

namespace rq {
namespace {

// The file, private to the user, at its end. What has the name and is no plain file, a link among them, is moved out
// of the way first: the log never writes through a link.
int OpenAtEnd(const std::filesystem::path& file, bool truncate) {
  const int flags = O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (truncate ? O_TRUNC : 0);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int handle = open(file.c_str(), flags, S_IRUSR | S_IWUSR);
    struct stat status{};
    if (handle >= 0 && fstat(handle, &status) == 0 && S_ISREG(status.st_mode)) {
      fchmod(handle, S_IRUSR | S_IWUSR);
      return handle;
    }
    const int error = handle >= 0 ? EINVAL : errno;
    if (handle >= 0) close(handle);
    if (error != ELOOP && error != EINVAL && error != EISDIR && error != ENXIO) break;
    if (rename(file.c_str(), (file.string() + ".set-aside").c_str()) != 0) break;
  }
  throw IoError(fmt::format("Cannot write to {}: {}", file.string(), std::strerror(errno)));
}

}  // namespace

LogFile::LogFile(std::filesystem::path file, std::optional<Log::Level> echo, std::uintmax_t byteLimit)
    : file(std::move(file)),
      echo(echo),
      byteLimit(byteLimit),
      handle(OpenAtEnd(this->file, false)),
      size(static_cast<std::uintmax_t>(lseek(handle, 0, SEEK_END))),
      sink([this](Log::Level level, std::string_view text) { Append(level, text); }) {}

LogFile::~LogFile() { close(handle); }

void LogFile::Append(Log::Level level, std::string_view text) {
  const std::string line = fmt::format("{:%F %T} {}: {}\n", fmt::localtime(std::time(nullptr)), Log::LevelName(level),
                                       text.substr(0, byteLimit / 2));
  if (echo && level >= *echo) std::fputs(line.c_str(), stderr);
  if (size + line.size() > byteLimit) StartAfresh();
  // A line that cannot be written, on a full disk, is dropped: the log must not stop the game.
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t count = RetryInterrupted([&] { return write(handle, rest.data(), rest.size()); });
    if (count <= 0) break;
    rest.remove_prefix(count);
  }
  size += line.size() - rest.size();
}

void LogFile::StartAfresh() {
  // A rename moves a link itself, never what it points to.
  rename(file.c_str(), (file.string() + ".1").c_str());
  try {
    const int fresh = OpenAtEnd(file, true);
    close(handle);
    handle = fresh;
  } catch (const IoError&) {  // Goes on in the old file.
  }
  size = 0;
}

}  // namespace rq
