/*
 * Launches the game's parts once and loads a scene with the services in it, under settings that
 * let both ad networks fill and show. Settings go in through Steer, which a derived fixture or a
 * test may call again to replace what the constructor set.
 */
#include "services/services_test.h"

#include <algorithm>

#include "core/install.h"
#include "economy/install.h"
#include "savegame/install.h"
#include "sdk/install.h"
#include "services/install.h"
#include "toolkit/install.h"
#include "ui/install.h"

namespace rq {

ServicesTest::ServicesTest() {
  Steer("max.consent", "DoesNotApply");
  for (const std::string network : {"max", "admob"}) {
    Steer(network + ".load",
          "{Interstitial: [Loaded], Rewarded: [Loaded], AppOpen: [Loaded], Banner: [Loaded], MRec: [Loaded]}");
    Steer(network + ".show",
          "{Interstitial: [Displayed, 1, Closed], Rewarded: [Displayed, 1, Reward, Closed], "
          "AppOpen: [Displayed, 1, Closed]}");
  }
}

void ServicesTest::Boot(const std::string& overrides, const std::string& more) {
  // Another Boot in the same run skips the launch and just replaces the scene.
  if (!host) {
    Launch([] {
      InstallSdk();
      InstallCore();
      InstallSaveGame();
      InstallToolkit();
      InstallUi();
      InstallEconomy();
      InstallServices();
    });
  }
  // An empty more leaves a comma before the closing bracket, which YAML allows.
  LoadScene("objects: [{template: templates/audio_manager.yaml}, {template: templates/services.yaml, overrides: " +
            overrides + "}, " + more + "]");
}

void ServicesTest::BootAndLoad(const std::string& overrides, const std::string& more) {
  Boot(overrides, more);
  Wait(2);
}

void ServicesTest::Steer(const std::string& key, const std::string& value) {
  std::string yaml = "{sdk: {";
  // Each dot opens one more map: max.load with the value x becomes {sdk: {max: {load: x}}}, where
  // one dot plus the two maps of the start give three closing braces.
  for (const char letter : key) yaml += letter == '.' ? std::string(": {") : std::string(1, letter);
  Configure(yaml + ": " + value + std::string(std::ranges::count(key, '.') + 2, '}'));
}

std::vector<std::string> ServicesTest::TakeLines(std::string_view prefix) {
  std::vector<std::string> lines;
  for (const std::string& line : log.Take(Log::Level::Info)) {
    if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
  }
  return lines;
}

}  // namespace rq
