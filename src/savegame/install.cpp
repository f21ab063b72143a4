#include "savegame/install.h"

#include "engine/host/application.h"
#include "engine/scene/frame_loop.h"
#include "savegame/save_game.h"

namespace rq {

void InstallSaveGame() {
  Application::AddStartupHook(SaveGame::InitializeOnLoad);
  FrameLoop::Attach(Phase::Shutdown, SaveGame::CloseAll);
}

}  // namespace rq
