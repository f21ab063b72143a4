#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>
#include <unordered_set>

#include "base/file_system.h"
#include "core/rx/disposables.h"
#include "savegame/security/sg_aes_encrypt.h"
#include "savegame/storage/flush_schedule.h"
#include "savegame/storage/storage_service.h"
#include "savegame/storage/writer_thread.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {

/// What every storage in a folder shares: the password, the marks, and the flush, which a background writer runs and
/// which pausing, quitting and closing run at once.
///
/// A flush takes a snapshot of all marked documents under the database's lock and adds it to the backlog, where a newer
/// document replaces an older one; then it writes the backlog without that lock. What could not be written goes back,
/// and is tried again while the failure is noted in `SaveStatus`. Locks are taken in the order database, files,
/// backlog.
///
/// A snapshot is only ever taken between frames, so that each frame's changes reach the disk together. When the writer
/// finds the main thread inside a frame, the main thread takes the snapshot at the frame's end and the writer writes
/// it.
class FileStorage : public StorageService {
 public:
  static constexpr std::string_view kDbFileName = "db.dat";
  static constexpr std::string_view kDbPassFileName = "dbp.dat";
  /// Left in the folder by a quit that could not save, with the system's error number after it; the next opening
  /// takes it into `SaveStatus`.
  static constexpr std::string_view kLostAtQuitPrefix = "unsaved-at-quit.";

  ~FileStorage() override;

  /// Throws `ArgumentError` without a data folder and for an id that is not a plain name, and `IoError`.
  void OpenService(Database& served) final;
  void CloseService() final;
  void SaveAllChangesImmediately() final;
  void SetDatabaseChanged(Database& changed) final;
  void SetNodeChanged(SGNode& node) final;

  /// Stopping the writer saves nothing and leaves the service open.
  void StartThreadUpdateToDisk() { writer.Start(); }
  void StopThreadUpdateToDisk() { writer.Stop(); }
  bool IsTaskUpdateToDiskFinished() const { return writer.IsFinished(); }
  bool IsTaskUpdateToDiskFaulted() const { return writer.Fault() != nullptr; }

  /// Takes the snapshots that the writers asked for, and the saves that could not run inside the frame. For the main
  /// thread, at the end of a frame.
  static void TakeRequestedSnapshots();

 protected:
  /// Documents on their way to the disk.
  struct Backlog {
    bool IsEmpty() const { return database.IsAbsent() && nodes.empty(); }
    /// Takes over the documents that this has nothing newer for.
    void Adopt(Backlog&& older);

    SGJsonNode database;
    /// By id; absent for a deleted node. Children come before their parents, whose ids are lower.
    std::map<std::int64_t, SGJsonNode, std::greater<>> nodes;
  };

  /// `kind` names the folder under "SaveGame" that holds this storage's databases.
  FileStorage(std::string_view kind, WriterTiming timing, FileSystem& files);

  virtual std::filesystem::path DataFolder() const = 0;
  /// Makes the folder if need be and gets ready to load and write, which includes `LoadKey`.
  virtual void OpenFiles() = 0;
  /// Writes the documents and takes those that are on the disk out of `documents`. One thread at a time calls it.
  virtual void Write(Backlog& documents) = 0;

  void LoadKey();
  bool HasMarksOrBacklog() const;
  bool IsWriterFlushing() const { return isUpdatingAllChangesToDisk; }

  FileSystem& files;
  Database* database = nullptr;
  std::filesystem::path rootFolderPath;
  std::filesystem::path filePath_Database;
  std::filesystem::path filePath_DatabasePass;
  Security::SGAesEncrypt::Bytes dbPassBytes;

 private:
  void OnApplicationPause(bool pause);
  /// Saves, trying again for a moment while that fails, and logs what is lost when it still does and leaves a mark of
  /// it for the next start.
  void OnApplicationQuit();
  /// Takes the marks that quits left into `SaveStatus`.
  void TakeLostAtQuitMarks();
  /// Removes the mark that this run's quit left, once a later write has saved what it could not.
  void WithdrawLostAtQuitMark();
  /// Takes a snapshot and writes it, inside a frame or not. Throws `IoError`.
  void SaveNow();
  /// What the backlog holds, in a few words.
  std::string Unsaved() const;
  void RunWriterCycle();
  void FlushInBackground();
  /// The caller holds the database's lock. Returns whether anything was marked.
  bool TakeSnapshot();
  void WriteBacklog();
  /// Writes the backlog, noting how it went. Throws `IoError`.
  void WriteAndNote();
  void AtFrameEnd();

  const std::string_view kind;
  std::atomic<bool> isOpen = false;
  RxSystem::Disposables disposables;

  // Guarded by the database's lock.
  bool databaseChanged = false;
  std::unordered_set<SGNode*> hashSetNodeChanged;

  std::mutex fileMutex;
  mutable std::mutex backlogMutex;
  Backlog backlog;

  FlushSchedule schedule;
  std::uint64_t nextRetry = 0;
  bool isFaultReported = false;
  std::atomic<bool> isUpdatingAllChangesToDisk = false;
  std::atomic<bool> snapshotWanted = false;      ///< By the writer, of the main thread at the end of its frame.
  std::atomic<bool> snapshotHandedOver = false;  ///< To the writer, in the backlog.
  bool saveWanted = false;                       ///< A save asked for inside a frame; main thread only.
  std::mutex markMutex;
  std::filesystem::path lostAtQuitMark;  ///< Left by this run's quit; guarded by `markMutex`.
  std::atomic<bool> hasLostAtQuitMark = false;
  WriterThread writer{[this] { RunWriterCycle(); }};
};

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
