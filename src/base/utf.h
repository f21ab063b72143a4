#pragma once

#include <string>
#include <string_view>

/// Conversions between encodings. None fails: what is malformed becomes the replacement character.
namespace rq::Utf {

/// The bytes as well-formed UTF-8.
std::string Repair(std::string_view bytes);
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

}  // namespace rq::Utf
