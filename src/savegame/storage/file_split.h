#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>

#include "savegame/storage/file_storage.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {

/// Keeps each document in an encrypted file of its own: "db.dat", and "n.101.dat" for the node with the id 101.
///
/// Damage never stops a launch, and nothing damaged is destroyed. When the password or "db.dat" is lost, the folder is
/// renamed "damaged-1.db.<id>" and the database starts empty. A damaged node starts empty, and its file is copied to
/// such a folder before it is replaced.
class StorageService_FileSplit final : public FileStorage {
 public:
  explicit StorageService_FileSplit(FileSystem& files = FileSystem::Real()) : FileStorage("FileSplit", {}, files) {}

  SGJsonNode LoadDatabaseDataJson(Database& served) override;
  SGJsonNode LoadNodeDataJson(SGNode& node) override;
  SGJsonNode LoadNodeDataJsonNoLock(std::int64_t nodeId) override;
  bool HasRunningProcess() const override { return IsWriterFlushing(); }
  bool HasChangesNeedWriteToStorage() const override { return HasMarksOrBacklog(); }

  std::filesystem::path GetFilePath_Node(std::int64_t nodeId) const;

 private:
  std::filesystem::path DataFolder() const override;
  void OpenFiles() override;
  void Write(Backlog& documents) override;

  /// Whether the files can be built on. Loads the key if they can.
  bool TryOpenExisting();
  std::filesystem::path FreeAsideFolder();
  void CopyAsideIfDamaged(std::int64_t nodeId);
  SGJsonNode ReadDocument(const std::filesystem::path& file);
  /// Writes the file, or removes it when the document is absent. Only the first of a run of failures is logged.
  bool TryStore(const std::filesystem::path& file, const SGJsonNode& document, std::int64_t nodeId);

  std::int64_t storedNodeIdSeq = 0;
  std::set<std::filesystem::path> failingFiles;
  std::filesystem::path copiesFolder;

  std::mutex damageMutex;
  std::set<std::int64_t> damagedNodes;
};

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
