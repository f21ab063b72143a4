#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/assets/types.h"
#include "engine/host/headless_host.h"
#include "engine/scene/scenes.h"
#include "playtest/play_driver.h"
#include "support/child_process.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace rq {

/// Runs the engine on the headless host, with the shipped assets, then tests/assets/, then the test's own files.
/// The test fails if it leaves an error or exception line that it has not taken from `log`.
class EngineTest : public testing::Test {
 protected:
  void TearDown() override;

  /// Before `Launch`: makes the screen 720 x 1280, so that a pixel is a unit of a canvas.
  void UseDesignSize();
  /// Starts the run with an empty scene. `install` registers what the test needs beyond the engine.
  void Launch(std::function<void()> install = {});
  /// Starts a game of the test's choice instead.
  void LaunchGame(Game game);
  /// Quits the run properly; otherwise that happens when the test ends.
  void Quit();
  /// Plays a whole run in a process of its own, on the same data folder: `body` launches, and the run quits after it.
  /// Call it any number of times before this process's own `Launch`, which is then a restart. It throws where processes
  /// cannot be copied: a test that runs there too begins with SKIP_UNLESS_PROCESSES_COPY().
  void EarlierRun(const std::function<void()>& body);

  /// Adds a file to the assets, such as "templates/ball.yaml".
  void WriteAsset(const std::string& path, std::string_view content) const { files.Write(path, content); }
  /// Lays YAML over the settings, before or after `Launch`.
  void Configure(const std::string& yaml);
  /// Replaces the active scene with one given as YAML. Its objects are awake, but no frame has run.
  void LoadScene(std::string_view yaml);
  /// The same with only an overlay "Canvas", whose children are given as the inside of a YAML list.
  void LoadCanvas(std::string_view children);

  void Step(int frames = 1) { host->Step(frames); }
  /// Lets that many virtual seconds pass.
  void Wait(double seconds) { host->Run(seconds); }
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double limit = 300) {
    return host->RunUntil(condition, limit);
  }

  /// The object, active or not, whose path ends in `path`; or its component `T`. Throws when there is none.
  static Ref<GameObject> Find(std::string_view path);
  template <class T>
  static Ref<T> Find(std::string_view path) {
    return *Find(path)->GetComponent<T>();
  }

  LogCapture log;
  TempFolder files;
  TempFolder dataFolder;
  /// May be changed before `Launch`.
  HeadlessHost::Options options{.launch = {.dataFolder = dataFolder.Path()}};
  std::optional<HeadlessHost> host;
  /// There while the run is.
  std::optional<PlayDriver> player;

 private:
  int fileCount = 0;
};

}  // namespace rq
