// A browser's, under Emscripten; the desktop's is beside this.
#ifdef __EMSCRIPTEN__

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/platform.h"

namespace rq::Platform {

// The page's file system holds the game as installed under its root: the program's data in /share/rovat-quendle.
std::filesystem::path RunningProgram() { return "/games/rovat-quendle"; }

// The page's file system is the program's alone, so nothing else can take the name between the look and the rename.
int RenameNoReplace(int fromFolder, const char* from, int toFolder, const char* to) {
  struct stat found{};
  if (fstatat(toFolder, to, &found, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return -1;
  }
  if (errno != ENOENT) return -1;
  return renameat(fromFolder, from, toFolder, to);
}

// The page's file system has no second names: `to` is a copy, which serves as long as nothing writes into either file
// in place, as the file layer never does.
int LinkFile(int folder, const char* from, const char* to) {
  const int source = openat(folder, from, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (source < 0) return -1;
  struct stat status{};
  const int target =
      fstat(source, &status) == 0
          ? openat(folder, to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, status.st_mode & 0777)
          : -1;
  bool copied = target >= 0;
  std::array<char, 16384> block;
  while (copied) {
    const ssize_t count = read(source, block.data(), block.size());
    if (count <= 0) {
      copied = count == 0;
      break;
    }
    copied = write(target, block.data(), count) == count;
  }
  const int error = errno;
  close(source);
  if (target >= 0) close(target);
  if (copied) return 0;
  if (target >= 0) unlinkat(folder, to, 0);
  errno = error;
  return -1;
}

// WebAssembly's memory only grows: what is free stays with the allocator for the next use.
void ReturnFreeMemory() {}

// The browser's allocator has one arena, and no mappings of its own to tune.
void TuneAllocator() {}

}  // namespace rq::Platform

#endif
