#pragma once

namespace rq {

/// Registers the save store's start-up hook, and its last flush for when the application has quit.
void InstallSaveGame();

}  // namespace rq
