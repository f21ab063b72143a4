#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rq {

/// The file operations that stored progress depends on. Each throws `IoError`; tests override them to make them fail.
class FileSystem {
 public:
  using Path = std::filesystem::path;

  /// The machine's own.
  static FileSystem& Real();

  virtual ~FileSystem() = default;

  /// Gives the file new content. Whatever happens meanwhile, a crash included, it holds all of the old or all of the
  /// new.
  void Replace(const Path& file, std::string_view content);

  /// The whole file, or nothing when there is none.
  virtual std::optional<std::string> Read(const Path& file);
  /// Returns once the content is on the disk.
  virtual void Write(const Path& file, std::string_view content);
  /// Returns once the new name is on the disk. Replaces a file of that name.
  virtual void Rename(const Path& from, const Path& to);
  /// A missing file is no error.
  virtual void Remove(const Path& file);
  /// Also makes the folders on the way. One that exists is no error.
  virtual void CreateFolder(const Path& folder);
  /// The names of what the folder holds.
  virtual std::vector<std::string> List(const Path& folder);
};

}  // namespace rq
