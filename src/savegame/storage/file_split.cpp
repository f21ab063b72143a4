/*
 * Maps the database's top level and its nodes to encrypted files, and on opening decides whether
 * an existing folder can be built on. Opening recovers the folder first, then sorts names, loads
 * the password, settles the generations and reads the top level, in that order because each step
 * relies on the one before. A non-empty reason from that check sends the whole folder aside and
 * starts a fresh password. Loads and flushes then share the key, and the highest node id found on
 * opening keeps the id counter from falling behind the files.
 */
#include "savegame/storage/file_split.h"

#include <algorithm>
#include <cerrno>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "base/invariant.h"
#include "base/log.h"
#include "base/utf.h"
#include "savegame/json/exact_long.h"
#include "savegame/save_game.h"
#include "savegame/security/sg_pass_manager.h"
#include "savegame/tree/document.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {
namespace {

using namespace Security::SGAesEncrypt;
using Found = FileSystem::Found;

constexpr std::string_view kNodePrefix = "n.";
constexpr std::string_view kNodeSuffix = ".dat";

std::string NodeFileName(std::int64_t nodeId) { return fmt::format("n.{}.dat", nodeId); }

// The length check rejects "n..dat", whose six characters are all prefix and suffix, so something
// always stands between them.
bool LooksLikeNodeFile(std::string_view name) {
  return name.starts_with(kNodePrefix) && name.ends_with(kNodeSuffix) &&
         name.size() > kNodePrefix.size() + kNodeSuffix.size();
}

// The id of a name that the store makes for a node, in its one spelling; nothing for any other name.
std::optional<std::int64_t> NodeIdOfFile(std::string_view name) {
  if (!LooksLikeNodeFile(name)) return std::nullopt;
  const std::string_view digits =
      name.substr(kNodePrefix.size(), name.size() - kNodePrefix.size() - kNodeSuffix.size());
  // A leading zero is refused because "n.007.dat" would be a second spelling of id 7. Twenty
  // digits can never fit in 64 bits.
  if (digits.empty() || digits.size() > 19 || digits[0] < '1' || digits[0] > '9' ||
      !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  // Nineteen digits can still be too large, such as 9999999999999999999, so the parse has the last
  // word.
  const auto id = Invariant::ParseLong(digits);
  if (!id || *id <= 0) return std::nullopt;
  return id;
}

std::int64_t NodeIdSeqOf(const SGJsonNode& document) {
  return document.IsAbsent() ? 0 : document.GetValueOrDefault(KeyDefine::kNodeIdSequence, {}).ToLong();
}

}  // namespace

std::filesystem::path StorageService_FileSplit::DataFolder() const { return SaveGame::PersistentDataPath(); }

std::filesystem::path StorageService_FileSplit::GetFilePath_Node(std::int64_t nodeId) const {
  return rootFolderPath / NodeFileName(nodeId);
}

void StorageService_FileSplit::OpenFiles() {
  {
    const FileSystem::Folder data = files.OpenFolder(DataFolder());
    const FileSystem::Folder saves = SaveFolder::OpenOrMoveAside(files, data, "SaveGame");
    // For the database id "abc" the path ends in "FileSplit/db.abc": the parent's name gives the
    // kind folder, the last part the database's own. The kind folder outlives this block because
    // the `SaveFolder` is built on it.
    kindFolder = SaveFolder::OpenOrMoveAside(files, saves, rootFolderPath.parent_path().filename().string());
  }
  folder = std::make_unique<SaveFolder>(files, *kindFolder, rootFolderPath.filename().string());
  folder->Recover();
  if (const std::string why = TryOpenExisting(); !why.empty()) {
    // The failed attempt may already have set the highest id and the top level. Both are reset so
    // that nothing from the folder moved aside leaks into the new database.
    folder->MoveAllAside(why);
    highestFileId = 0;
    openedTop = {};
    LoadPassword({});
  }
}

std::string StorageService_FileSplit::TryOpenExisting() {
  const std::vector<std::string> names = folder->List();
  std::map<std::int64_t, std::string> nodeFiles;
  for (const std::string& name : names) {
    // A node of which only the previous generation is left still counts, under the same id.
    const std::string base = name.ends_with(SaveFolder::kPreviousSuffix)
                                 ? name.substr(0, name.size() - SaveFolder::kPreviousSuffix.size())
                                 : name;
    if (!LooksLikeNodeFile(base)) continue;
    if (const auto id = NodeIdOfFile(base)) {
      nodeFiles.emplace(*id, name);
    } else {
      Log::Guard([&] { folder->MoveAsideLater(name, "is not a name that the store makes"); });
    }
  }
  folder->SyncAside();
  // The prefix also matches the previous generation of "db.dat", so either one is enough to need
  // the old password.
  const bool hasDocuments = !nodeFiles.empty() || std::ranges::any_of(names, [](const std::string& name) {
    return name.starts_with(kDbFileName);
  });

  Found password;
  try {
    // Tries a candidate password without storing anything: the callback is empty, unlike the one
    // in `LoadPassword`.
    password = folder->ReadPassword([&](const std::string& content) {
      Security::SgPassManager::GetOrCreateDbPass(content, database->DatabaseId(), [](const std::string&) {});
    });
  } catch (const IoError&) {
    Log::Exception();
    return "has a password file that cannot be read";
  }
  if (password.kind != Found::Kind::File && password.kind != Found::Kind::Missing) {
    return "has a password file that is no plain file";
  }
  // A missing password is fine for a folder without documents, where a new one is made. With
  // documents, a new key could not decrypt them.
  if (hasDocuments && Invariant::Trim(password.content).empty()) return "has lost its password";
  // Damage is said once, in the line that names the folder and where it went.
  try {
    LoadPassword(password);
  } catch (const CryptographicError& error) {
    Log::Error("Get DB Pass Error -> Delete database and re-create");
    return fmt::format("has a password that cannot be read ({})", error.what());
  } catch (const FormatError& error) {
    Log::Error("Get DB Pass Error -> Delete database and re-create");
    return fmt::format("has a password that cannot be read ({})", error.what());
  }

  // Needs the key loaded above, since the decoder decrypts with it. Null means that documents are
  // only checked, not kept.
  folder->Settle(Decoder(nullptr));
  openedTop = ReadDocument(std::string(kDbFileName));
  const std::int64_t storedSeq = NodeIdSeqOf(openedTop);
  std::int64_t ceiling = storedSeq;
  // With a stored counter of 100 the ceiling is 1048676, and "n.1048677.dat" goes aside. The test
  // before the addition prevents overflow near the largest id. Ids moved aside don't count towards
  // `highestFileId`, or one stray name would push the counter up to it.
  if (ceiling <= std::numeric_limits<std::int64_t>::max() - kPlausibleIdsAhead) ceiling += kPlausibleIdsAhead;
  highestFileId = 0;
  for (const auto& [id, name] : nodeFiles) {
    if (id > ceiling) {
      Log::Guard([&] { folder->MoveAsideLater(name, "names an id far beyond any that the store has handed out"); });
    } else {
      highestFileId = std::max(highestFileId, id);
    }
  }
  folder->SyncAside();
  // Without a top level, nothing leads to the nodes' files any more.
  if (highestFileId > 0 && (openedTop.IsAbsent() || openedTop.Count() == 0)) return "has lost its top level";
  return "";
}

void StorageService_FileSplit::LoadPassword(const Found& stored) {
  const auto content = stored.kind == Found::Kind::File ? std::optional(stored.content) : std::nullopt;
  dbPassBytes = GetKeyBytes(Security::SgPassManager::GetOrCreateDbPass(
      content, database->DatabaseId(), [&](const std::string& encrypted) { folder->StorePassword(encrypted); }));
}

SGJsonNode StorageService_FileSplit::LoadDatabaseDataJson(Database& served) {
  const auto lock = served.Lock();
  // The first load takes what opening has already decoded; later ones read the file again.
  SGJsonNode document = std::exchange(isTopTaken, true) ? ReadDocument(std::string(kDbFileName)) : openedTop;
  // A counter that is garbled, or older than the files, would have new nodes overwrite them.
  if (!document.IsAbsent() && NodeIdSeqOf(document) < highestFileId) {
    // If "db.dat" says 40 while "n.42.dat" exists, the counter becomes 42.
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
  SGJsonNode document = ReadDocument(NodeFileName(nodeId));
  // A node whose file is lost starts empty, as one that has not been written yet.
  return document.IsAbsent() ? SGJsonNode("") : document;
}

SaveFolder::Decode StorageService_FileSplit::Decoder(SGJsonNode* generations) const {
  return [this, generations](const std::string& cipher, int generation, bool& intact) {
    const Bytes plain = DecryptBytes(AsBytes(cipher), dbPassBytes);
    std::string text = Utf::Repair(AsText(plain));
    // The cipher checks only its last block. Damage elsewhere gives random bytes, which are hardly ever UTF-8.
    if (text != AsText(plain)) intact = false;
    SGJsonNode document = SGJson::Parse(text);
    CheckDocument(document);
    // Stored only after parsing and checking, so a generation that throws leaves its slot absent.
    if (generations) generations[generation] = std::move(document);
  };
}

SGJsonNode StorageService_FileSplit::ReadDocument(const std::string& name) {
  SGJsonNode generations[3];
  const int used = folder->Load(name, Decoder(generations));
  return generations[used];
}

void StorageService_FileSplit::Write(Backlog& documents) {
  if (needsRecovery) {
    folder->Recover();
    needsRecovery = false;
  }
  std::vector<SaveFolder::Change> changes;
  if (!documents.database.IsAbsent()) {
    changes.push_back({std::string(kDbFileName),
                       std::string(AsText(EncryptStringToBytes(documents.database.ToString(), dbPassBytes)))});
  }
  for (const auto& [id, document] : documents.nodes) {
    // An absent document stands for a deleted node and becomes a change without content.
    changes.push_back({NodeFileName(id), document.IsAbsent() ? std::nullopt
                                                             : std::optional(std::string(AsText(EncryptStringToBytes(
                                                                   document.ToString(), dbPassBytes))))});
  }
  // Set before the commit, so that a throw leaves it set and the next write recovers the folder
  // first. `documents` is likewise emptied only after success; until then `WriteBacklog` puts them
  // back into the backlog.
  needsRecovery = true;
  folder->Commit(changes);
  needsRecovery = false;
  documents = {};
}

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
