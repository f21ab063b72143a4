/*
 * Converts between raw bytes and Base64 text by handing whole buffers to OpenSSL's block
 * functions, with no state kept between calls.
 */
#include "savegame/security/base64.h"

#include <algorithm>
#include <vector>

#include <openssl/evp.h>

#include "base/errors.h"

namespace rq::Norvo::SaveGameSystem::Security::Base64 {

std::string Encode(std::string_view bytes) {
  const std::vector<unsigned char> input(bytes.begin(), bytes.end());
  // Each started group of 3 bytes takes 4 characters, and the extra one holds the NUL that OpenSSL
  // appends: 4 bytes need 8 + 1. The returned length leaves the NUL out.
  std::vector<unsigned char> output((input.size() + 2) / 3 * 4 + 1);
  const int length = EVP_EncodeBlock(output.data(), input.data(), static_cast<int>(input.size()));
  return {output.begin(), output.begin() + length};
}

std::string Decode(std::string_view text) {
  std::vector<unsigned char> input(text.begin(), text.end());
  std::erase_if(input, [](char letter) { return std::string_view(" \t\r\n").find(letter) != std::string_view::npos; });
  if (input.empty()) return {};

  // OpenSSL reads "=" anywhere as a zero digit, and counts the padding as output.
  const auto firstPad = std::ranges::find(input, '=');
  const auto padding = input.end() - firstPad;
  std::vector<unsigned char> output(input.size());
  const int length = EVP_DecodeBlock(output.data(), input.data(), static_cast<int>(input.size()));
  // "QQ==" decodes to length 3 with padding 2, so one byte remains. "QQ=Q" also has padding 2, but
  // its last character gives it away.
  if (length != std::ssize(input) / 4 * 3 || input.size() % 4 != 0 || padding > 2 ||
      (padding > 0 && input.back() != '=')) {
    throw FormatError("The text is not Base64");
  }
  return {output.begin(), output.begin() + length - padding};
}

}  // namespace rq::Norvo::SaveGameSystem::Security::Base64
