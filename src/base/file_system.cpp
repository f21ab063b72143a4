#include "base/file_system.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/scope_exit.h"

namespace rq {
namespace {

using Path = FileSystem::Path;

[[noreturn]] void Fail(std::string_view action, const Path& path, int error = errno) {
  throw IoError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

void SyncParentOf(const Path& path) {
  const Path folder = path.has_parent_path() ? path.parent_path() : ".";
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) Fail("open", folder);
  const ScopeExit closing([&] { close(handle); });
  // Some file systems cannot sync a folder at all.
  if (fsync(handle) != 0 && errno != EINVAL) Fail("sync", folder);
}

}  // namespace

FileSystem& FileSystem::Real() { return Immortal<FileSystem>(); }

void FileSystem::Replace(const Path& file, std::string_view content) {
  const Path draft = file.string() + ".tmp";
  try {
    Write(draft, content);
    Rename(draft, file);
  } catch (const IoError&) {
    unlink(draft.c_str());
    throw;
  }
}

std::optional<std::string> FileSystem::Read(const Path& file) {
  const int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (handle < 0 && errno == ENOENT) return std::nullopt;
  if (handle < 0) Fail("open", file);
  const ScopeExit closing([&] { close(handle); });
  std::string content;
  std::array<char, 16384> block;
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(handle, block.data(), block.size()))) {
    if (count < 0) Fail("read", file);
    content.append(block.data(), count);
  }
  return content;
}

void FileSystem::Write(const Path& file, std::string_view content) {
  const int handle = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (handle < 0) Fail("create", file);
  const ScopeExit closing([&] { close(handle); });
  while (!content.empty()) {
    const ssize_t count = TEMP_FAILURE_RETRY(write(handle, content.data(), content.size()));
    if (count < 0) Fail("write", file);
    content.remove_prefix(count);
  }
  if (fsync(handle) != 0) Fail("sync", file);
}

void FileSystem::Rename(const Path& from, const Path& to) {
  if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
  SyncParentOf(to);
}

void FileSystem::Remove(const Path& file) {
  if (unlink(file.c_str()) != 0 && errno != ENOENT) Fail("remove", file);
}

void FileSystem::CreateFolder(const Path& folder) {
  std::error_code error;
  if (std::filesystem::create_directories(folder, error)) SyncParentOf(folder);
  if (error) Fail("create", folder, error.value());
}

std::vector<std::string> FileSystem::List(const Path& folder) {
  std::vector<std::string> names;
  try {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  } catch (const std::filesystem::filesystem_error& error) {
    Fail("list", folder, error.code().value());
  }
  return names;
}

}  // namespace rq
