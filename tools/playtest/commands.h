#pragma once

#include <string>
#include <string_view>

#include "playtest/play_driver.h"

namespace rq {

/// What a command answers.
struct Reply {
  bool ok = true;
  std::string json;  ///< One line, without its line break.
};

/// Carries out one line of the playtest language. A command that fails says so in its reply and does not throw.
Reply RunCommand(PlayDriver& driver, std::string_view line);

/// The text without the white space around it.
std::string_view Trimmed(std::string_view text);

/// When `line` starts with the whole words `words`, removes them and the space that follows.
bool TakeWords(std::string_view& line, std::string_view words);

}  // namespace rq
