#include "savegame/storage/file_split.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/invariant.h"
#include "base/log.h"
#include "savegame/save_game.h"
#include "savegame/tree/document.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {
namespace {

using namespace Security::SGAesEncrypt;

// Runs `read`, and logs what it throws about damaged content. A file that cannot be opened is not damaged.
template <class Read>
bool IsIntact(Read read) {
  try {
    read();
    return true;
  } catch (const CryptographicError&) {
    Log::Exception();
  } catch (const FormatError&) {
    Log::Exception();
  }
  return false;
}

bool IsNodeFile(std::string_view name) { return name.starts_with("n.") && name.ends_with(".dat"); }

std::int64_t NodeIdSeqOf(const SGJsonNode& document) {
  return document.IsAbsent() ? 0 : document.GetValueOrDefault(KeyDefine::kNodeIdSequence, {}).ToLong();
}

}  // namespace

std::filesystem::path StorageService_FileSplit::DataFolder() const { return SaveGame::PersistentDataPath(); }

std::filesystem::path StorageService_FileSplit::GetFilePath_Node(std::int64_t nodeId) const {
  return folder / fmt::format("n.{}.dat", nodeId);
}

void StorageService_FileSplit::OpenFiles() {
  if (TryOpenExisting()) return;
  const std::filesystem::path aside = FreeAsideFolder();
  files.Rename(folder, aside);
  Log::Warning("The unreadable save was moved to {}", aside.string());
  LoadKey();
}

bool StorageService_FileSplit::TryOpenExisting() {
  const std::vector<std::string> names = files.List(folder);
  const bool hasNodes = std::ranges::any_of(names, IsNodeFile);
  const bool hasDocuments = hasNodes || std::ranges::count(names, kDbFileName) > 0;
  if (hasDocuments && Invariant::Trim(files.Read(folder / kDbPassFileName).value_or("")).empty()) return false;

  if (!IsIntact([this] { LoadKey(); })) {
    Log::Error("Get DB Pass Error -> Delete database and re-create");
    return false;
  }

  SGJsonNode top;
  if (!IsIntact([&] { top = ReadDocument(folder / kDbFileName); })) return false;
  storedNodeIdSeq = NodeIdSeqOf(top);
  // An empty top level would hand out the ids of the existing files again.
  return !hasNodes || (!top.IsAbsent() && top.Count() > 0);
}

std::filesystem::path StorageService_FileSplit::FreeAsideFolder() {
  const std::vector<std::string> taken = files.List(folder.parent_path());
  for (int number = 1;; ++number) {
    const std::string name = fmt::format("damaged-{}.{}", number, folder.filename().string());
    if (std::ranges::count(taken, name) == 0) return folder.parent_path() / name;
  }
}

SGJsonNode StorageService_FileSplit::LoadDatabaseDataJson(Database& served) {
  const auto lock = served.Lock();
  return ReadDocument(folder / kDbFileName);
}

SGJsonNode StorageService_FileSplit::LoadNodeDataJson(SGNode& node) {
  const auto lock = node.Lock();
  if (!node.HasNodeId()) throw Error("Không thể load dataJson cho node không có nodeId");
  return LoadNodeDataJsonNoLock(node.NodeId());
}

SGJsonNode StorageService_FileSplit::LoadNodeDataJsonNoLock(std::int64_t nodeId) {
  SGJsonNode document = "";
  if (!IsIntact([&] { document = ReadDocument(GetFilePath_Node(nodeId)); })) {
    const std::scoped_lock lock(damageMutex);
    damagedNodes.insert(nodeId);
  }
  return document;
}

SGJsonNode StorageService_FileSplit::ReadDocument(const std::filesystem::path& file) {
  const auto cipher = files.Read(file);
  if (!cipher) return {};
  SGJsonNode document = SGJson::Parse(DecryptBytesToString(AsBytes(*cipher), key));
  CheckDocument(document);
  return document;
}

void StorageService_FileSplit::Write(Backlog& documents) {
  if (!documents.database.IsAbsent()) {
    const std::int64_t nodeIdSeq = NodeIdSeqOf(documents.database);
    if (TryStore(folder / kDbFileName, documents.database, Core::SGConstant::kDefaultNodeId)) {
      storedNodeIdSeq = nodeIdSeq;
      documents.database = {};
    }
    // No file may name an id before the counter that handed it out is safe.
    if (nodeIdSeq > storedNodeIdSeq) return;
  }

  const auto store = [this](const auto& node) {
    return TryStore(GetFilePath_Node(node.first), node.second, node.first);
  };
  const auto isDeleted = [](const auto& node) { return node.second.IsAbsent(); };
  std::erase_if(documents.nodes, [&](const auto& node) { return !isDeleted(node) && store(node); });
  // A deleted node's file stays for as long as a container on the disk may still name it.
  if (documents.database.IsAbsent() && std::ranges::all_of(documents.nodes, isDeleted))
    std::erase_if(documents.nodes, store);
}

bool StorageService_FileSplit::TryStore(const std::filesystem::path& file, const SGJsonNode& document,
                                        std::int64_t nodeId) {
  try {
    CopyAsideIfDamaged(nodeId);
    if (document.IsAbsent()) {
      files.Remove(file);
    } else {
      files.Replace(file, AsText(EncryptStringToBytes(document.ToString(), key)));
    }
    failingFiles.erase(file);
    return true;
  } catch (const Error&) {
    if (failingFiles.insert(file).second) Log::Exception();
    return false;
  }
}

void StorageService_FileSplit::CopyAsideIfDamaged(std::int64_t nodeId) {
  std::unique_lock lock(damageMutex);
  if (!damagedNodes.contains(nodeId)) return;
  lock.unlock();

  if (copiesFolder.empty()) copiesFolder = FreeAsideFolder();
  files.CreateFolder(copiesFolder);
  for (const std::filesystem::path& file : {folder / kDbPassFileName, GetFilePath_Node(nodeId)}) {
    if (const auto content = files.Read(file)) files.Replace(copiesFolder / file.filename(), *content);
  }
  Log::Warning("The unreadable save file of node {} was copied to {}", nodeId, copiesFolder.string());

  lock.lock();
  damagedNodes.erase(nodeId);
}

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
