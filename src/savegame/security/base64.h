#pragma once

#include <string>
#include <string_view>

/// Standard Base64, with padding and without line breaks.
namespace rq::Norvo::SaveGameSystem::Security::Base64 {

std::string Encode(std::string_view bytes);
/// Passes over white space. Throws `FormatError`.
std::string Decode(std::string_view text);

}  // namespace rq::Norvo::SaveGameSystem::Security::Base64
