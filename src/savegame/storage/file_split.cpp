#include "savegame/storage/file_split.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/invariant.h"
#include "base/log.h"
#include "base/utf.h"
#include "savegame/json/exact_long.h"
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

// 0 for any other file than a node's.
std::int64_t NodeIdOfFile(const std::filesystem::path& name) {
  const std::string stem = name.stem();
  return stem.starts_with("n.") && name.extension() == ".dat" ? Invariant::ParseLong(stem.substr(2)).value_or(0) : 0;
}

std::int64_t NodeIdSeqOf(const SGJsonNode& document) {
  return document.IsAbsent() ? 0 : document.GetValueOrDefault(KeyDefine::kNodeIdSequence, {}).ToLong();
}

}  // namespace

std::filesystem::path StorageService_FileSplit::DataFolder() const { return SaveGame::PersistentDataPath(); }

std::filesystem::path StorageService_FileSplit::GetFilePath_Node(std::int64_t nodeId) const {
  return rootFolderPath / fmt::format("n.{}.dat", nodeId);
}

void StorageService_FileSplit::OpenFiles() {
  if (TryOpenExisting()) return;
  quarantine.MoveAside(rootFolderPath);
  highestFileId = 0;
  LoadKey();
}

bool StorageService_FileSplit::TryOpenExisting() {
  const std::vector<std::string> names = files.List(rootFolderPath);
  for (const std::string& name : names) highestFileId = std::max(highestFileId, NodeIdOfFile(name));
  const bool hasNodes = highestFileId > 0;
  const bool hasDocuments = hasNodes || std::ranges::count(names, kDbFileName) > 0;
  if (hasDocuments && Invariant::Trim(files.Read(filePath_DatabasePass).value_or("")).empty()) return false;

  if (!IsIntact([this] { LoadKey(); })) {
    Log::Error("Get DB Pass Error -> Delete database and re-create");
    return false;
  }

  SGJsonNode top;
  if (!IsIntact([&] { top = ReadDocument(filePath_Database); })) return false;
  storedNodeIdSeq = NodeIdSeqOf(top);
  // Without a top level, nothing leads to the nodes' files any more.
  return !hasNodes || (!top.IsAbsent() && top.Count() > 0);
}

SGJsonNode StorageService_FileSplit::LoadDatabaseDataJson(Database& served) {
  const auto lock = served.Lock();
  SGJsonNode document = ReadDocument(filePath_Database);
  // A counter that is garbled, or older than the files, would have new nodes overwrite them.
  if (!document.IsAbsent() && NodeIdSeqOf(document) < highestFileId) {
    document.Set(KeyDefine::kNodeIdSequence, ExactLong(highestFileId));
  }
  return document;
}

SGJsonNode StorageService_FileSplit::LoadNodeDataJson(SGNode& node) {
  const auto lock = node.Lock();
  if (!node.HasNodeId()) throw Error("Không thể load dataJson cho node không có nodeId");
  return LoadNodeDataJsonNoLock(node.NodeId());
}

SGJsonNode StorageService_FileSplit::LoadNodeDataJsonNoLock(std::int64_t nodeId) {
  const std::filesystem::path file = GetFilePath_Node(nodeId);
  SGJsonNode document = "";
  if (!IsIntact([&] { document = ReadDocument(file); })) quarantine.Note(file);
  return document;
}

SGJsonNode StorageService_FileSplit::ReadDocument(const std::filesystem::path& file) {
  const auto text = File_ReadAllText(file);
  if (!text) return {};
  SGJsonNode document = SGJson::Parse(*text);
  CheckDocument(document);
  return document;
}

std::optional<std::string> StorageService_FileSplit::File_ReadAllText(const std::filesystem::path& file) {
  auto cipher = files.Read(file);
  if (!cipher || cipher->empty()) return cipher;
  const Bytes plain = DecryptBytes(AsBytes(*cipher), dbPassBytes);
  std::string text = Utf::Repair(AsText(plain));
  // The cipher checks only its last block. Damage elsewhere gives random bytes, which are hardly ever UTF-8.
  if (text != AsText(plain)) quarantine.Note(file);
  return text;
}

void StorageService_FileSplit::File_WriteAllText(const std::filesystem::path& file, std::string_view text) {
  files.Replace(file, AsText(EncryptStringToBytes(text, dbPassBytes)));
}

void StorageService_FileSplit::Write(Backlog& documents) {
  // No file may name an id before the counter that handed it out is safe.
  if (UpdateDatabaseToDisk(documents)) UpdateNodeToDisk(documents);
}

bool StorageService_FileSplit::UpdateDatabaseToDisk(Backlog& documents) {
  if (documents.database.IsAbsent()) return true;
  const std::int64_t nodeIdSeq = NodeIdSeqOf(documents.database);
  if (TryStore(filePath_Database, documents.database)) {
    storedNodeIdSeq = nodeIdSeq;
    documents.database = {};
  }
  return nodeIdSeq <= storedNodeIdSeq;
}

void StorageService_FileSplit::UpdateNodeToDisk(Backlog& documents) {
  const auto store = [this](const auto& node) { return TryStore(GetFilePath_Node(node.first), node.second); };
  const auto isDeleted = [](const auto& node) { return node.second.IsAbsent(); };
  std::erase_if(documents.nodes, [&](const auto& node) { return !isDeleted(node) && store(node); });
  // A deleted node's file stays for as long as a container on the disk may still name it.
  if (documents.database.IsAbsent() && std::ranges::all_of(documents.nodes, isDeleted)) {
    std::erase_if(documents.nodes, store);
  }
}

bool StorageService_FileSplit::TryStore(const std::filesystem::path& file, const SGJsonNode& document) {
  try {
    quarantine.CopyAsideIfNoted(file, filePath_DatabasePass);
    if (document.IsAbsent()) {
      files.Remove(file);
    } else {
      File_WriteAllText(file, document.ToString());
    }
    failingFiles.erase(file);
    return true;
  } catch (const Error&) {
    if (failingFiles.insert(file).second) Log::Exception();
    return false;
  }
}

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
