#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// AES-256 in CBC mode with PKCS#7 padding, under the one initialisation vector of the setting "save.iv".
/// Decrypting throws `CryptographicError` for damaged data and, nearly always, for a wrong key.
namespace rq::Norvo::SaveGameSystem::Security::SGAesEncrypt {

using Bytes = std::vector<std::uint8_t>;

/// The setting as 16 ASCII bytes, read once. Throws `ArgumentError` while it is empty.
const Bytes& GetIV();

/// The key text cut, or padded with spaces, to 32 characters. Throws `ArgumentError` for an empty one.
std::string ValidateAndFixKeyString(std::string_view key);
/// Throws `ArgumentError` unless there are 32.
void ValidateKeyBytes(const Bytes& keyBytes);
/// The fitted key text in ASCII, with a question mark for any other character.
Bytes GetKeyBytes(std::string_view key);

/// A checked key and a direction. A key text or key bytes may stand wherever one is asked for.
template <bool kEncrypts>
struct Transform {
  Transform(Bytes keyBytes) : keyBytes(std::move(keyBytes)) { ValidateKeyBytes(this->keyBytes); }
  Transform(const std::string& key) : Transform(GetKeyBytes(key)) {}
  Transform(const char* key) : Transform(GetKeyBytes(key)) {}

  Bytes keyBytes;
};
using Encryptor = Transform<true>;
using Decryptor = Transform<false>;

inline Encryptor CreateEncryptor(Encryptor key) { return key; }
inline Decryptor CreateDecryptor(Decryptor key) { return key; }

/// Runs all of the data through the transform, its final block included.
template <bool kEncrypts>
Bytes PerformCryptography(std::span<const std::uint8_t> data, const Transform<kEncrypts>& transform);

/// No bytes give one block of padding.
Bytes EncryptBytes(std::span<const std::uint8_t> plain, const Encryptor& key);
/// Throws `ArgumentError` for no bytes.
Bytes DecryptBytes(std::span<const std::uint8_t> cipher, const Decryptor& key);

/// Between a text and cipher bytes. Empty stays empty.
Bytes EncryptStringToBytes(std::string_view text, const Encryptor& key);
std::string DecryptBytesToString(std::span<const std::uint8_t> cipher, const Decryptor& key);

/// Between a text and the Base64 of its cipher bytes. Empty stays empty; bad Base64 throws `FormatError`.
std::string EncryptString(std::string_view text, const Encryptor& key);
std::string DecryptString(std::string_view base64, const Decryptor& key);

/// Between an integer, as four little-endian bytes, and cipher bytes.
Bytes EncryptInt(int value, const Encryptor& key);
int DecryptInt(std::span<const std::uint8_t> cipher, const Decryptor& key);

/// The same memory, seen the other way.
inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace rq::Norvo::SaveGameSystem::Security::SGAesEncrypt
