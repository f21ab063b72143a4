/*
 * Keeps the process-wide register of databases and decides which one a caller gets. `OpenDatabase`
 * creates them, `Login` adds a lookup by id on top, and `Default` and `Shared` open theirs on
 * demand. All of it lives in one `State` behind `Facade`, without a lock. Logging out closes a
 * database and drops the pointers to it, but the object remains in `opened`.
 */
#include "savegame/save_game.h"

#include <map>
#include <vector>

#include "base/immortal.h"
#include "base/invariant.h"
#include "base/log.h"
#include "engine/host/application.h"
#include "engine/host/device_id.h"
#include "savegame/storage/file_split.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

struct State {
  std::filesystem::path persistentDataPathInternal;
  std::string deviceUniqueIdentifierInternal;
  // The sole owner. Nothing is removed from it, which keeps the raw pointers below and the
  // references given to callers valid.
  std::vector<std::unique_ptr<Database>> opened;
  std::map<std::string, Database*, std::less<>> dictDatabase;
  Database* defaultDatabase = nullptr;
  Database* sharedDatabase = nullptr;
};

State& Facade() { return Immortal<State>(); }

void Unregister(const Database& database) {
  // Without this, `Default` would go on returning a database that has been logged out.
  if (Facade().defaultDatabase == &database) Facade().defaultDatabase = nullptr;
  Facade().dictDatabase.erase(database.DatabaseId());
}

}  // namespace

void SaveGame::InitializeOnLoad() {
  Facade().persistentDataPathInternal = Application::DataFolder();
  Facade().deviceUniqueIdentifierInternal = DeviceId();
}

void SaveGame::CloseAll() {
  // The closed databases stay registered; `Login` recognises them by `IsDatabaseClosed` and opens
  // new ones.
  for (const auto& database : Facade().opened) Log::Guard([&] { database->CloseDatabase(); });
}

const std::filesystem::path& SaveGame::PersistentDataPath() { return Facade().persistentDataPathInternal; }

const std::string& SaveGame::DeviceUniqueIdentifier() { return Facade().deviceUniqueIdentifierInternal; }

Database& SaveGame::Default() {
  Database* database = Facade().defaultDatabase;
  return database ? *database : Login();
}

Database& SaveGame::Shared() {
  // This object is not entered in `dictDatabase`, so `IsLoggedIn` and `Logout` do not see it.
  if (!Facade().sharedDatabase) Facade().sharedDatabase = &OpenDatabase(kSharedDatabaseId);
  return *Facade().sharedDatabase;
}

Database& SaveGame::OpenDatabase(std::string_view databaseId) {
  auto database = std::make_unique<Database>(std::string(databaseId), StorageServiceProvider::Generate());
  // Opened before it joins the list: if this throws, the object is freed and the register has not
  // changed.
  database->OpenDatabase();
  return *Facade().opened.emplace_back(std::move(database));
}

Database& SaveGame::Login(std::string_view databaseId) {
  // `Login("Slot1")` registers `slot1`, so a later `Logout` has to be given `slot1`.
  const std::string id = Invariant::ToLower(databaseId);
  if (Database* known = GetDatabaseLoggedIn(id)) {
    if (!known->IsDatabaseClosed()) {
      Log::Info("<color=green>Đã login trước đó rồi</color>");
      return *known;
    }
    // Comes before the reopening, so that a failure there leaves no registration of the closed
    // database. This may also clear the default, which this overload does not set again.
    Unregister(*known);
  }
  Database& database = OpenDatabase(id);
  Facade().dictDatabase[id] = &database;
  Log::Info("<color=green>Login thành công: {}</color>", id);
  return database;
}

Database& SaveGame::Login() {
  Database& database = Login(kDefaultDatabaseId);
  Facade().defaultDatabase = &database;
  return database;
}

void SaveGame::Logout(std::string_view databaseId) {
  Database* database = GetDatabaseLoggedIn(databaseId);
  if (!database) return Log::Info("Database chưa login nên không cần logout: {}", databaseId);
  database->CloseDatabase();
  Unregister(*database);
  Log::Info("<color=green>Logout thành công: {}</color>", databaseId);
}

Database* SaveGame::GetDatabaseLoggedIn(std::string_view databaseId) {
  const auto found = Facade().dictDatabase.find(databaseId);
  return found == Facade().dictDatabase.end() ? nullptr : found->second;
}

void SaveGame::SetDefaultDatabase(std::string_view databaseId) {
  Database* database = GetDatabaseLoggedIn(databaseId);
  // An unknown id leaves the earlier default in place.
  if (!database) return Log::Error("Chưa login database với id này nên không thể set làm default: {}", databaseId);
  Facade().defaultDatabase = database;
}

std::unique_ptr<StorageService> StorageServiceProvider::Generate() {
  return std::make_unique<StorageServices::StorageService_FileSplit>();
}

}  // namespace rq::Norvo::SaveGameSystem
