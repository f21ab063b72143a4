#include "base/utf.h"

#include <iterator>

#include <utf8.h>

namespace rq::Utf {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsLead(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrail(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string Repair(std::string_view bytes) {
  std::string repaired;
  utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(repaired));
  return repaired;
}

std::u16string ToUtf16(std::string_view utf8) {
  const std::string repaired = Repair(utf8);
  std::u16string utf16;
  utf8::utf8to16(repaired.begin(), repaired.end(), std::back_inserter(utf16));
  return utf16;
}

std::string ToUtf8(std::u16string_view utf16) {
  std::string utf8;
  for (auto unit = utf16.begin(); unit != utf16.end(); ++unit) {
    if (IsLead(*unit) && unit + 1 != utf16.end() && IsTrail(unit[1])) {
      utf8::utf16to8(unit, unit + 2, std::back_inserter(utf8));
      ++unit;
    } else {
      utf8::append(IsLead(*unit) || IsTrail(*unit) ? kReplacement : *unit, std::back_inserter(utf8));
    }
  }
  return utf8;
}

}  // namespace rq::Utf
