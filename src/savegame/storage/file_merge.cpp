/*
 * Keeps a whole database in a single file, as a dictionary with one entry for the database
 * document and one for each node. OpenFiles reads the file into memory, loads are then answered
 * from there, and Write merges the changed documents in and replaces the file as a whole. Two
 * codings apply in turn: encoding.entry to each document, then encoding.file to the joined text.
 * The mutex guards the dictionary between loads and writes; OpenFiles fills it without the lock,
 * so it must finish before they start.
 */
#include "savegame/storage/file_merge.h"

#include <vector>

#include "engine/host/application.h"
#include "savegame/json/sg_json_range.h"
#include "savegame/security/base64.h"
#include "savegame/tree/database.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {
namespace {

constexpr std::string_view kDbFileNameNoExtension = "db";

std::string NodeEntry(std::int64_t nodeId) { return "n." + std::to_string(nodeId); }

// Names and values alternate: "db,QQ==,n.5,Qg==" gives two entries. Nothing is escaped, so no name
// or value may contain a comma; Base64 has none. Empty text would count as one piece and throw,
// which is why OpenFiles returns before calling this.
SGJsonNode ParseTextToDictionary(std::string_view text) {
  std::vector<std::string> pieces(1);
  for (const char letter : text) {
    if (letter == ',') {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  if (pieces.size() % 2 != 0) throw FormatError("Số lượng phần tử không chẵn -> check lại");

  SGJsonObject entries;
  for (size_t index = 0; index < pieces.size(); index += 2) {
    if (entries.HasKey(pieces[index])) throw ArgumentError("The save file has this entry twice: " + pieces[index]);
    entries.Set(pieces[index], pieces[index + 1]);
  }
  return entries;
}

std::string ContentToBase64(std::string_view text) { return Security::Base64::Encode(text); }

std::string Base64ToContent(std::string_view base64) { return Security::Base64::Decode(base64); }

std::string ParseDictToString(const SGJsonNode& entries) {
  std::string text;
  // After the first entry the text holds at least a comma, so the emptiness test leaves out the
  // separator only once.
  for (const auto& [name, entry] : entries.Entries()) text += (text.empty() ? "" : ",") + name + "," + entry.Value();
  return text;
}

}  // namespace

std::filesystem::path SingleFileStorage::DataFolder() const { return Application::DataFolder(); }

void SingleFileStorage::OpenFiles() {
  files.CreateFolder(rootFolderPath);
  // Must come before the read, since decoding an encrypted file needs the key.
  LoadKey();
  const std::string text = File_ReadAllText();
  if (text.empty()) return;
  dictFileContent = encoding.layout == Layout::CommaList ? ParseTextToDictionary(text) : SGJson::Parse(text);
  if (!dictFileContent.IsObject()) throw FormatError("The save file holds no entries");
}

SGJsonNode SingleFileStorage::LoadDatabaseDataJson(Database&) { return LoadEntry(kDbFileNameNoExtension); }

SGJsonNode SingleFileStorage::LoadNodeDataJson(SGNode& node) {
  if (!node.HasNodeId()) throw Error("Không thể load datajson cho node không có nodeId");
  return LoadEntry(NodeEntry(node.NodeId()));
}

SGJsonNode SingleFileStorage::LoadEntry(std::string_view name) {
  const std::scoped_lock lock(contentMutex);
  // A missing entry gives a default node instead of an error.
  return dictFileContent.HasKey(name) ? SGJson::Parse(Decode(encoding.entry, dictFileContent[name].Value()))
                                      : SGJsonNode();
}

void SingleFileStorage::Write(Backlog& documents) {
  std::unique_lock lock(contentMutex);
  UpdateDatabaseToDisk(documents);
  UpdateNodeToDisk(documents);
  const std::string text =
      encoding.layout == Layout::CommaList ? ParseDictToString(dictFileContent) : dictFileContent.ToString();
  // The text is a complete snapshot by now, so loads need not wait for the encoding and the disk.
  lock.unlock();

  File_WriteAllText(text);
  // Cleared only after the file was replaced. If that throws, the backlog is kept, and the next
  // Write can set the same entries again.
  documents = {};
}

void SingleFileStorage::UpdateDatabaseToDisk(const Backlog& documents) {
  // Here an absent document means that there is nothing to write, whereas for a node it means that
  // its entry goes.
  if (documents.database.IsAbsent()) return;
  dictFileContent.Set(kDbFileNameNoExtension, Encode(encoding.entry, documents.database.ToString()));
}

void SingleFileStorage::UpdateNodeToDisk(const Backlog& documents) {
  for (auto node = documents.nodes.rbegin(); node != documents.nodes.rend(); ++node) {
    const auto& [id, document] = *node;
    if (document.IsAbsent()) {
      dictFileContent.Remove(NodeEntry(id));
    } else {
      dictFileContent.Set(NodeEntry(id), Encode(encoding.entry, document.ToString()));
    }
  }
}

std::string SingleFileStorage::File_ReadAllText() {
  // A file that does not exist reads as empty text, which stays empty under each coding, so
  // OpenFiles starts with no entries.
  return Decode(encoding.file, files.Read(filePath_Database).value_or(""));
}

void SingleFileStorage::File_WriteAllText(std::string_view text) {
  files.Replace(filePath_Database, Encode(encoding.file, text));
}

std::string SingleFileStorage::Encode(Coding coding, std::string_view text) const {
  // The ciphertext comes back as Base64, so an encrypted entry also fits into a comma list. Decode
  // has to undo exactly what is chosen here.
  if (coding == Coding::Encrypted) return Security::SGAesEncrypt::EncryptString(text, dbPassBytes);
  return coding == Coding::Base64 ? ContentToBase64(text) : std::string(text);
}

std::string SingleFileStorage::Decode(Coding coding, std::string_view text) const {
  if (coding == Coding::Encrypted) return Security::SGAesEncrypt::DecryptString(text, dbPassBytes);
  return coding == Coding::Base64 ? Base64ToContent(text) : std::string(text);
}

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
