#pragma once

#include <filesystem>
#include <mutex>
#include <set>

#include "base/file_system.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {

/// Keeps what is damaged in a database's folder from being destroyed, in folders beside it: "damaged-1.db.0" and so on.
class Quarantine {
 public:
  explicit Quarantine(FileSystem& files) : files(files) {}

  /// Moves a database's whole folder out of the way. Throws `IoError`.
  void MoveAside(const std::filesystem::path& folder);

  /// Remembers that a file is damaged. Any thread may call it.
  void Note(const std::filesystem::path& file);
  /// Copies a file that was noted, once, along with the password that it needs. For one thread at a time. Throws
  /// `IoError`, and then the file must be left as it is.
  void CopyAsideIfNoted(const std::filesystem::path& file, const std::filesystem::path& passwordFile);

 private:
  std::filesystem::path FreeFolderBeside(const std::filesystem::path& folder);

  FileSystem& files;
  std::filesystem::path copiesFolder;
  std::mutex mutex;
  std::set<std::filesystem::path> noted;
};

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
