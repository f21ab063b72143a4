#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/inspect/target.h"

namespace rq {

/// A point of `Screen` where a press would reach the target now; none when it is covered, not there, or the
/// application is paused.
std::optional<Vec2> ReachablePoint(const Target& target);
/// Where the target is now, as a point of `Screen`. Throws `Error` when nothing of it is active.
Vec2 PointOf(const Target& target);
/// What an object's text shows, with its tags; empty when it has none.
std::string TextOf(const GameObject& object);

/// Answers a question about the running game without changing it, as the JSON members that follow "ok" in a reply:
/// "tree", "where TARGET", "fields TARGET" (every object that fits, active or not), "pixel X,Y" (a point of the world,
/// through the main camera) or "stats". None for any other line; throws `Error` for a question that has no answer now.
/// Main thread.
std::optional<std::string> Inspect(std::string_view query);
/// The whole reply to a question, as one line of JSON: {"ok":true,...} or {"ok":false,"error":"..."}.
std::string InspectReply(std::string_view query);

/// The text as a JSON string, with any bytes that are not UTF-8 replaced.
std::string JsonQuoted(std::string_view text);
/// The text without the white space around it.
std::string_view Trimmed(std::string_view text);
/// When `line` starts with the whole words `words`, removes them and the space that follows.
bool TakeWords(std::string_view& line, std::string_view words);

}  // namespace rq
