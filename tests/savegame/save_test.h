#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "base/file_system.h"
#include "core/install.h"
#include "savegame/install.h"
#include "savegame/save_game.h"
#include "savegame/security/sg_pass_manager.h"
#include "savegame/storage/file_split.h"
#include "support/engine_test.h"

namespace rq::Norvo::SaveGameSystem {

/// The real files, with a hook that may throw, wait, end the process or take notes before each operation.
struct WatchedFiles final : FileSystem {
  static std::string_view NameOf(Operation operation) {
    static constexpr std::string_view kNames[] = {"open",   "read",  "create",  "write", "sync", "rename",
                                                  "remove", "mkdir", "syncdir", "list",  "link"};
    return kNames[static_cast<int>(operation)];
  }

  std::function<void(std::string_view operation, const Path& path)> hook = [](auto, auto) {};

 protected:
  void Before(Operation operation, const Path& path) override { hook(NameOf(operation), path); }
};

class SaveTest : public EngineTest {
 protected:
  using Split = StorageServices::StorageService_FileSplit;

  static void Install() {
    InstallCore();
    InstallSaveGame();
  }

  /// A database whose background writer runs.
  template <class Storage = Split>
  static std::unique_ptr<Database> OpenWithWriter(const std::string& id = "0", FileSystem& disk = FileSystem::Real()) {
    auto database = std::make_unique<Database>(id, std::make_unique<Storage>(disk));
    database->OpenDatabase();
    return database;
  }

  /// A database that is written only when the test saves or closes it.
  template <class Storage = Split>
  static std::unique_ptr<Database> Open(const std::string& id = "0", FileSystem& disk = FileSystem::Real()) {
    auto database = OpenWithWriter<Storage>(id, disk);
    static_cast<Storage&>(database->StorageService()).StopThreadUpdateToDisk();
    return database;
  }

  std::filesystem::path Folder(const std::string& name = "FileSplit/db.0") const {
    return dataFolder.Path() / "SaveGame" / name;
  }

  static std::string Read(const std::filesystem::path& file) { return FileSystem::Real().Read(file).value(); }
  static std::vector<std::string> List(const std::filesystem::path& folder) { return FileSystem::Real().List(folder); }
  static std::string Password(const std::filesystem::path& folder, std::string_view id = "0") {
    return Security::SgPassManager::GetOrCreateDbPassInFile(folder / "dbp.dat", id);
  }
  /// The text of one of the default database's documents.
  std::string Stored(const std::string& name) const {
    using namespace Security::SGAesEncrypt;
    return DecryptBytesToString(AsBytes(Read(Folder() / name)), Password(Folder()));
  }

  /// Steps frames, in real time, until another thread has made the condition hold.
  [[nodiscard]] bool Eventually(const std::function<bool()>& condition) {
    for (int tries = 0; tries < 30'000 && !condition(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      Step();
    }
    return condition();
  }
};

}  // namespace rq::Norvo::SaveGameSystem
