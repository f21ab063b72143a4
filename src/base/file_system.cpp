/*
 * Carries out file work through POSIX calls, either by plain path or by a name relative to an open
 * `Folder`'s descriptor. A typical operation announces itself to `Before`, makes the system call
 * and reports a change to `After`, so a derived class can stop or record the step. Failed calls
 * become a `FileError` through `Fail`, which picks up `errno`. Names pass `CheckName` before they
 * are joined to a folder. Lasting content needs two syncs, first of the file and then of the
 * folder that holds its name, and `Replace` chains the folder operations in that order.
 */
#include "base/file_system.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/immortal.h"
#include "base/interrupted.h"
#include "base/platform.h"
#include "base/scope_exit.h"

namespace rq {
namespace {

using Path = FileSystem::Path;
using Operation = FileSystem::Operation;

constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kPrivateFolder = S_IRWXU;

// The default argument reads `errno` where the call is written, so call this straight after the
// failed system call, before anything else can overwrite the number.
[[noreturn]] void Fail(std::string_view action, const Path& path, int error = errno) {
  throw FileError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)),
                  error);
}

// A name that stays inside its folder.
void CheckName(std::string_view name, const Path& folder) {
  // The system functions stop at a zero byte, so a name holding one would reach them cut short and
  // mean a different file.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    // No system call has failed here, so the code is given outright instead of being taken from
    // `errno`.
    throw FileError(fmt::format("Not a name inside {}: {}", folder.string(), name), EINVAL);
  }
}

// `write` may take fewer bytes than offered. Of 10000 bytes it might take 4096, and the next round
// offers the remaining 5904. Empty content makes no call.
void WriteAll(int handle, std::string_view content, const Path& path) {
  while (!content.empty()) {
    const ssize_t count = RetryInterrupted([&] { return write(handle, content.data(), content.size()); });
    if (count < 0) Fail("write", path);
    content.remove_prefix(count);
  }
}

void SyncDescriptor(int handle, const Path& path) {
  // Some file systems cannot sync a folder at all.
  if (fsync(handle) != 0 && errno != EINVAL) Fail("sync", path);
}

}  // namespace

// Codes such as `ENOENT`, `EACCES` or the `EINVAL` of `CheckName` give false.
bool FileError::IsMachineFault() const {
  return code == EFBIG || code == ENOSPC || code == EDQUOT || code == EIO || code == EROFS;
}

// A negative descriptor marks a folder that owns nothing, either default-made or moved from.
FileSystem::Folder::~Folder() {
  if (descriptor >= 0) close(descriptor);
}

// Leaves -1 behind, so that exactly one of the two objects closes the descriptor.
FileSystem::Folder::Folder(Folder&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), path(std::move(other.path)) {}

FileSystem::Folder& FileSystem::Folder::operator=(Folder&& other) noexcept {
  // Moving onto itself would otherwise close the descriptor and then lose it.
  if (this != &other) {
    if (descriptor >= 0) close(descriptor);
    descriptor = std::exchange(other.descriptor, -1);
    path = std::move(other.path);
  }
  return *this;
}

FileSystem& FileSystem::Real() { return Immortal<FileSystem>(); }

std::string FileSystem::UnforeseeableName(std::string_view stem, std::string_view suffix) {
  std::array<unsigned char, 16> bytes{};
  // Here the path only serves the message; nothing on the disk is touched.
  if (getentropy(bytes.data(), bytes.size()) != 0) Fail("draw random bytes for", Path(stem));
  std::string name = fmt::format("{}.", stem);
  // Two digits for each byte, with a leading zero where needed: 10 becomes "0a". The 16 bytes thus
  // give 32 digits.
  for (const unsigned char byte : bytes) name += fmt::format("{:02x}", byte);
  return name + std::string(suffix);
}

// The draft is complete and synced before it takes the name, and the rename swaps old for new in
// one step. Renaming before the sync could leave the name on unfinished content after a crash.
void FileSystem::Replace(const Path& file, std::string_view content) {
  // A bare "a.txt" has no parent, so the current folder stands in. The draft, the rename and the
  // sync share this one descriptor, and so the same folder.
  const Folder folder = OpenFolder(file.has_parent_path() ? file.parent_path() : Path("."));
  const std::string name = file.filename();
  const std::string draft = UnforeseeableName(name, ".tmp");
  try {
    WriteNew(folder, draft, content);
    Rename(folder, draft, name);
    Sync(folder);
  } catch (const IoError&) {
    // Calls the system directly, so no hook can throw here and hide the first failure; its own
    // result is ignored for the same reason. If only the folder sync failed, the draft has already
    // been renamed and there is nothing to remove.
    unlinkat(folder.descriptor, draft.c_str(), 0);
    throw;
  }
}

std::optional<std::string> FileSystem::Read(const Path& file) {
  Before(Operation::Open, file);
  const int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  // A missing folder on the way gives `ENOENT` too, and so also counts as no file.
  if (handle < 0 && errno == ENOENT) return std::nullopt;
  if (handle < 0) Fail("open", file);
  const ScopeExit closing([&] { close(handle); });
  Before(Operation::Read, file);
  std::string content;
  std::array<char, 16384> block;
  // Zero means the end and stops the loop. A failure is -1, which counts as true, so it enters the
  // body and throws there.
  while (const ssize_t count = RetryInterrupted([&] { return read(handle, block.data(), block.size()); })) {
    if (count < 0) Fail("read", file);
    content.append(block.data(), count);
  }
  return content;
}

// Opening empties an existing file at once, so its old content is gone before the first byte is
// written. `Replace` is the one that keeps the old content until the new is complete.
void FileSystem::Write(const Path& file, std::string_view content) {
  Before(Operation::Create, file);
  const int handle = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, kPrivateFile);
  if (handle < 0) Fail("create", file);
  const ScopeExit closing([&] { close(handle); });
  After(Operation::Create, file, {}, {});
  Before(Operation::Write, file);
  WriteAll(handle, content, file);
  After(Operation::Write, file, {}, content);
  Before(Operation::Sync, file);
  SyncDescriptor(handle, file);
  After(Operation::Sync, file, {}, {});
}

// The hooks get the new name as the path concerned, while a failure names the old one. The
// target's folder must exist already, because `OpenFolder` runs only after the rename.
void FileSystem::Rename(const Path& from, const Path& to) {
  Before(Operation::Rename, to);
  if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
  After(Operation::Rename, to, from, {});
  const Path folder = to.has_parent_path() ? to.parent_path() : ".";
  Sync(OpenFolder(folder));
}

void FileSystem::Remove(const Path& file) {
  Before(Operation::Remove, file);
  // Only an actual removal reaches `After`; a missing file passes silently.
  if (unlink(file.c_str()) == 0) {
    After(Operation::Remove, file, {}, {});
  } else if (errno != ENOENT) {
    Fail("remove", file);
  }
}

// The returned `Folder` is dropped, which closes its descriptor.
void FileSystem::CreateFolder(const Path& folder) { OpenFolder(folder); }

std::vector<std::string> FileSystem::List(const Path& folder) { return List(OpenFolder(folder)); }

// Tries to open first and makes folders only on `ENOENT`. With only "a" present, "a/b/c" recurses
// to "a/b" and then to "a", which opens; "b" and "c" are made as the calls return.
FileSystem::Folder FileSystem::OpenFolder(const Path& path) {
  Before(Operation::Open, path);
  int handle = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0 && errno == ENOENT) {
    // The parent of "/" is "/" itself, so the comparison ends the recursion there; a relative path
    // ends it by having no parent.
    if (path.has_parent_path() && path.parent_path() != path) OpenFolder(path.parent_path());
    Before(Operation::MakeFolder, path);
    // Another process may make the folder between the open and this call, and "a/b/" is already
    // made by its parent "a/b". Both give `EEXIST`, and the second open decides whether a folder
    // is there.
    if (mkdir(path.c_str(), kPrivateFolder) == 0) {
      After(Operation::MakeFolder, path, {}, {});
    } else if (errno != EEXIST) {
      Fail("create", path);
    }
    handle = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (handle < 0) Fail("open", path);
  return Folder(handle, path);
}

// Works from the parent's descriptor, so renaming the parent meanwhile does not redirect it. The
// joined path only serves hooks and messages.
std::optional<FileSystem::Folder> FileSystem::OpenFolder(const Folder& at, std::string_view name, bool create) {
  CheckName(name, at.path);
  const Path path = at.path / name;
  // A `string_view` need not end in a zero byte, which the system calls require.
  const std::string text(name);
  Before(Operation::Open, path);
  int handle = openat(at.descriptor, text.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (handle < 0 && errno == ENOENT) {
    if (!create) return std::nullopt;
    Before(Operation::MakeFolder, path);
    if (mkdirat(at.descriptor, text.c_str(), kPrivateFolder) == 0) {
      After(Operation::MakeFolder, path, {}, {});
    } else if (errno != EEXIST) {
      Fail("create", path);
    }
    // Done even when another process made the folder first, since that one may not have synced the
    // new name yet.
    Before(Operation::SyncFolder, at.path);
    SyncDescriptor(at.descriptor, at.path);
    After(Operation::SyncFolder, at.path, {}, {});
    handle = openat(at.descriptor, text.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  }
  if (handle < 0) Fail("open", path);
  return Folder(handle, path);
}

// Size and type come from the open handle, not from the name, so they describe the very file that
// is read. The limit is checked again while reading, because the file may grow after the first
// check.
FileSystem::Found FileSystem::Read(const Folder& at, std::string_view name, std::size_t limit) {
  CheckName(name, at.path);
  const Path path = at.path / name;
  const std::string text(name);
  Before(Operation::Open, path);
  // Not blocking, so that a pipe planted under the name cannot stall the reader.
  const int handle = openat(at.descriptor, text.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) {
    if (errno == ENOENT) return {};
    if (errno == ELOOP) return {.kind = Found::Kind::Link};
    Fail("open", path);
  }
  const ScopeExit closing([&] { close(handle); });
  struct stat status{};
  if (fstat(handle, &status) != 0) Fail("inspect", path);
  if (!S_ISREG(status.st_mode)) return {.kind = Found::Kind::Other};
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return {.kind = Found::Kind::TooLarge};

  Before(Operation::Read, path);
  Found found{.kind = Found::Kind::File};
  // With a size and limit of 100, the first read can fill 100 bytes; the buffer then grows to 101,
  // and the next read either finds the end or brings byte 101, which gives `TooLarge`. An empty
  // file needs the extra byte too, since a read into no room returns zero, just like the end.
  found.content.resize(static_cast<size_t>(status.st_size));
  size_t filled = 0;
  for (;;) {
    // One byte of room beyond the size shows a file that grew meanwhile.
    if (filled == found.content.size()) found.content.resize(filled + 1);
    const ssize_t count =
        RetryInterrupted([&] { return read(handle, found.content.data() + filled, found.content.size() - filled); });
    if (count < 0) Fail("read", path);
    if (count == 0) break;
    filled += count;
    if (filled > limit) return {.kind = Found::Kind::TooLarge};
  }
  // Drops the spare byte, and the unused rest if the file shrank meanwhile.
  found.content.resize(filled);
  return found;
}

// Tells `Before` of an `Open` although it only looks at the name. The answer holds for that
// moment; a later `Read` judges the file afresh.
FileSystem::Found::Kind FileSystem::Inspect(const Folder& at, std::string_view name, std::size_t limit) {
  CheckName(name, at.path);
  Before(Operation::Open, at.path / name);
  struct stat status{};
  if (fstatat(at.descriptor, std::string(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return Found::Kind::Missing;
    Fail("inspect", at.path / name);
  }
  if (S_ISLNK(status.st_mode)) return Found::Kind::Link;
  if (!S_ISREG(status.st_mode)) return Found::Kind::Other;
  return static_cast<std::uintmax_t>(status.st_size) > limit ? Found::Kind::TooLarge : Found::Kind::File;
}

void FileSystem::WriteNew(const Folder& at, std::string_view name, std::string_view content) {
  WriteNew(at, {{std::string(name), content}});
}

// Does not sync the folder, so the new names last only after a `Sync`, as in `Replace`.
void FileSystem::WriteNew(const Folder& at, const std::vector<std::pair<std::string, std::string_view>>& files) {
  // A few dozen at a time, to stay well within the open files that a process may have.
  constexpr size_t kAtOnce = 64;
  for (size_t first = 0; first < files.size(); first += kAtOnce) {
    // 150 files go in three rounds: 0 to 63, 64 to 127 and 128 to 149.
    const size_t end = std::min(files.size(), first + kAtOnce);
    std::vector<int> handles;
    // Closes the round's files on a throw as well. Being declared after `handles`, it runs before
    // that vector is destroyed.
    const ScopeExit closing([&] {
      for (const int handle : handles) close(handle);
    });
    for (size_t index = first; index < end; ++index) {
      const auto& [name, content] = files[index];
      CheckName(name, at.path);
      const Path path = at.path / name;
      Before(Operation::Create, path);
      const int handle =
          openat(at.descriptor, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateFile);
      if (handle < 0) Fail("create", path);
      // Recorded before the hooks and the write, as each of them may throw and the handle must
      // still be closed.
      handles.push_back(handle);
      After(Operation::Create, path, {}, {});
      Before(Operation::Write, path);
      WriteAll(handle, content, path);
      After(Operation::Write, path, {}, content);
    }
    for (size_t index = first; index < end; ++index) {
      const Path path = at.path / files[index].first;
      Before(Operation::Sync, path);
      // `handles` starts afresh each round: file 70 is in the round that starts at 64, so its
      // handle is number 6.
      SyncDescriptor(handles[index - first], path);
      After(Operation::Sync, path, {}, {});
    }
  }
}

void FileSystem::Rename(const Folder& at, std::string_view from, std::string_view to) {
  CheckName(from, at.path);
  CheckName(to, at.path);
  Before(Operation::Rename, at.path / to);
  if (renameat(at.descriptor, std::string(from).c_str(), at.descriptor, std::string(to).c_str()) != 0) {
    Fail("rename", at.path / from);
  }
  After(Operation::Rename, at.path / to, at.path / from, {});
}

void FileSystem::Link(const Folder& at, std::string_view from, std::string_view to) {
  CheckName(from, at.path);
  CheckName(to, at.path);
  Before(Operation::Link, at.path / to);
  if (Platform::LinkFile(at.descriptor, std::string(from).c_str(), std::string(to).c_str()) != 0) {
    Fail("link", at.path / from);
  }
  After(Operation::Link, at.path / to, at.path / from, {});
}

// Reported as a `Rename`, with the full old and new paths. It syncs neither folder, and a move
// between two changes both.
void FileSystem::Move(const Folder& from, std::string_view name, const Folder& to, std::string_view newName) {
  CheckName(name, from.path);
  CheckName(newName, to.path);
  Before(Operation::Rename, to.path / newName);
  if (Platform::RenameNoReplace(from.descriptor, std::string(name).c_str(), to.descriptor,
                                std::string(newName).c_str()) != 0) {
    Fail("move", from.path / name);
  }
  After(Operation::Rename, to.path / newName, from.path / name, {});
}

void FileSystem::Remove(const Folder& at, std::string_view name) {
  CheckName(name, at.path);
  Before(Operation::Remove, at.path / name);
  // Without `AT_REMOVEDIR` in the flags, the call refuses a folder, which ends in a `FileError`.
  if (unlinkat(at.descriptor, std::string(name).c_str(), 0) == 0) {
    After(Operation::Remove, at.path / name, {}, {});
  } else if (errno != ENOENT) {
    Fail("remove", at.path / name);
  }
}

void FileSystem::Sync(const Folder& folder) {
  Before(Operation::SyncFolder, folder.path);
  SyncDescriptor(folder.descriptor, folder.path);
  After(Operation::SyncFolder, folder.path, {}, {});
}

std::vector<std::string> FileSystem::List(const Folder& folder) {
  Before(Operation::List, folder.path);
  // `closedir` closes the handle it was given, so the listing needs its own. Opening "." anew also
  // gives it its own reading position, where a duplicate would share the one of `folder`.
  const int handle = openat(folder.descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) Fail("list", folder.path);
  DIR* const listing = fdopendir(handle);
  if (!listing) {
    close(handle);
    Fail("list", folder.path);
  }
  const ScopeExit closing([&] { closedir(listing); });
  std::vector<std::string> names;
  // `readdir` returns null both at the end and on failure; only `errno` tells them apart, so it
  // must start at zero.
  errno = 0;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  if (errno != 0) Fail("list", folder.path);
  return names;
}

}  // namespace rq
