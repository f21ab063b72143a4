#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {

/// One database's folder, whose files are replaced together and read with care.
///
/// A commit writes every new file under a name that cannot be foreseen and syncs it, then writes, syncs and names the
/// commit record "commit.dat", which lists the renames and removals with a checksum, and syncs the folder. Only then
/// does it keep each file it replaces as "<name>.prev", give each new file its place, sync the folder and remove the
/// record. Opening rolls a whole record forward, or, without one, removes what the unfinished commit had written.
/// Beside each file that a commit writes, "<name>.sum" holds its checksum and that of the generation before, so that
/// damage that still decrypts is found.
///
/// What cannot be read is moved into a folder beside, "damaged-1.db.0" and so on, along with the password file, and
/// one line names it in the log. Nothing is followed, destroyed or read beyond `kLargestFile`.
class SaveFolder {
 public:
  static constexpr std::size_t kLargestFile = 4 << 20;
  static constexpr std::string_view kCommitName = "commit.dat";
  static constexpr std::string_view kSumSuffix = ".sum";
  static constexpr std::string_view kPasswordName = "dbp.dat";
  static constexpr std::string_view kPreviousSuffix = ".prev";

  /// A file's new content, or its removal.
  struct Change {
    std::string name;
    std::optional<std::string> content;
  };

  /// Decodes one generation of a file (1 for the file, 2 for the one before) and keeps the result under that number;
  /// throws `CryptographicError` or `FormatError` for damage, or clears `intact` for a document read only in part.
  using Decode = std::function<void(const std::string& content, int generation, bool& intact)>;

  /// Opens "<parent>/<name>", making it if need be. What has that name and is no folder is moved aside.
  SaveFolder(FileSystem& files, const FileSystem::Folder& parent, std::string_view name);

  /// Finishes or undoes what a commit left. Throws `IoError`, and can then be run again.
  void Recover();
  /// Lands all of the changes, or none. Throws `IoError`: then `Recover` must run before the next commit.
  void Commit(const std::vector<Change>& changes);

  /// Runs `decode` on the generations of the file until one is intact, and says which one to use: 0 for none, 1
  /// for the file and 2 for the one before. The file is used when it was read in part and nothing better was found.
  /// What is damaged is moved aside, or copied aside when it is used, and logged. Any thread may call it.
  int Load(std::string_view name, const Decode& decode);

  /// Moves the whole folder aside and opens an empty one in its place. Throws `IoError`.
  void MoveAllAside(std::string_view why);
  /// Moves one name aside, with the password file. Throws `IoError`.
  void MoveAside(std::string_view name, std::string_view why);

  std::vector<std::string> List() { return files.List(folder); }
  FileSystem::Found Read(std::string_view name) { return files.Read(folder, name, kLargestFile); }
  /// Replaces one file that no commit lists and no checksum covers: the password.
  void Replace(std::string_view name, std::string_view content);

  const FileSystem::Path& Where() const { return folder.Where(); }

  /// Opens the folder of that name in `parent`, making it if need be; what has the name and is no folder, a link
  /// among them, is moved aside first. Throws `IoError`.
  static FileSystem::Folder OpenOrMoveAside(FileSystem& files, const FileSystem::Folder& parent, std::string_view name);

  /// A name that a commit gives the new content of a file while it is written.
  static bool IsDraft(std::string_view name);

 private:
  struct Record {
    struct Rename {
      std::string draft;
      std::string name;
      std::string sum;
    };
    std::vector<Rename> renames;
    std::vector<std::string> removals;
  };

  void Apply(const Record& record);
  /// Whether nothing has the name; false when that cannot be told.
  bool IsMissing(std::string_view file);
  std::optional<Record> ReadRecord();
  /// The checksums that the file's companion holds, by generation; none for a companion that is missing or damaged.
  std::array<std::optional<std::string>, 3> SumsOf(std::string_view file);
  const FileSystem::Folder& DamagedFolder();

  FileSystem& files;
  const FileSystem::Folder& parent;
  const std::string name;
  FileSystem::Folder folder;

  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> sums;  ///< Of the files read or written, by name.
  std::optional<FileSystem::Folder> damaged;
};

/// The hexadecimal SHA-256 of the bytes.
std::string Checksum(std::string_view content);

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
