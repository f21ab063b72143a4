#include "savegame/storage/file_storage.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/immortal.h"
#include "base/invariant.h"
#include "base/log.h"
#include "base/scope_exit.h"
#include "core/norvo_rx.h"
#include "engine/scene/frame_loop.h"
#include "savegame/security/sg_pass_manager.h"
#include "savegame/storage/save_status.h"
#include "savegame/tree/database.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {
namespace {

// How long quitting tries again to write what could not be written.
constexpr auto kQuitRetry = std::chrono::seconds(2);

// On the writer's clock: how long a failed write rests while nothing else changes.
constexpr std::uint64_t kRetryDelay = 250;

// The open storages, for the end of each frame.
struct Open {
  std::mutex mutex;
  std::vector<FileStorage*> storages;
  std::atomic<bool> anyWanted = false;
};

}  // namespace

void FileStorage::TakeRequestedSnapshots() {
  auto& open = Immortal<Open>();
  if (!open.anyWanted.exchange(false)) return;
  std::vector<FileStorage*> storages;
  {
    const std::scoped_lock lock(open.mutex);
    storages = open.storages;
  }
  for (FileStorage* storage : storages) Log::Guard([&] { storage->AtFrameEnd(); });
}

void FileStorage::AtFrameEnd() {
  const bool save = std::exchange(saveWanted, false);
  const bool wanted = snapshotWanted.exchange(false);
  if (!isOpen || (!save && !wanted)) return;
  {
    const auto lock = database->Lock();
    if (!TakeSnapshot() && !save) return;
  }
  if (save) {
    // The save that a pause asked for inside the frame: written here, as it would have been there.
    Log::Guard([this] { WriteAndNote(); });
    return;
  }
  snapshotHandedOver = true;
  writer.Wake();
}

FileStorage::FileStorage(std::string_view kind, WriterTiming timing, FileSystem& files)
    : files(files), kind(kind), schedule(timing) {}

void FileStorage::OpenService(Database& served) {
  const std::string& id = served.DatabaseId();
  if (DataFolder().empty()) throw ArgumentError("The persistent-data folder is not known yet");
  if (id.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos) {
    throw ArgumentError("A database id must be a plain name: " + id);
  }
  database = &served;
  rootFolderPath = DataFolder() / "SaveGame" / kind / ("db." + id);
  filePath_Database = rootFolderPath / kDbFileName;
  filePath_DatabasePass = rootFolderPath / kDbPassFileName;
  OpenFiles();
  TakeLostAtQuitMarks();

  isOpen = true;
  {
    auto& open = Immortal<Open>();
    const std::scoped_lock lock(open.mutex);
    open.storages.push_back(this);
  }
  writer.Start();
  NorvoRx::onApplicationPause.Subscribe([this](bool pause) { OnApplicationPause(pause); }).AddTo(disposables);
  NorvoRx::onApplicationQuit.Subscribe([this] { OnApplicationQuit(); }).AddTo(disposables);
}

FileStorage::~FileStorage() {
  SaveStatus::NoteSuccess(this);  // What it failed to write is gone with it; another may take its address.
  auto& open = Immortal<Open>();
  const std::scoped_lock lock(open.mutex);
  std::erase(open.storages, this);
}

void FileStorage::OnApplicationPause(bool pause) {
  if (pause) SaveAllChangesImmediately();
}

void FileStorage::CloseService() {
  if (!isOpen) return;
  const ScopeExit closing([this] { isOpen = false; });
  disposables.Dispose();
  writer.Stop();
  Log::Exception(writer.Fault());
  {
    auto& open = Immortal<Open>();
    const std::scoped_lock lock(open.mutex);
    std::erase(open.storages, this);
  }
  // No frame's end comes after closing: what the frame under way has changed so far is written now.
  saveWanted = false;
  SaveNow();
  SaveStatus::NoteSuccess(this);
}

void FileStorage::SaveAllChangesImmediately() {
  if (!isOpen) return;
  // Inside a frame, the frame's changes so far would land without the rest: the save waits for the frame's end.
  if (NorvoRx::IsMainThread() && !FrameLoop::IsBetweenFrames()) {
    saveWanted = true;
    Immortal<Open>().anyWanted = true;
    return;
  }
  SaveNow();
}

void FileStorage::SaveNow() {
  {
    const auto lock = database->Lock();
    TakeSnapshot();
  }
  WriteAndNote();
}

void FileStorage::OnApplicationQuit() {
  if (!isOpen) return;
  // A failure that may pass, such as a disk that is full for a moment, is tried again for a little while.
  const auto giveUp = std::chrono::steady_clock::now() + kQuitRetry;
  for (;;) {
    try {
      SaveNow();
      return;
    } catch (const IoError& error) {
      if (std::chrono::steady_clock::now() >= giveUp) {
        Log::Error("Quitting without saving {}: {}", Unsaved(), error.what());
        // An empty file, which a full disk still takes, and whose name holds the reason. Without it the log alone
        // tells.
        const auto* file = dynamic_cast<const FileError*>(&error);
        const auto mark = rootFolderPath / fmt::format("{}{}", kLostAtQuitPrefix, file ? file->code : 0);
        try {
          files.Write(mark, "");
          const std::scoped_lock lock(markMutex);
          lostAtQuitMark = mark;
          hasLostAtQuitMark = true;
        } catch (const IoError&) {
        }
        return;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void FileStorage::TakeLostAtQuitMarks() {
  try {
    for (const std::string& name : files.List(rootFolderPath)) {
      if (!name.starts_with(kLostAtQuitPrefix)) continue;
      const auto code = Invariant::ParseLong(std::string_view(name).substr(kLostAtQuitPrefix.size()));
      files.Remove(rootFolderPath / name);  // Throws for what is no file, which no quit left.
      SaveStatus::NoteLostAtQuit(code && *code > 0 && *code < 4096 ? static_cast<int>(*code) : 0);
    }
  } catch (const IoError&) {
    Log::Exception();
  }
}

std::string FileStorage::Unsaved() const {
  const std::scoped_lock lock(backlogMutex);
  std::vector<std::string> names;
  if (!backlog.database.IsAbsent()) names.emplace_back(kDbFileName);
  for (const auto& [id, document] : backlog.nodes) names.push_back(fmt::format("node {}", id));
  return fmt::format("the changes to {} in {}", fmt::join(names, ", "), rootFolderPath.string());
}

void FileStorage::WithdrawLostAtQuitMark() {
  const std::scoped_lock lock(markMutex);
  if (!hasLostAtQuitMark.exchange(false)) return;
  Log::Guard([this] { files.Remove(lostAtQuitMark); });
}

void FileStorage::WriteAndNote() {
  try {
    WriteBacklog();
    SaveStatus::NoteSuccess(this);
    if (hasLostAtQuitMark) WithdrawLostAtQuitMark();
  } catch (const IoError& error) {
    SaveStatus::NoteFailure(this, error);
    throw;
  }
}

void FileStorage::SetDatabaseChanged(Database& changed) {
  const auto lock = changed.Lock();
  databaseChanged = true;
  schedule.NoteChange();
}

void FileStorage::SetNodeChanged(SGNode& node) {
  const auto lock = node.Lock();
  if (!node.HasNodeId()) throw Error("Không thể set changed cho node không có nodeId");
  hashSetNodeChanged.insert(&node);
  schedule.NoteChange();
}

void FileStorage::LoadKey() {
  dbPassBytes = Security::SGAesEncrypt::GetKeyBytes(
      Security::SgPassManager::GetOrCreateDbPassInFile(filePath_DatabasePass, database->DatabaseId(), files));
}

bool FileStorage::HasMarksOrBacklog() const {
  if (!database) return false;
  const auto treeLock = database->Lock();
  const std::scoped_lock lock(backlogMutex);
  return databaseChanged || !hashSetNodeChanged.empty() || !backlog.IsEmpty();
}

void FileStorage::RunWriterCycle() {
  // A snapshot that the main thread took for the writer is written at once.
  if (schedule.IsDue() || snapshotHandedOver) {
    FlushInBackground();
    schedule.NoteFlush();
  }
  writer.Sleep(std::chrono::milliseconds(schedule.timing.checkPerMillisecond));
  schedule.Advance();
}

void FileStorage::FlushInBackground() {
  // Whoever stops the writer may hold the database's lock, so the writer never blocks on it.
  auto lock = database->TryLock();
  while (!lock.owns_lock() && !lock.try_lock()) {
    if (!writer.Sleep(std::chrono::milliseconds(1))) return;
  }
  isUpdatingAllChangesToDisk = true;
  const ScopeExit done([this] { isUpdatingAllChangesToDisk = false; });
  const bool handedOver = snapshotHandedOver.exchange(false);
  if (!FrameLoop::IsBetweenFrames()) {
    // Read under the lock: the frame under way has not changed the tree, or it has and has not ended.
    if (databaseChanged || !hashSetNodeChanged.empty()) {
      snapshotWanted = true;
      Immortal<Open>().anyWanted = true;
    }
    if (!handedOver && schedule.Now() < nextRetry) return;
  } else if (!TakeSnapshot() && !handedOver && schedule.Now() < nextRetry) {
    return;
  }
  lock.unlock();

  nextRetry = schedule.Now() + kRetryDelay;
  try {
    WriteAndNote();
    isFaultReported = false;
  } catch (const IoError&) {
    // Kept in the backlog and tried again; the status tells the player once it has lasted.
    if (!std::exchange(isFaultReported, true)) Log::Exception();
  }
}

bool FileStorage::TakeSnapshot() {
  if (!databaseChanged && hashSetNodeChanged.empty()) return false;
  Backlog snapshot;
  if (databaseChanged) snapshot.database = database->ToJsonNode();
  databaseChanged = false;
  for (SGNode* node : std::exchange(hashSetNodeChanged, {})) {
    Log::Guard([&] {
      const SGJsonNode document = node->IsDeleted() ? SGJsonNode() : node->ToJsonNode();
      if (!snapshot.nodes.emplace(node->NodeId(), document).second) {
        throw Error("Two nodes have the id " + std::to_string(node->NodeId()));
      }
    });
  }

  const std::scoped_lock lock(backlogMutex);
  std::swap(backlog, snapshot);
  backlog.Adopt(std::move(snapshot));
  return true;
}

void FileStorage::WriteBacklog() {
  const std::scoped_lock fileLock(fileMutex);
  std::unique_lock lock(backlogMutex);
  Backlog documents = std::exchange(backlog, {});
  lock.unlock();
  const ScopeExit putBack([&] {
    lock.lock();
    backlog.Adopt(std::move(documents));
  });
  if (!documents.IsEmpty()) Write(documents);
}

void FileStorage::Backlog::Adopt(Backlog&& older) {
  if (database.IsAbsent()) database = std::move(older.database);
  nodes.merge(older.nodes);
}

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
