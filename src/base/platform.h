#pragma once

#include <filesystem>

namespace rq {

/// What differs between the systems that the game is built for: a Linux desktop or phone, and a web browser.
namespace Platform {

/// The running program's own file, with its links resolved.
std::filesystem::path RunningProgram();
/// As `renameat`, but fails with EEXIST where `to` already names something, which it then leaves as it was.
int RenameNoReplace(int fromFolder, const char* from, int toFolder, const char* to);
/// As `linkat` within one folder: `to` names `from`'s content too, and must not exist yet.
int LinkFile(int folder, const char* from, const char* to);
/// Gives memory that the allocator holds free back to the system, where it can.
void ReturnFreeMemory();
/// Sets the allocator up for a game's many threads and large bitmaps. Called once, before any other thread starts.
void TuneAllocator();

}  // namespace Platform
}  // namespace rq
