#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "base/file_system.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {

/// Where the damage of one save folder goes: a folder beside it, "damaged-1.db.0" or the next free number, made when
/// first needed, with a copy of the password so that what lies there can still be read. Nothing there is replaced.
///
/// Moves are made durable in batches: `Sync` makes the new names last before the old ones go, so that a power loss
/// leaves each file in one place or the other.
class DamageAside {
 public:
  /// `password` gives what the folder's password file should hold, or nothing to leave it out.
  DamageAside(FileSystem& files, const FileSystem::Folder& parent, std::string name,
              std::function<std::optional<std::string>()> password);

  /// Moves `file` out of `from`, and returns where it went: nothing when there was nothing of that name. Not synced.
  /// Throws `IoError`.
  std::optional<FileSystem::Path> Move(const FileSystem::Folder& from, std::string_view file);
  /// Writes a copy, synced, and returns where it went. Throws `IoError`.
  FileSystem::Path Copy(std::string_view file, std::string_view content);
  /// Makes the moves so far last, in the folder set aside and in `from`. Throws `IoError`.
  void Sync(const FileSystem::Folder& from);

  /// The next damage goes into a new folder, as after the folder it came from was replaced.
  void Forget();

 private:
  const FileSystem::Folder& Folder();
  std::string FreeName(std::string_view file);

  FileSystem& files;
  const FileSystem::Folder& parent;
  const std::string name;
  const std::function<std::optional<std::string>()> password;
  std::optional<FileSystem::Folder> folder;
  std::set<std::string, std::less<>> taken;  ///< The names in `folder`.
  bool unsynced = false;
};

/// A name in a folder that holds `taken`, "damaged-<number>.<name>", that nothing has yet.
std::string FreeDamagedName(const std::set<std::string, std::less<>>& taken, std::string_view name);

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
