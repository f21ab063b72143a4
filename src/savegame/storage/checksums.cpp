/*
 * Protects small text records with a closing line that holds the SHA-256 of everything before it.
 * Sealed appends that line, and SealedLines gives the body's lines back only when it matches.
 * Generations builds on the pair: Text writes the record, and Parse checks each line again after
 * the seal has passed. Words and SealedLines return views into the caller's text, which must
 * outlive them.
 */
#include "savegame/storage/checksums.h"

#include <algorithm>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "base/errors.h"
#include "base/invariant.h"

namespace rq::Norvo::SaveGameSystem::StorageServices {
namespace {

constexpr std::string_view kCommitsWord = "commits";

std::optional<std::int64_t> CommitNumber(std::string_view word) {
  if (word == "-") return Generations::kUnknown;
  // Any number of 18 digits fits into 64 bits, so the parse cannot overflow. Nothing means a
  // garbled word, unlike "-", which is a valid way to say unknown.
  if (word.empty() || word.size() > 18 || !std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  return Invariant::ParseLong(word);
}

std::string CommitWord(std::int64_t number) {
  return number == Generations::kUnknown ? std::string("-") : std::to_string(number);
}

}  // namespace

std::string Checksum(std::string_view content) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(content.data(), content.size(), digest, &length, EVP_sha256(), nullptr) != 1) {
    throw Error("SHA-256 is not available");
  }
  std::string text;
  for (unsigned int i = 0; i < length; ++i) text += fmt::format("{:02x}", digest[i]);
  return text;
}

bool IsChecksum(std::string_view text) {
  return text.size() == 64 &&
         std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    // Without a space left, the word runs to the end of the line. Runs of spaces give no empty
    // words: "a  b" yields "a" and "b".
    const size_t end = std::min(line.find(' '), line.size());
    if (end > 0) words.push_back(line.substr(0, end));
    line.remove_prefix(std::min(end + 1, line.size()));
  }
  return words;
}

std::string Sealed(std::string_view body) { return std::string(body) + fmt::format("sum {}\n", Checksum(body)); }

std::optional<std::vector<std::string_view>> SealedLines(std::string_view text) {
  if (!text.ends_with('\n')) return std::nullopt;
  // Starts before the final newline, to find the one that ends the body. For a lone newline the
  // subtraction wraps round to a search from the end; the seal then comes out empty and is
  // refused.
  const size_t last = text.rfind('\n', text.size() - 2);
  const size_t start = last == std::string_view::npos ? 0 : last + 1;
  const std::vector<std::string_view> seal = Words(text.substr(start, text.size() - 1 - start));
  // The checksum covers the body with its last newline, just as Sealed computed it.
  if (seal.size() != 2 || seal[0] != "sum" || seal[1] != Checksum(text.substr(0, start))) return std::nullopt;
  std::vector<std::string_view> lines;
  for (std::string_view body = text.substr(0, start); !body.empty();) {
    // Always found, since the body is either empty or ends just after a newline.
    const size_t end = body.find('\n');
    lines.push_back(body.substr(0, end));
    body.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<Generations> Generations::Parse(std::string_view text) {
  const auto lines = SealedLines(text);
  if (!lines || lines->size() < 2 || lines->size() > 3) return std::nullopt;
  Generations known;
  for (size_t generation = 1; generation <= 2; ++generation) {
    const std::string_view line = (*lines)[generation - 1];
    if (IsChecksum(line)) {
      known.sums[generation] = std::string(line);
    } else if (line != "-") {
      return std::nullopt;
    }
  }
  if (lines->size() == 3) {
    const std::vector<std::string_view> words = Words((*lines)[2]);
    if (words.size() != 3 || words[0] != kCommitsWord) return std::nullopt;
    const auto first = CommitNumber(words[1]);
    const auto before = CommitNumber(words[2]);
    // The first number must be known, as "-" reads as -1 and fails the test for a positive one.
    // "commits 7 5", "commits 7 0" and "commits 7 -" pass; "commits 5 7" does not, since the
    // generation before cannot be newer.
    if (!first || !before || *first <= 0 || (*before != kUnknown && *before > *first)) return std::nullopt;
    known.commits = {kUnknown, *first, *before};
  }
  return known;
}

std::string Generations::Text() const {
  std::string body = fmt::format("{}\n{}\n", sums[1].value_or("-"), sums[2].value_or("-"));
  // Left out while the file's own number is unknown, because Parse would refuse the line "commits
  // - -".
  if (commits[1] > 0) body += fmt::format("{} {} {}\n", kCommitsWord, CommitWord(commits[1]), CommitWord(commits[2]));
  return Sealed(body);
}

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
