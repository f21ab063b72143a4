/*
 * Runs a host with a simulated player on it for one test, and fails the test over errors left in
 * the log. Scenes and settings are written as numbered files into a temporary folder; before the
 * launch the settings wait in the options, afterwards they are laid over the live ones. An earlier
 * run does the same in a copied process and hands on its data folder.
 */
#include "support/engine_test.h"

#include "base/build_info.h"
#include "base/errors.h"
#include "base/settings.h"
#include "engine/assets/asset_files.h"
#include "support/child_process.h"

namespace rq {

void EngineTest::TearDown() {
  // Quitting first lets the checks below see what the shutdown logs.
  Quit();
  EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
  EXPECT_THAT(log.TakeExceptions(), testing::IsEmpty());
}

void EngineTest::UseDesignSize() {
  options.width = 720;
  options.height = 1280;
}

void EngineTest::Launch(std::function<void()> install) {
  LaunchGame({.title = "Test", .version = "0.0.0", .assets = BuildInfo::SourceFolder() / "assets", .install = install});
}

void EngineTest::LaunchGame(Game game) {
  game.install = [this, install = game.install] {
    AssetFiles::AddRoot(BuildInfo::SourceFolder() / "tests/assets");
    AssetFiles::AddRoot(files.Path());
    if (install) install();
  };
  host.emplace(game, options);
  player.emplace(*host);
}

void EngineTest::Quit() {
  // The player was made from the host, so it goes first.
  player.reset();
  host.reset();
}

void EngineTest::EarlierRun(const std::function<void()>& body) {
  if (Application::DataFolder() == options.launch.dataFolder) {
    throw InvalidOperationError("This process has already launched");
  }
  ChildProcess run([&] {
    body();
    // The copy leaves through _exit, so the fixture's TearDown would never run there by itself.
    TearDown();
  });
  EXPECT_TRUE(run.Join()) << "The earlier run failed";
}

void EngineTest::Configure(const std::string& yaml) {
  const auto file = files.Write(fmt::format("settings_{}.yaml", ++fileCount), yaml);
  if (host) {
    Settings::Overlay(Data::Load(file));
  } else {
    options.launch.settingsFiles.push_back(file);
  }
}

void EngineTest::LoadScene(std::string_view yaml) {
  WriteAsset(fmt::format("scenes/test_{}.yaml", ++fileCount), yaml);
  // The scene name Test 3 leads to the file scenes/test_3.yaml.
  if (!Scenes::LoadNow(fmt::format("Test {}", fileCount))) throw Error(log.TakeErrors().back());
}

void EngineTest::LoadCanvas(std::string_view children) {
  LoadScene(fmt::format("objects: [{{name: Canvas, Canvas: {{}}, children: [{}]}}]", children));
}

Ref<GameObject> EngineTest::Find(std::string_view path) {
  const auto found = Scenes::FindObject(path, Include::Inactive);
  if (!found) throw KeyNotFoundError(fmt::format("There is no object {}", path));
  return found;
}

}  // namespace rq
