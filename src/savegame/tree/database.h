#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "savegame/tree/sg_container.h"
#include "savegame/tree/sg_node.h"

namespace rq::Norvo::SaveGameSystem {

class StorageService;

/// One save tree, with the storage that keeps it.
class Database final : public SGContainer {
 public:
  /// Touches nothing until `OpenDatabase`.
  Database(std::string databaseId, std::unique_ptr<SaveGameSystem::StorageService> storageService);
  /// Closes the database.
  ~Database();

  const std::string& DatabaseId() const { return databaseId; }
  SaveGameSystem::StorageService& StorageService() const { return *storageService; }

  /// Opens the storage and loads the top level.
  void OpenDatabase();
  /// Writes what is pending and stops the writer. The tree stays usable, but nothing more is stored.
  void CloseDatabase();
  bool IsDatabaseClosed() const { return isDatabaseClosed; }

  /// Writes what is pending on the calling thread. A closed database only logs an error.
  void SaveAllChangesImmediately();
  /// Whether the background writer is in the middle of a flush.
  bool IsStorageServiceHasRunningProcess() const;
  bool HasChangesNeedWriteToStorage() const;

  /// The last node id handed out. Setting it neither loads nor marks anything.
  std::int64_t NodeIdSeq();
  void SetNodeIdSeq(std::int64_t value);
  void IncreaseNodeIdSeq();

  void SetupDefault() override;

  /// As `Lock`, but gives up at once when another thread holds the lock.
  [[nodiscard]] std::unique_lock<TreeMutex> TryLock() { return {treeMutex, std::try_to_lock}; }

 private:
  friend class SGContainer;

  TreeMutex treeMutex;
  const std::string databaseId;
  std::atomic<bool> isDatabaseClosed = false;
  std::int64_t nodeIdSeq = Core::SGConstant::kDefaultNodeIdSeq;
  std::vector<std::unique_ptr<SGNode>> nodes;  ///< Every node that this tree has ever had.
  const std::unique_ptr<SaveGameSystem::StorageService> storageService;
};

}  // namespace rq::Norvo::SaveGameSystem
