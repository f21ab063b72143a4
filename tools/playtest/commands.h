#pragma once

#include <string>
#include <string_view>

#include "engine/inspect/inspection.h"
#include "playtest/play_driver.h"

namespace rq {

/// What a command answers.
struct Reply {
  bool ok = true;
  std::string json;  ///< One line, without its line break.
};

/// Carries out one line of the playtest language. A command that fails says so in its reply and does not throw.
Reply RunCommand(PlayDriver& driver, std::string_view line);

}  // namespace rq
