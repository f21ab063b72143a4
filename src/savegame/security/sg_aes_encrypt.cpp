/*
 * Turns texts, byte strings and integers into AES ciphertext and back. The helpers are layers: a
 * text becomes bytes, then ciphertext, then Base64, and decrypting undoes these in reverse, so
 * that both directions meet in PerformCryptography. The type of the Transform carries the
 * direction, so a key wrapped for encrypting cannot be passed for decrypting. Key text and the
 * initialisation vector share one fitting step, which gives them the exact sizes that the cipher
 * reads.
 */
#include "savegame/security/sg_aes_encrypt.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/settings.h"
#include "base/utf.h"
#include "savegame/security/base64.h"

namespace rq::Norvo::SaveGameSystem::Security::SGAesEncrypt {
namespace {

constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;
constexpr size_t kIntSize = 4;

// The length counts UTF-16 units, not bytes of the UTF-8 input. One resize both cuts and pads:
// "abc" fitted to 16 gains 13 spaces.
std::u16string Fitted(std::string_view text, size_t length, const char* errorWhenEmpty) {
  if (text.empty()) throw ArgumentError(errorWhenEmpty);
  std::u16string units = Utf::ToUtf16(text);
  units.resize(length, u' ');
  return units;
}

std::u16string FittedKey(std::string_view key) { return Fitted(key, kKeySize, "Key cannot null or empty"); }

Bytes Ascii(std::u16string_view units) {
  Bytes bytes;
  // One byte for each unit keeps the fitted length, so 32 units give the 32 bytes that
  // ValidateKeyBytes demands. A character made of two surrogates becomes two question marks.
  for (const char16_t unit : units) bytes.push_back(unit < 0x80 ? unit : '?');
  return bytes;
}

// The bytes are computed from the text, so the text must stay declared first.
struct InitialisationVector {
  std::u16string m_defaultIV = Fitted(Settings::Text("save.iv"), kBlockSize, "Default IV không được để trống");
  Bytes m_defaultIVBytes = Ascii(m_defaultIV);
};

}  // namespace

const Bytes& GetIV() { return Immortal<InitialisationVector>().m_defaultIVBytes; }

std::string ValidateAndFixKeyString(std::string_view key) { return Utf::ToUtf8(FittedKey(key)); }

void ValidateKeyBytes(const Bytes& keyBytes) {
  if (keyBytes.empty()) throw ArgumentError("Key cannot null or empty");
  if (keyBytes.size() != kKeySize) throw ArgumentError("Key must have a length of 32");
}

Bytes GetKeyBytes(std::string_view key) { return Ascii(FittedKey(key)); }

template <bool kEncrypts>
Bytes PerformCryptography(std::span<const std::uint8_t> data, const Transform<kEncrypts>& transform) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // OpenSSL takes bare pointers here and reads 32 key bytes and 16 vector bytes, so it relies on
  // the check in Transform's constructor and on the fitted vector.
  if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, transform.keyBytes.data(),
                                     GetIV().data(), kEncrypts)) {
    throw Error("The cipher cannot be set up");
  }
  // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes encrypt to 32, and 20 also
  // to 32.
  Bytes output(data.size() + kBlockSize);
  int length = 0;
  int finalLength = 0;
  if (!EVP_CipherUpdate(context.get(), output.data(), &length, data.data(), static_cast<int>(data.size())) ||
      !EVP_CipherFinal_ex(context.get(), output.data() + length, &finalLength)) {
    // OpenSSL's error queue outlives this call, and a stale entry could be taken for the failure
    // of a later one.
    ERR_clear_error();
    throw CryptographicError("The data is damaged, or the key is wrong");
  }
  output.resize(length + finalLength);
  return output;
}

// The template's body is visible in this source file alone, so callers elsewhere link against
// these two instantiations.
template Bytes PerformCryptography(std::span<const std::uint8_t>, const Encryptor&);
template Bytes PerformCryptography(std::span<const std::uint8_t>, const Decryptor&);

Bytes EncryptBytes(std::span<const std::uint8_t> plain, const Encryptor& key) {
  return PerformCryptography(plain, key);
}

Bytes DecryptBytes(std::span<const std::uint8_t> cipher, const Decryptor& key) {
  if (cipher.empty()) throw ArgumentError("CipherBytes null!");
  return PerformCryptography(cipher, key);
}

Bytes EncryptStringToBytes(std::string_view text, const Encryptor& key) {
  // Skips the cipher, which would turn no bytes into a 16-byte block; DecryptBytesToString mirrors
  // this.
  return text.empty() ? Bytes() : EncryptBytes(AsBytes(text), key);
}

std::string DecryptBytesToString(std::span<const std::uint8_t> cipher, const Decryptor& key) {
  // The view from AsText points into the temporary decrypted bytes, which live until the end of
  // this statement.
  return cipher.empty() ? "" : Utf::Repair(AsText(DecryptBytes(cipher, key)));
}

std::string EncryptString(std::string_view text, const Encryptor& key) {
  return Base64::Encode(AsText(EncryptStringToBytes(text, key)));
}

std::string DecryptString(std::string_view base64, const Decryptor& key) {
  return DecryptBytesToString(AsBytes(Base64::Decode(base64)), key);
}

Bytes EncryptInt(int value, const Encryptor& key) {
  Bytes plain;
  // Lowest byte first: 258 gives 2, 1, 0, 0.
  for (size_t index = 0; index < kIntSize; ++index) plain.push_back(static_cast<std::uint8_t>(value >> 8 * index));
  return EncryptBytes(plain, key);
}

int DecryptInt(std::span<const std::uint8_t> cipher, const Decryptor& key) {
  const Bytes plain = DecryptBytes(cipher, key);
  if (plain.size() < kIntSize) throw ArgumentError("The data is too short for an integer");
  std::uint32_t bits = 0;
  // Unsigned, so that the top byte can reach bit 31 without signed overflow; 2 | 1 << 8 gives 258
  // again. Bytes after the fourth are ignored.
  for (size_t index = 0; index < kIntSize; ++index) bits |= std::uint32_t{plain[index]} << 8 * index;
  return static_cast<int>(bits);
}

}  // namespace rq::Norvo::SaveGameSystem::Security::SGAesEncrypt
