#pragma once

#include <filesystem>
#include <string_view>

namespace rq {

/// The persistent-data folder, kept from every other run of the game for as long as this lives.
class DataFolder {
 public:
  /// `name` under `$XDG_DATA_HOME`, or under `~/.local/share`. Throws `IoError` when the user has neither.
  static std::filesystem::path DefaultPath(std::string_view name);

  /// Makes the folder if need be. Throws `IoError` when it cannot be written or another run has it.
  explicit DataFolder(const std::filesystem::path& path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
  int descriptor = -1;
};

}  // namespace rq
