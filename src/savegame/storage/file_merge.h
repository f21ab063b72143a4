#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "savegame/storage/file_storage.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {

/// Keeps a whole database in "db.dat", as the entries "db" and "n.<id>". The file is read once and rewritten whole.
/// Nothing is recovered: a damaged file makes opening fail, and a failed immediate save throws.
class SingleFileStorage : public FileStorage {
 public:
  SGJsonNode LoadDatabaseDataJson(Database& served) final;
  SGJsonNode LoadNodeDataJson(SGNode& node) final;

 protected:
  enum class Coding { Plain, Base64, Encrypted };
  enum class Layout { JsonObject, CommaList };

  /// How a document becomes an entry, the entries one text, and that text the file.
  struct Encoding {
    Coding entry;
    Layout layout;
    Coding file;
  };

  /// Looks every 16 ms, and writes a change in the very next cycle.
  static constexpr WriterTiming kEagerTiming{
      .checkPerMillisecond = 16, .quietAfter = 15, .maxMillisecondIgnoreSave = 159};

  SingleFileStorage(std::string_view kind, Encoding encoding, WriterTiming timing, FileSystem& files)
      : FileStorage(kind, timing, files), encoding(encoding) {}

 private:
  std::filesystem::path DataFolder() const final;
  void OpenFiles() final;
  void Write(Backlog& documents) final;

  /// Each puts what changed into the entries. The caller holds `contentMutex`.
  void UpdateDatabaseToDisk(const Backlog& documents);
  void UpdateNodeToDisk(const Backlog& documents);
  /// The whole file's text, decoded; empty when there is no file.
  std::string File_ReadAllText();
  void File_WriteAllText(std::string_view text);

  SGJsonNode LoadEntry(std::string_view name);
  std::string Encode(Coding coding, std::string_view text) const;
  std::string Decode(Coding coding, std::string_view text) const;

  const Encoding encoding;
  std::mutex contentMutex;
  SGJsonNode dictFileContent = SGJsonObject();  ///< The encoded entries.
};

class StorageService_FileMerge final : public SingleFileStorage {
 public:
  explicit StorageService_FileMerge(FileSystem& files = FileSystem::Real())
      : SingleFileStorage("FileMerge", {Coding::Plain, Layout::JsonObject, Coding::Encrypted}, {}, files) {}

  bool HasRunningProcess() const override { return IsWriterFlushing(); }
};

class StorageService_FileMerge2 final : public SingleFileStorage {
 public:
  explicit StorageService_FileMerge2(FileSystem& files = FileSystem::Real())
      : SingleFileStorage("FileMerge2", {Coding::Encrypted, Layout::CommaList, Coding::Plain}, kEagerTiming, files) {}
};

class StorageService_FileMerge3 final : public SingleFileStorage {
 public:
  explicit StorageService_FileMerge3(FileSystem& files = FileSystem::Real())
      : SingleFileStorage("FileMerge3", {Coding::Base64, Layout::CommaList, Coding::Encrypted}, kEagerTiming, files) {}
};

class StorageService_FileMerge4 final : public SingleFileStorage {
 public:
  explicit StorageService_FileMerge4(FileSystem& files = FileSystem::Real())
      : SingleFileStorage("FileMerge4", {Coding::Encrypted, Layout::JsonObject, Coding::Plain}, kEagerTiming, files) {}
};

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
