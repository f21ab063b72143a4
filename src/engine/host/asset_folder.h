#pragma once

#include <filesystem>

namespace rq {

/// Where a program may find its game's shipped data.
struct AssetPlaces {
  std::filesystem::path program;    ///< The running program's own file.
  std::filesystem::path checkout;   ///< The source folder that it was built from, whose `assets/` holds the data.
  std::filesystem::path installed;  ///< The installed data folder, relative to the program's folder.
};

/// The checkout's `assets/` when the program lies inside that checkout (a build folder), else the data installed beside
/// the program, else the checkout's when only that is there (a build folder elsewhere). A folder counts when it holds
/// `settings.yaml`. When none does, the installed place, so that the failure to load names where the data belongs.
std::filesystem::path FindAssetFolder(const AssetPlaces& places);

}  // namespace rq
