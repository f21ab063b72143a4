#include "engine/host/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/file_system.h"

namespace rq {
namespace {

constexpr std::uintmax_t kRoomToBegin = 64 * 1024;

/// The variable's value when it is an absolute path.
std::filesystem::path PathVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value == '/' ? value : "";
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath(std::string_view name) {
  if (const auto data = PathVariable("XDG_DATA_HOME"); !data.empty()) return data / name;
  if (const auto home = PathVariable("HOME"); !home.empty()) return home / ".local/share" / name;
  throw IoError("There is no home folder to keep the saves in; name a folder with --data-dir");
}

DataFolder::DataFolder(const std::filesystem::path& path) : path(std::filesystem::absolute(path)) {
  std::error_code error;
  try {
    FileSystem::Real().CreateFolder(this->path);  // Private to the user, as is all that the game makes there.
  } catch (const FileError& failure) {
    error = std::error_code(failure.code, std::generic_category());
  }
  // Saves that exist are played on and written once there is room, but a first launch has nothing to open.
  if (!error && std::filesystem::is_empty(path, error) &&
      std::filesystem::space(path, error).available < kRoomToBegin) {
    error = std::make_error_code(std::errc::no_space_on_device);
  }
  if (!error && access(path.c_str(), W_OK | X_OK) == 0) descriptor = open(path.c_str(), O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    const std::string reason = error ? error.message() : std::strerror(errno);
    throw IoError(fmt::format("Cannot write to the data folder {}: {}", path.string(), reason));
  }
  // The system drops the lock with the process, so a crash leaves nothing to clean up.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor);
    throw IoError(fmt::format("The game is already running on the data folder {}", path.string()));
  }
}

DataFolder::~DataFolder() { close(descriptor); }

}  // namespace rq
