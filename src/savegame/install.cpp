/*
 * Ties the save store to the application's life: it is initialised by a start-up hook, serves
 * requested snapshots at the end of a frame and closes everything at shutdown.
 */
#include "savegame/install.h"

#include "engine/host/application.h"
#include "engine/scene/frame_loop.h"
#include "savegame/save_game.h"
#include "savegame/storage/file_storage.h"

namespace rq {

using namespace Norvo::SaveGameSystem;

void InstallSaveGame() {
  Application::AddStartupHook(SaveGame::InitializeOnLoad);
  FrameLoop::Attach(Phase::FrameEnd, StorageServices::FileStorage::TakeRequestedSnapshots);
  FrameLoop::Attach(Phase::Shutdown, SaveGame::CloseAll);
}

}  // namespace rq
