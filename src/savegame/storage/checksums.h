#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rq::Norvo::SaveGameSystem::StorageServices {

/// The hexadecimal SHA-256 of the bytes.
std::string Checksum(std::string_view content);

/// Whether the text is a checksum as `Checksum` spells it.
bool IsChecksum(std::string_view text);

/// The text followed by the line "sum <checksum of the text>".
std::string Sealed(std::string_view body);

/// The lines of a sealed text; nothing when the seal is missing or does not match.
std::optional<std::vector<std::string_view>> SealedLines(std::string_view text);

/// The words of a line, split at spaces.
std::vector<std::string_view> Words(std::string_view line);

/// What "<name>.sum" says of the two generations of a file: the file (1) and "<name>.prev" (2).
///
/// Each commit has a number, one higher than the one before. A generation's number is that of the commit that wrote
/// it, which ties the files of one commit together. The generation before of a file written for the first time is a
/// copy of it: `kNoneBefore` when nothing had the name before, `kUnknown` when what it had is not known.
struct Generations {
  static constexpr std::int64_t kUnknown = -1;
  static constexpr std::int64_t kNoneBefore = 0;

  /// Indexed by generation; nothing where it is not known.
  std::array<std::optional<std::string>, 3> sums;
  std::array<std::int64_t, 3> commits = {kUnknown, kUnknown, kUnknown};

  /// Nothing for a text that is incomplete or garbled. A text without commit numbers, as older saves have, is no
  /// damage.
  static std::optional<Generations> Parse(std::string_view text);
  std::string Text() const;
};

}  // namespace rq::Norvo::SaveGameSystem::StorageServices
