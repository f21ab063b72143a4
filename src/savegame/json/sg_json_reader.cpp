/*
 * Turns JSON text into a node tree in one pass over UTF-16 units. `Step` gathers characters into
 * `token`, and colons, commas and closing brackets decide whether that token becomes a key or a
 * value, whose kind `ParseElement` picks. A container joins its parent as soon as it opens and is
 * filled through the shared handle, while `open` remembers the way back out.
 */
#include <charconv>

#include "base/errors.h"
#include "base/invariant.h"
#include "base/utf.h"
#include "savegame/json/sg_json_node.h"

namespace rq::Norvo::SaveGameSystem {
namespace {

// Writing, cloning and freeing a tree all recurse, so the reader refuses one that could exhaust the stack.
constexpr size_t kMaxDepth = 512;
constexpr char16_t kByteOrderMark = 0xFEFF;

class Reader {
 public:
  explicit Reader(std::string_view utf8) : text(Utf::ToUtf16(utf8)) {}

  SGJsonNode Read() {
    while (at < text.size()) Step(text[at++]);
    if (insideQuotes) throw FormatError("JSON Parse: Quotation marks seems to be messed up.");
    return current.IsAbsent() ? SGJsonNode::ParseElement(TakeToken(), tokenQuoted) : current;
  }

 private:
  void Step(char16_t unit) {
    if (unit == kByteOrderMark) return;
    if (unit == '\n' || unit == '\r') {
      lineBreakSeen = true;
    } else if (unit == '"') {
      insideQuotes = !insideQuotes;
      // Stays set after the closing quote, so `""` still counts as an element and `"12"` stays a
      // string.
      tokenQuoted |= insideQuotes;
    } else if (!insideQuotes) {
      StepOutsideQuotes(unit);
    } else {
      token += unit == '\\' ? ReadEscape() : unit;
    }
  }

  void StepOutsideQuotes(char16_t unit) {
    switch (unit) {
      case '{':
        return Open(SGJsonObject());
      case '[':
        return Open(SGJsonArray());
      case '}':
      case ']':
        return Close();
      case ',':
        return EndElement();
      case ':':
        // The quotes seen so far belonged to the key. With the flag reset, `{"a":}` adds no member
        // rather than an empty string.
        pendingKey = TakeToken();
        tokenQuoted = false;
        return;
      case '\\':
        ++at;
        return;
      case ' ':
      case '\t':
        return;
      default:
        if (unit != '/' || !SkipComment()) token += unit;
    }
  }

  void Open(const SGJsonNode& container) {
    if (open.size() == kMaxDepth) throw FormatError("JSON Parse: Nested too deeply");
    if (!current.IsAbsent()) current.Set(pendingKey, container);
    open.push_back(container);
    current = container;
    pendingKey.clear();
    token.clear();
    lineBreakSeen = false;
  }

  void Close() {
    if (open.empty()) throw FormatError("JSON Parse: Too many closing brackets");
    // The last element has no comma after it, so `EndElement` stores it while `current` is still
    // the closing container. After the outermost bracket `current` stays put and becomes the
    // result.
    open.pop_back();
    EndElement();
    current.SetInline(!lineBreakSeen);
    if (!open.empty()) current = open.back();
  }

  void EndElement() {
    // An empty token without quotes adds nothing, so `[1,,2]` has two items and a comma after a
    // nested container stores nothing more.
    if (!token.empty() || tokenQuoted) {
      if (current.IsAbsent()) throw FormatError("JSON Parse: Comma outside any container");
      current.Set(pendingKey, SGJsonNode::ParseElement(TakeToken(), tokenQuoted));
    }
    tokenQuoted = false;
    pendingKey.clear();
  }

  bool SkipComment() {
    if (!SGJsonNode::allowLineComments || at == text.size() || text[at] != '/') return false;
    // Takes the line break along. Without one, `at` ends up beyond the text, which the `<` in
    // `Read` allows for.
    at = std::min(text.find_first_of(u"\n\r", at), text.size()) + 1;
    return true;
  }

  char16_t ReadEscape() {
    if (at == text.size()) throw FormatError("JSON Parse: The text ends inside an escape");
    constexpr std::u16string_view kLetters = u"btnfr";
    const char16_t letter = text[at++];
    if (const size_t index = kLetters.find(letter); index != std::u16string_view::npos) return u"\b\t\n\f\r"[index];
    if (letter != 'u') return letter;

    constexpr int kHexDigits = 4;
    const std::string digits = Utf::ToUtf8(text.substr(at, kHexDigits));
    at += kHexDigits;
    unsigned unit = 0;
    // Too few characters left and a stop at a wrong one, as in `12G4`, both show up as a short
    // count.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr - digits.data() != kHexDigits) {
      throw FormatError("JSON Parse: \\u needs four hexadecimal digits");
    }
    return static_cast<char16_t>(unit);
  }

  std::string TakeToken() {
    std::string taken = Utf::ToUtf8(token);
    token.clear();
    return taken;
  }

  // Escapes name UTF-16 units, so a token is gathered in those.
  const std::u16string text;
  size_t at = 0;
  std::vector<SGJsonNode> open;
  SGJsonNode current;  ///< The innermost open container, or the one closed last.
  std::u16string token;
  std::string pendingKey;
  bool insideQuotes = false;
  bool tokenQuoted = false;
  bool lineBreakSeen = false;
};

}  // namespace

SGJsonNode SGJsonNode::Parse(std::string_view text) { return Reader(text).Read(); }

SGJsonNode SGJsonNode::ParseElement(std::string token, bool quoted) {
  if (quoted) return token;
  const std::string word = Invariant::ToLower(token);
  if (word == "true" || word == "false") return word == "true";
  if (word == "null") return SGJsonNull::CreateOrGet();
  // A double cannot hold every integer beyond 2^53, so a long id is sure to keep its digits only
  // when it is quoted.
  if (const auto number = Invariant::ParseDouble(token)) return *number;
  return token;
}

}  // namespace rq::Norvo::SaveGameSystem
