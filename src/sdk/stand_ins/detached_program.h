#pragma once

#include <functional>
#include <string>

namespace rq {

/// Starts `program` (a name looked up on the PATH, or a path) with one argument, apart from the game: it keeps none of
/// the game's files open, writes nothing to its terminal, and may outlive it. `onEnd` hears whether it succeeded: false
/// at once when it cannot start; otherwise when it ends, on a thread of its own, true for an exit code of 0.
void RunDetached(const std::string& program, const std::string& argument, std::function<void(bool)> onEnd);

}  // namespace rq
