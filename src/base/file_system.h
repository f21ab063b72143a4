#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"

namespace rq {

/// A file operation that failed, with the system's error number.
struct FileError : IoError {
  FileError(const std::string& message, int code) : IoError(message), code(code) {}
  /// Whether the machine, not the content, is at fault: a full or read-only disk, a quota, a size limit, a device.
  bool IsMachineFault() const;

  int code;
};

/// The file operations that stored progress depends on. Each throws `FileError`.
///
/// A test derives from it and overrides `Before` to fail, stall or end the process at any single operation, and `After`
/// to record what each one did.
class FileSystem {
 public:
  using Path = std::filesystem::path;

  /// Every step on the disk that `Before` is told of.
  enum class Operation { Open, Read, Create, Write, Sync, Rename, Remove, MakeFolder, SyncFolder, List, Link };

  /// An open folder. Operations on names inside it never follow a symbolic link, and a name is never a path.
  class Folder {
   public:
    Folder() = default;
    ~Folder();
    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;

    bool IsOpen() const { return descriptor >= 0; }
    const Path& Where() const { return path; }

   private:
    friend class FileSystem;
    Folder(int descriptor, Path path) : descriptor(descriptor), path(std::move(path)) {}

    int descriptor = -1;
    Path path;
  };

  /// What a bounded read found at a name.
  struct Found {
    enum class Kind {
      Missing,   ///< Nothing has the name.
      File,      ///< A regular file; `content` holds it.
      TooLarge,  ///< A regular file over the limit, left unread.
      Link,      ///< A symbolic link, left unfollowed.
      Other,     ///< A folder, a pipe, a device.
    };
    Kind kind = Kind::Missing;
    std::string content;
  };

  /// The machine's own.
  static FileSystem& Real();

  virtual ~FileSystem() = default;

  // Paths. These follow the path as given.

  /// Gives the file new content. Whatever happens meanwhile, a crash included, it holds all of the old or all of the
  /// new. The draft beside it has a name that cannot be foreseen, and is made only if nothing has that name.
  void Replace(const Path& file, std::string_view content);
  /// The whole file, or nothing when there is none. A link in the last place is not followed.
  std::optional<std::string> Read(const Path& file);
  /// Returns once the content is on the disk. Makes the file private to the user, and follows no link in the last
  /// place.
  void Write(const Path& file, std::string_view content);
  /// Returns once the new name is on the disk. Replaces a file of that name.
  void Rename(const Path& from, const Path& to);
  /// A missing file is no error.
  void Remove(const Path& file);
  /// Also makes the folders on the way, private to the user. One that exists is no error.
  void CreateFolder(const Path& folder);
  /// The names of what the folder holds.
  std::vector<std::string> List(const Path& folder);

  // Folders. Nothing here follows a link or leaves the folder.

  /// Opens a folder that the user named, making it and the folders on the way if need be.
  Folder OpenFolder(const Path& path);
  /// Opens the folder of that name inside `at`, making it when `create` says so; nothing when there is none.
  /// A link or a file of that name throws, with `ENOTDIR` or `ELOOP`.
  std::optional<Folder> OpenFolder(const Folder& at, std::string_view name, bool create);
  /// Reads at most `limit` bytes: a larger file is reported and left unread.
  Found Read(const Folder& at, std::string_view name, std::size_t limit);
  /// What has the name, without opening it: `TooLarge` for a regular file over `limit`, and no content.
  Found::Kind Inspect(const Folder& at, std::string_view name, std::size_t limit);
  /// Makes a file that must not exist yet, writes it and syncs it.
  void WriteNew(const Folder& at, std::string_view name, std::string_view content);
  /// The same for several files, which are all written before any is synced, so that the disk can take them at once.
  /// What it throws leaves those made so far in place.
  void WriteNew(const Folder& at, const std::vector<std::pair<std::string, std::string_view>>& files);
  /// Renames within the folder, replacing what has the new name. Not synced: see `Sync`.
  void Rename(const Folder& at, std::string_view from, std::string_view to);
  /// Gives the file a second name in the folder, which nothing may have yet. Not synced: see `Sync`.
  void Link(const Folder& at, std::string_view from, std::string_view to);
  /// Moves a name from one folder into another, never replacing anything there.
  void Move(const Folder& from, std::string_view name, const Folder& to, std::string_view newName);
  /// Removes a file or a link, never a folder; a missing name is no error.
  void Remove(const Folder& at, std::string_view name);
  /// Makes the names in the folder last.
  void Sync(const Folder& folder);
  std::vector<std::string> List(const Folder& folder);

  /// A name that nobody can guess: `stem`, a dot, 32 hexadecimal digits, and `suffix`.
  static std::string UnforeseeableName(std::string_view stem, std::string_view suffix);

 protected:
  /// Called before every operation on the disk, with the path concerned. What it throws is that operation's failure.
  virtual void Before([[maybe_unused]] Operation operation, [[maybe_unused]] const Path& path) {}
  /// Called after every operation that changed the disk: `path` is what changed, `from` the name that a rename, a move
  /// or a link started from, and `content` what a write wrote.
  virtual void After([[maybe_unused]] Operation operation, [[maybe_unused]] const Path& path,
                     [[maybe_unused]] const Path& from, [[maybe_unused]] std::string_view content) {}
};

}  // namespace rq
