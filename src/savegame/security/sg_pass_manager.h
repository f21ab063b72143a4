#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_system.h"

/// Gives each database a random password of its own, which is only ever stored encrypted.
namespace rq::Norvo::SaveGameSystem::Security::SgPassManager {

/// The key that the password is stored under: the setting "save.keyTemplate" with the id in its slots.
std::string GetP(std::string_view databaseId);

/// 32 characters from the system's secure generator.
std::string RandomDbPass();

/// The password in that file; a missing or blank file gets a new one. Throws `ArgumentError` for a bad path, `IoError`,
/// and `FormatError` or `CryptographicError` for a damaged file.
std::string GetOrCreateDbPassInFile(const std::filesystem::path& file, std::string_view databaseId,
                                    FileSystem& files = FileSystem::Real());

/// The password in `stored`; when that is missing or blank, a new one that `store` is given encrypted.
std::string GetOrCreateDbPass(const std::optional<std::string>& stored, std::string_view databaseId,
                              const std::function<void(const std::string& encrypted)>& store);

/// The same, kept among the preferences.
std::string GetOrCreateDbPassInPlayerPref(std::string_view databaseId);

}  // namespace rq::Norvo::SaveGameSystem::Security::SgPassManager
