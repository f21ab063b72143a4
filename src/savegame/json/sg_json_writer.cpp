/*
 * Appends a node tree as JSON text to a single buffer, depth first. `WriteToStringBuilder` writes
 * plain values itself and hands containers to `AppendMembers`, which calls it back for each member
 * with a deeper indent. Both `ToString` forms start this recursion at indent 0, and keys and
 * strings share one escaping path.
 */
#include <algorithm>

#include <fmt/format.h>

#include "base/utf.h"
#include "savegame/json/sg_json_body.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

constexpr char16_t kFirstPrintable = 0x20;
constexpr char16_t kFirstBeyondAscii = 0x80;

void AppendEscaped(std::string& buffer, char16_t unit) {
  constexpr std::u16string_view kSpecial = u"\b\t\n\f\r\"\\";
  constexpr std::string_view kLetters = "btnfr\"\\";
  // The two lists pair up by position: a line feed is at index 2 in both and becomes `\n`. A
  // change to one needs the same change in the other.
  if (const size_t at = kSpecial.find(unit); at != std::u16string_view::npos) {
    buffer += {'\\', kLetters[at]};
  } else if (unit < kFirstPrintable || (unit >= kFirstBeyondAscii && SGJsonNode::forceASCII)) {
    buffer += fmt::format("\\u{:04X}", unsigned{unit});
  } else {
    buffer += static_cast<char>(unit);
  }
}

void AppendEscaped(std::string& buffer, std::string_view text) {
  if (SGJsonNode::forceASCII) {
    for (const char16_t unit : Utf::ToUtf16(text)) AppendEscaped(buffer, unit);
  } else {
    for (const unsigned char byte : text) AppendEscaped(buffer, char16_t{byte});
  }
}

void AppendQuoted(std::string& buffer, std::string_view text) {
  buffer += '"';
  AppendEscaped(buffer, text);
  buffer += '"';
}

void AppendMembers(std::string& buffer, const JsonMembers& members, int indent, int step, SGJsonTextMode mode) {
  // Holds for everything nested below too, since the changed mode is handed down. The reader sets
  // this flag from the line breaks it saw.
  if (members.isInline) mode = SGJsonTextMode::Compact;
  const bool indented = mode == SGJsonTextMode::Indent;
  const auto breakLine = [&](int spaces) {
    // `append` takes an unsigned count, so a negative indent has to be clamped first.
    if (indented) buffer.append("\n").append(std::max(spaces, 0), ' ');
  };

  buffer += members.keyed ? '{' : '[';
  bool first = true;
  for (const auto& [key, item] : members.Entries()) {
    if (!std::exchange(first, false)) buffer += ',';
    breakLine(indent + step);
    if (members.keyed) {
      AppendQuoted(buffer, key);
      buffer += indented ? " : " : ":";
    }
    item.WriteToStringBuilder(buffer, indent + step, step, mode);
  }
  // Runs without members too: when indenting, an empty object is written as `{`, a line break and
  // `}`.
  breakLine(indent);
  buffer += members.keyed ? '}' : ']';
}

}  // namespace

std::string SGJsonNode::Escape(std::string_view text) {
  std::string escaped;
  AppendEscaped(escaped, text);
  return escaped;
}

std::string SGJsonNode::ToString() const {
  std::string buffer;
  WriteToStringBuilder(buffer, 0, 0, SGJsonTextMode::Compact);
  return buffer;
}

std::string SGJsonNode::ToString(int step) const {
  std::string buffer;
  WriteToStringBuilder(buffer, 0, step, SGJsonTextMode::Indent);
  return buffer;
}

void SGJsonNode::WriteToStringBuilder(std::string& buffer, int indent, int step, SGJsonTextMode mode) const {
  if (const auto* members = As<JsonMembers>()) {
    AppendMembers(buffer, *members, indent, step, mode);
  } else if (const auto* text = As<std::string>()) {
    AppendQuoted(buffer, *text);
  } else if (const auto* flag = As<bool>()) {
    buffer += *flag ? "true" : "false";
  } else {
    // Null nodes and placeholders both end up as `null`.
    buffer += IsNumber() ? Value() : "null";
  }
}

}  // namespace rq::Norvo::SaveGameSystem
