#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_system.h"
#include "savegame/storage/checksums.h"
#include "savegame/storage/commit_record.h"
#include "savegame/storage/damage_aside.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {

/// One database's folder, whose files are replaced together and read with care.
///
/// A commit writes every new file under a name that cannot be foreseen and syncs it and then the folder; then it
/// writes, syncs and names the commit record (see `CommitRecord`) and syncs the folder again. Only then does it keep
/// each file it replaces as "<name>.prev", give each new file its place, sync the folder and remove the record.
/// Opening rolls a whole record forward, or, without one, removes what the unfinished commit had written. Beside each
/// file that a commit writes, "<name>.sum" holds its checksum and that of the generation before, with the numbers of
/// the commits that wrote them (see `Generations`), so that damage that still decrypts is found and a fallback takes
/// a whole commit.
///
/// What cannot be read is moved into a folder beside (see `DamageAside`), and one line names it in the log. Nothing is
/// followed, destroyed or read beyond `kLargestFile`, and no commit writes a file larger than that.
class SaveFolder {
 public:
  static constexpr std::size_t kLargestFile = 4 << 20;
  static constexpr std::string_view kCommitName = CommitRecord::kName;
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

  /// Finishes or undoes what a commit left, and sets aside what is no plain file. A record that cannot be carried out
  /// is set aside with its drafts. Throws `IoError`, and can then be run again.
  void Recover();
  /// Checks every file that a commit wrote. When one is damaged, the folder goes back to the last commit whose every
  /// file is whole, if the generations kept still hold it; the files of the commits after it are set aside. Throws
  /// `IoError`.
  void Settle(const Decode& decode);
  /// Lands all of the changes, or none. Throws `IoError`: then `Recover` must run before the next commit. A file
  /// larger than `kLargestFile` is refused with `EFBIG` before anything is written.
  void Commit(const std::vector<Change>& changes);

  /// Runs `decode` on the generations of the file until one is intact, and says which one to use: 0 for none, 1
  /// for the file and 2 for the one before. The file is used when it was read in part and nothing better was found.
  /// What is damaged is moved aside, or copied aside when it is used, and logged. Any thread may call it.
  int Load(std::string_view name, const Decode& decode);

  /// The password file's content: the file's, or its copy's when the file is damaged, either of which `check` must
  /// accept by not throwing. Whichever of the two is damaged or missing is set aside and written again. When neither
  /// is whole, the file as it was found.
  FileSystem::Found ReadPassword(const std::function<void(const std::string& content)>& check);
  /// Stores the password twice, with a checksum. Throws `IoError`.
  void StorePassword(std::string_view content);

  /// Moves the whole folder aside and opens an empty one in its place. Throws `IoError`.
  void MoveAllAside(std::string_view why);
  /// Moves one name aside, with the password file, and makes that last. Throws `IoError`.
  void MoveAside(std::string_view name, std::string_view why);
  /// The same, made last only by `SyncAside`, for many names at once.
  void MoveAsideLater(std::string_view name, std::string_view why);
  /// Makes the moves so far last, and says in one line how many were not logged one by one. Throws `IoError`.
  void SyncAside();

  std::vector<std::string> List() { return files.List(folder); }
  FileSystem::Found Read(std::string_view name) { return files.Read(folder, name, kLargestFile); }

  const FileSystem::Path& Where() const { return folder.Where(); }

  /// Opens the folder of that name in `parent`, making it if need be; what has the name and is no folder, a link
  /// among them, is moved aside first. Throws `IoError`.
  static FileSystem::Folder OpenOrMoveAside(FileSystem& files, const FileSystem::Folder& parent, std::string_view name);

  /// A name that a commit gives the new content of a file while it is written.
  static bool IsDraft(std::string_view name);

 private:
  /// What is known of a file that was read or written: its checksum and the number of the commit that wrote it.
  struct Known {
    std::string sum;
    std::int64_t commit = Generations::kUnknown;
  };

  /// Whether the record can be carried out in this folder, and why not.
  std::string Obstacle(const CommitRecord& record);
  void Apply(const CommitRecord& record);
  void CommitLocked(const std::vector<Change>& changes, bool restoring);
  /// Whether nothing has the name; false when that cannot be told.
  bool IsMissing(std::string_view file);
  std::optional<CommitRecord> ReadRecord();
  void SetAsideRecord(const CommitRecord* record, std::string_view why);
  /// What the file's companion holds; nothing for a companion that is missing, or damaged, which is moved aside: made
  /// last at once when `now` says so, else by `SyncAside`.
  std::optional<Generations> GenerationsOf(std::string_view file, bool now = true);
  /// Why the generation does not read whole: it is missing, does not match its checksum when that is known, or does
  /// not decode. Empty, with its content in `content`, when it is whole.
  std::string Damage(std::string_view file, int generation, const std::optional<std::string>& sum, const Decode& decode,
                     std::string& content);
  void MoveAsideLocked(std::string_view name, std::string_view why, bool now);
  std::optional<std::string> PasswordForAside();

  FileSystem& files;
  const FileSystem::Folder& parent;
  const std::string name;
  FileSystem::Folder folder;

  std::recursive_mutex mutex;
  std::map<std::string, Known, std::less<>> known;  ///< Of the files read or written, by name.
  std::int64_t lastCommit = 0;                      ///< The highest commit number seen.
  std::optional<std::string> password;              ///< The password file's content, once it was read whole.
  DamageAside aside;
  int unloggedAside = 0;  ///< Names moved aside since the last `SyncAside` beyond those logged one by one.
  int loggedAside = 0;
};

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
