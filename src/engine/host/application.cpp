/*
 * Runs the application's life from settings to shutdown over one shared state. Prepare must come
 * before Start, which takes the first scene's default name and the hooks from that state. Tick
 * then passes each frame on with the pause flag, and Quit takes everything down once.
 */
#include "engine/host/application.h"

#include <set>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/settings.h"
#include "engine/assets/assets.h"
#include "engine/host/browser_page.h"
#include "engine/install.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"

namespace rq::Application {
namespace {

struct State {
  Game game;
  std::filesystem::path dataFolder;
  std::vector<std::function<void()>> startupHooks;
  std::set<PauseReason> pauseReasons;
  int targetFrameRate = 60;
  bool quitting = false;
};

}  // namespace

void Prepare(const Game& game, const LaunchOptions& options) {
  auto& state = Immortal<State>();
  state.game = game;
  state.dataFolder = options.dataFolder;

  // Settings come first, since the asset roots below are read from them and the installers may
  // read them too.
  Settings::Overlay(Data::Load(game.assets / "settings.yaml"));
  for (const auto& file : options.settingsFiles) Settings::OverlayFile(file);
  AssetFiles::AddRoot(game.assets);
  if (const auto roots = Settings::Find("assetRoots")) {
    for (const Data& root : roots->Items()) AssetFiles::AddRoot(root.Text());
  }

  InstallEngine();
  if (game.install) game.install();
#ifdef __EMSCRIPTEN__
  WatchBrowserPage();
#endif
}

void Start() {
  const FrameLoop::Section starting;
  auto& state = Immortal<State>();
  const std::string scene = Settings::Text("firstScene", state.game.firstScene);
  if (!scene.empty() && !Scenes::LoadNow(scene)) throw Error(fmt::format("The scene '{}' cannot be loaded", scene));
  // The list is emptied before the hooks run, so one added by a hook lands in a fresh list and
  // does not disturb this loop.
  for (const auto& hook : std::exchange(state.startupHooks, {})) Log::Guard(hook);
}

void Tick(double elapsed) { FrameLoop::Tick(elapsed, IsPaused()); }

void Quit() {
  // The flag is set before any teardown, so a nested call from a component returns at once.
  if (std::exchange(Immortal<State>().quitting, true)) return;
  SetPaused(PauseReason::Background, true);
  // Components are told while their objects still exist; objects go before the assets, and the
  // shutdown phase runs last.
  World::SendQuit();
  Scenes::WaitForFiles();
  World::DestroyEverything();
  Assets::DestroyAll();
  FrameLoop::Run(Phase::Shutdown);
}

void AddStartupHook(std::function<void()> hook) { Immortal<State>().startupHooks.push_back(std::move(hook)); }

void SetPaused(PauseReason reason, bool paused) {
  auto& reasons = Immortal<State>().pauseReasons;
  const bool wasPaused = IsPaused();
  if (paused) {
    reasons.insert(reason);
  } else {
    reasons.erase(reason);
  }
  // With Background and Covered both set, removing one sends nothing; removing the second sends
  // the resume.
  if (IsPaused() != wasPaused) World::SendPause(paused);
}

bool IsPaused() { return !Immortal<State>().pauseReasons.empty(); }

bool IsQuitting() { return Immortal<State>().quitting; }

const std::filesystem::path& DataFolder() { return Immortal<State>().dataFolder; }

const std::string& Title() { return Immortal<State>().game.title; }

const std::string& Version() { return Immortal<State>().game.version; }

int TargetFrameRate() { return Immortal<State>().targetFrameRate; }

// At least 1, so zero or a negative rate is never stored.
void SetTargetFrameRate(int framesPerSecond) { Immortal<State>().targetFrameRate = std::max(framesPerSecond, 1); }

}  // namespace rq::Application
