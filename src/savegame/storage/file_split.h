#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "savegame/storage/file_storage.h"
#include "savegame/storage/quarantine.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {

/// Keeps each document in an encrypted file of its own: "db.dat", and "n.101.dat" for the node with the id 101.
///
/// Damage never stops a launch, and nothing damaged is destroyed. When the password or "db.dat" is lost, the folder is
/// moved aside and the database starts empty. A node that cannot be read starts empty, and a document that is only
/// partly garbled keeps the rest; either file is copied aside before it is replaced.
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
  SGJsonNode ReadDocument(const std::filesystem::path& file);
  /// The decrypted text; nothing when there is no such file.
  std::optional<std::string> File_ReadAllText(const std::filesystem::path& file);
  void File_WriteAllText(const std::filesystem::path& file, std::string_view text);

  /// Returns whether the id counter on the disk is up to date.
  bool UpdateDatabaseToDisk(Backlog& documents);
  void UpdateNodeToDisk(Backlog& documents);
  /// Writes the file, or removes it when the document is absent. Only the first of a run of failures is logged.
  bool TryStore(const std::filesystem::path& file, const SGJsonNode& document);

  std::int64_t storedNodeIdSeq = 0;
  std::int64_t highestFileId = 0;  ///< Among the node files found on opening.
  std::set<std::filesystem::path> failingFiles;
  Quarantine quarantine{files};
};

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
