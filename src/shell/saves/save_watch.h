#pragma once

namespace rq {

/// Tells the player, once, when progress has not been saved for a few seconds and why, and once more when it is saved
/// again, and once at the start when the last quit could not save. Looks twice a second.
void InstallSaveWatch();

}  // namespace rq
