#pragma once

#include <cstdint>

#include "base/errors.h"
#include "savegame/json/sg_json_node.h"

namespace rq::Norvo::SaveGameSystem {

class Database;
class SGNode;

/// Keeps one database's documents: its own, and one for each node that has an id.
class StorageService {
 public:
  virtual ~StorageService() = default;

  /// Called once, before anything is loaded.
  virtual void OpenService(Database& database) = 0;
  /// Writes what is pending; nothing is written afterwards.
  virtual void CloseService() = 0;
  /// Writes what is pending before it returns.
  virtual void SaveAllChangesImmediately() = 0;

  /// Each gives the stored document, or absent when there is none.
  virtual SGJsonNode LoadDatabaseDataJson(Database& database) = 0;
  virtual SGJsonNode LoadNodeDataJson(SGNode& node) = 0;
  /// The same, for several threads at once that do not hold the database's lock.
  virtual SGJsonNode LoadNodeDataJsonNoLock([[maybe_unused]] std::int64_t nodeId) {
    throw NotSupportedError(
        "InitializeAllChild will use LoadNodeDataJsonNoLock, but storage service in use not implement this method");
  }

  /// Each has the document written at the next flush, as it stands then; a deleted node's is removed.
  virtual void SetDatabaseChanged(Database& database) = 0;
  virtual void SetNodeChanged(SGNode& node) = 0;

  /// Whether a background flush is under way.
  virtual bool HasRunningProcess() const { return false; }
  /// Whether a change waits for a flush.
  virtual bool HasChangesNeedWriteToStorage() const { return false; }
};

}  // namespace rq::Norvo::SaveGameSystem
