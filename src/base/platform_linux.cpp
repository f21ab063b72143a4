// Linux's, under glibc; a browser's build has its own beside this.
#ifndef __EMSCRIPTEN__

#include <system_error>

#include <fcntl.h>
#include <malloc.h>
#include <stdio.h>
#include <unistd.h>

#include "base/platform.h"

namespace rq::Platform {

std::filesystem::path RunningProgram() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

int RenameNoReplace(int fromFolder, const char* from, int toFolder, const char* to) {
  return renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE);
}

int LinkFile(int folder, const char* from, const char* to) { return linkat(folder, from, folder, to, 0); }

void ReturnFreeMemory() { malloc_trim(0); }

void TuneAllocator() {
  // Each thread that allocates would otherwise get an arena of its own, and keep what it frees there. Bitmaps and the
  // rasterisers' scratch buffers are mapped apart, each given back to the system when it is freed, rather than left as
  // holes in a heap once the allocator has raised its own threshold past them.
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
}

}  // namespace rq::Platform

#endif
