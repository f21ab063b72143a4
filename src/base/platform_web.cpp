// A browser's, under Emscripten; the desktop's is beside this.
#ifdef __EMSCRIPTEN__

#include <cerrno>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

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

// WebAssembly's memory only grows: what is free stays with the allocator for the next use.
void ReturnFreeMemory() {}

// The browser's allocator has one arena, and no mappings of its own to tune.
void TuneAllocator() {}

}  // namespace rq::Platform

#endif
