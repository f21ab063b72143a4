/*
 * Finds the password of a database, or makes one at the first request. The three ways in differ in
 * where the encrypted text is kept: a file, a place the caller chooses, or the preferences. Each
 * derives the key from the database id with GetP and leaves the choice between reading and
 * creating to GetOrCreate.
 */
#include "savegame/security/sg_pass_manager.h"

#include <optional>

#include <openssl/rand.h>

#include "base/errors.h"
#include "base/invariant.h"
#include "base/invariant_format.h"
#include "base/settings.h"
#include "engine/host/preferences.h"
#include "savegame/security/sg_aes_encrypt.h"

namespace rq::Norvo::SaveGameSystem::Security::SgPassManager {
namespace {

constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyz0123456789!#$%&()*@^ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr size_t kPasswordLength = 32;

template <class Store>
std::string GetOrCreate(const std::optional<std::string>& stored, const std::string& key, Store store) {
  // Only missing or blank text leads to a new password. Text that fails to decrypt throws instead,
  // because a new password would replace the one that existing data was encrypted with.
  if (stored && !Invariant::Trim(*stored).empty()) {
    std::string password = SGAesEncrypt::DecryptString(*stored, key);
    if (password.empty()) throw CryptographicError("The stored password is empty");
    return password;
  }
  std::string password = RandomDbPass();
  // Stored before it is returned: if storing throws, no caller can encrypt data with a password
  // that was not kept.
  store(SGAesEncrypt::EncryptString(password, key));
  return password;
}

}  // namespace

std::string GetP(std::string_view databaseId) {
  return Invariant::Format(Settings::Text("save.keyTemplate"), databaseId);
}

std::string RandomDbPass() {
  // Bytes past the last whole round of the alphabet would favour its first characters.
  constexpr size_t kFairLimit = 256 - 256 % kCharacters.size();
  std::string password;
  while (password.size() < kPasswordLength) {
    unsigned char byte = 0;
    if (RAND_priv_bytes(&byte, 1) != 1) throw Error("No secure random numbers are available");
    // With 72 characters the limit is 216, three whole rounds. Byte 75 gives index 3, "d", while
    // 216 to 255 are drawn again.
    if (byte < kFairLimit) password += kCharacters[byte % kCharacters.size()];
  }
  return password;
}

std::string GetOrCreateDbPassInFile(const std::filesystem::path& file, std::string_view databaseId, FileSystem& files) {
  if (file.empty()) throw ArgumentError("File path cannot empty!");
  return GetOrCreate(files.Read(file), GetP(databaseId), [&](const std::string& encrypted) {
    // Checked only when a new password has to be written, so a bare file name still works for
    // reading an existing one.
    if (!file.has_parent_path()) throw ArgumentError("Directory path cannot empty!");
    files.CreateFolder(file.parent_path());
    files.Replace(file, encrypted);
  });
}

std::string GetOrCreateDbPass(const std::optional<std::string>& stored, std::string_view databaseId,
                              const std::function<void(const std::string& encrypted)>& store) {
  return GetOrCreate(stored, GetP(databaseId), store);
}

std::string GetOrCreateDbPassInPlayerPref(std::string_view databaseId) {
  const std::string key = GetP(databaseId);
  // The lookup works because the same text, key and initialisation vector encrypt to the same name
  // each time. Changing the prefix, the key template or the vector would leave stored passwords
  // unfound.
  const std::string name = SGAesEncrypt::EncryptString("sg.pass_manager.db." + std::string(databaseId), key);
  return GetOrCreate(Preferences::Find(name), key,
                     [&](const std::string& encrypted) { Preferences::Set(name, encrypted); });
}

}  // namespace rq::Norvo::SaveGameSystem::Security::SgPassManager
