#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "savegame/storage/file_storage.h"
#include "savegame/storage/save_folder.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {

/// Keeps each document in an encrypted file of its own: "db.dat", and "n.101.dat" for the node with the id 101.
///
/// A flush lands whole, as one commit of a `SaveFolder`, which also keeps the generation before each file. Damage
/// never stops a launch, and nothing damaged is destroyed: a file that cannot be read is moved aside and its
/// generation before is used, and a node that has neither starts empty. When the password is lost, or the top level
/// and its generation before are while nodes need them, the whole folder is moved aside and the database starts empty.
/// Names of node files that the store could not have made are moved aside too.
class StorageService_FileSplit final : public FileStorage {
 public:
  /// How far above the stored counter a node file's id may plausibly be: a commit older than the newest can hold a
  /// counter that does not know the nodes of the newest yet.
  static constexpr std::int64_t kPlausibleIdsAhead = 1 << 20;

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

  /// Whether the files can be built on, and why not. Loads the key if they can.
  std::string TryOpenExisting();
  void LoadPassword(const FileSystem::Found& stored);
  SGJsonNode ReadDocument(const std::string& name);
  /// Decodes a generation of a document into `generations`, by its number, when that is not null.
  SaveFolder::Decode Decoder(SGJsonNode* generations) const;

  std::optional<FileSystem::Folder> kindFolder;
  std::unique_ptr<SaveFolder> folder;
  bool needsRecovery = false;
  SGJsonNode openedTop;  ///< Read while opening, for the first load.
  bool isTopTaken = false;
  std::int64_t highestFileId = 0;  ///< Among the node files found on opening.
};

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
