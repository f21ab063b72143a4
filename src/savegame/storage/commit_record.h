#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rq::Norvo::SaveGameSystem::StorageServices {

/// What one commit of a save folder does, as its record "commit.dat" lists it: each draft that takes a name, with the
/// checksum of its content, and each name that goes. The record is sealed with its own checksum.
struct CommitRecord {
  static constexpr std::string_view kName = "commit.dat";
  /// The longest name that a folder can hold.
  static constexpr std::size_t kLongestName = 255;

  struct Rename {
    std::string draft;
    std::string name;
    std::string sum;
  };

  /// Throws `FormatError`, saying why, for a text that no commit could have written: one that is incomplete or
  /// garbled, or names something outside the folder, too long for it, or not a file that a commit keeps.
  static CommitRecord Parse(std::string_view text);
  std::string Text() const;

  /// Every name that the record's drafts have while they are written.
  std::vector<std::string> Drafts() const;

  std::vector<Rename> renames;
  std::vector<std::string> removals;
  /// Its number, one higher than that of the commit before; unknown in the records of older saves.
  std::int64_t number = -1;
};

/// The name of a file that a commit may replace or remove: a document or a companion of one, never the password's
/// files, a draft, or the record.
bool IsCommittable(std::string_view name);

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
