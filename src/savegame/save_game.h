#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "savegame/tree/database.h"

namespace rq::Norvo::SaveGameSystem {

/// The entry to the save store, for the main thread: `SaveGame::Default()["setting"]["haptic"].GetBool(true)`.
/// Changes reach the disk by themselves within moments, and at once on pause and quit. A database opened here stays in
/// memory for the rest of the run, even when closed, so a reference to it or to one of its nodes never dangles.
class SaveGame {
 public:
  static constexpr std::string_view kDefaultDatabaseId = "0";
  static constexpr std::string_view kSharedDatabaseId = "shared";

  /// The start-up hook. Until it has run, opening a database throws `ArgumentError`.
  static void InitializeOnLoad();
  /// Closes every database opened here, which writes what the last objects changed as they were destroyed.
  static void CloseAll();
  /// The data folder as the hook found it; empty before.
  static const std::filesystem::path& PersistentDataPath();
  /// A text that tells this machine from others, as the hook found it.
  static const std::string& DeviceUniqueIdentifier();

  /// The database that holds the player's data, logged in on first use.
  static Database& Default();
  /// A database that is not logged in, opened on first use.
  static Database& Shared();
  /// Opens a database without logging it in. Throws `ArgumentError` for an id that is not a plain name, and `IoError`.
  static Database& OpenDatabase(std::string_view databaseId);

  /// The open database of that id in lower case, opened now if need be.
  static Database& Login(std::string_view databaseId);
  /// Logs in the default id and makes that database the default.
  static Database& Login();

  /// These take the id as it is, without putting it in lower case.
  static void Logout(std::string_view databaseId = kDefaultDatabaseId);
  static bool IsLoggedIn(std::string_view databaseId) { return GetDatabaseLoggedIn(databaseId) != nullptr; }
  static Database* GetDatabaseLoggedIn(std::string_view databaseId);
  static void SetDefaultDatabase(std::string_view databaseId);
};

namespace StorageServiceProvider {

/// The storage for a database that `SaveGame` opens.
std::unique_ptr<StorageService> Generate();

}  // namespace StorageServiceProvider
}  // namespace rq::Norvo::SaveGameSystem

namespace rq {

using Norvo::SaveGameSystem::SaveGame;
using Norvo::SaveGameSystem::SGNode;

}  // namespace rq
