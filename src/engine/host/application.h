#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace rq {

/// What a host needs to know of the game that it runs.
struct Game {
  std::string title;
  std::string version;
  /// Loaded at launch, unless it is empty or the setting "firstScene" names another.
  std::string firstScene;
  /// The folder that holds settings.yaml and the rest.
  std::filesystem::path assets;
  /// Registers the game's types and start-up hooks. The engine's own are already there, and the settings are read.
  std::function<void()> install;
};

/// What differs from one launch to the next.
struct LaunchOptions {
  std::filesystem::path dataFolder;
  /// Laid over the shipped settings, in order. Their list "assetRoots" adds folders of assets.
  std::vector<std::filesystem::path> settingsFiles;
  /// Draws with OpenGL ES 2 even where 3 can be had, as the setting "display.gles2" does.
  bool gles2 = false;
};

/// Why the application is paused. It runs again when no reason is left.
enum class PauseReason { Background, Covered };

/// The run as a whole. Main thread only, but for `DataFolder`.
namespace Application {

/// A host's first step: reads the settings and installs the engine and the game. Throws when that fails.
void Prepare(const Game& game, const LaunchOptions& options);
/// A host's second step: loads the first scene, then runs the start-up hooks. Throws when the scene does not load.
void Start();
/// Runs one frame, `elapsed` real seconds after the last.
void Tick(double elapsed);
/// Pauses, tells every component, destroys every object and shuts the engine's systems down. Only the first call
/// counts.
void Quit();

/// Runs once, after the first scene has woken and before its first frame.
void AddStartupHook(std::function<void()> hook);

/// Components hear `OnPause` when the first reason comes and when the last goes.
void SetPaused(PauseReason reason, bool paused);
bool IsPaused();
bool IsQuitting();

/// Where saves and the log live.
const std::filesystem::path& DataFolder();
const std::string& Title();
const std::string& Version();

/// The frames a second that the desktop host keeps to.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Application
}  // namespace rq
