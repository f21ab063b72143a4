/*
 * Starts the whole game under changed conditions and checks that it reaches the hub, in what time
 * and with which log messages. The conditions are kept settings, outside services that fail or
 * stay silent, a slow player, unusual displays and damaged save files. Configure comes before the
 * launch it is meant for, and EarlierRun plays a previous session whose saved data the following
 * launch reads. Two parameterised suites run one test body each over a table of cases.
 */
#include <fstream>

#include "economy/money/money_di.h"
#include "economy/player/open_game_di.h"
#include "economy/player/setting_di.h"
#include "engine/host/screen.h"
#include "engine/scene/scenes.h"
#include "services/ads/ads_manager.h"
#include "shell/boot/boot_game.h"
#include "shell/boot/frame_rate_optimizer.h"
#include "shell/hub/haptic_setting_toggle.h"
#include "shell/hub/main_menu_manager.h"
#include "support/play_test.h"
#include "ui/audio/audio_manager.h"
#include "ui/progress/progressor.h"

namespace rq {
namespace {

namespace fs = std::filesystem;
using Norvo::AudioSystem::AudioManager;
using Norvo::AudioSystem::VolumeType;

class Boot : public PlayTest {};

TEST_F(Boot, ASecondLaunchAsksNothingAndKeepsTheSettings) {
  EarlierRun([&] {
    LaunchToHub();
    player->Tap("MainMenuManager.buttonSetting");
    player->Wait(0.5);
    // A tap on the slider lands in its middle, which is why the music is expected at about 0.5
    // after the restart, while the untouched effects stay at 1.
    player->Tap("Rows/Music/Slider");
    player->Tap("HapticSettingToggle");
  });
  Launch();
  player->UntilScene("Main Menu");
  EXPECT_EQ(DataSystem::OpenGame::OpenGameDI::NumberOfTimeOpenGame(), 2);
  EXPECT_NEAR(AudioManager::GetVolume(VolumeType::Music), 0.5, 0.02);
  EXPECT_EQ(AudioManager::GetVolume(VolumeType::SFX), 1);
  EXPECT_FALSE(DataSystem::Setting::SettingDI::Haptic());
  EXPECT_EQ(log.Count("[AppsFlyer] host"), 0);

  // The waits add up to 5 frames, the loading window's opening, 1 s beside the SDK's 0.2 s and the curtain's 1 s.
  player->UntilGone("Loading Window");
  EXPECT_LT(Time::RealNow(), 3.3);

  // The switch shows the kept setting, and only a tap changes it.
  player->Tap("MainMenuManager.buttonSetting");
  player->Wait(0.5);
  EXPECT_FALSE(Scenes::Find<UI::HapticSettingToggle>()->GetComponent<UI::ToggleBeautiful>()->IsOn());
  EXPECT_FALSE(DataSystem::Setting::SettingDI::Haptic());
  player->Tap("HapticSettingToggle");
  EXPECT_TRUE(DataSystem::Setting::SettingDI::Haptic());
}

TEST_F(Boot, ARemoteConfigurationThatNeverAnswersCostsThreeSeconds) {
  // Nothing in this test taps the consent window, so the configuration rules it out; otherwise the
  // player's answer would be part of the measured time.
  Configure("{sdk: {max: {consent: DoesNotApply}, remoteConfig: {fetch: Silent}}, attribution: {customHost: my.host}}");
  Launch();
  player->Wait(2.05);
  EXPECT_NEAR(Find<Norvo::UI::ProgressSystem::Progressor>("Bar")->AnimateProgress(), 0.25, 0.02);
  player->UntilScene("Main Menu");
  // The three seconds run from the start, beside the other waits.
  EXPECT_NEAR(BootGame::lastRealtimeLoadFirstScene, 3.1, 0.2);
  EXPECT_EQ(log.Count("GameConfigId: local"), 1);
  EXPECT_EQ(log.Count("my.host"), 1);
}

TEST_F(Boot, AFailedFirebaseCheckStillLeadsToTheHub) {
  Configure("sdk: {firebase: {dependencies: UnavailableMissing}}");
  for (const char* service : {"Firebase", "AnalyticsManager", "RemoteConfig"}) AllowError(service);
  LaunchToHub();
  EXPECT_EQ(DataSystem::OpenGame::OpenGameDI::NumberOfTimeOpenGame(), 1);
}

/// Takes the settings that keep one outside service from ever answering its start-up, and what is logged when it is
/// given up.
class SilentService : public PlayTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(SilentService, IsGivenUpAfterTenSecondsAndTheGameGoesOn) {
  const auto [settings, complaint] = GetParam();
  Configure(settings);
  for (const char* service : {"AnalyticsManager", "RemoteConfig", "AdsService", "did not start"}) AllowError(service);
  AllowError(complaint);
  LaunchToHub();
  // Leaves up to 6 s for the rest of the start-up beside the ten-second limit.
  EXPECT_LT(Time::RealNow(), 16);
  // Longer than another full ten-second limit, so a service given up a second time would show as a
  // second complaint in the count below.
  player->Wait(11);
  EXPECT_EQ(log.Count(complaint), 1);
  EXPECT_EQ(DataSystem::OpenGame::OpenGameDI::NumberOfTimeOpenGame(), 1);
  EXPECT_TRUE(Norvo::AdsSystem::AdsManager::IsInitialized()) << "The other ad network still serves";
}

TEST_F(Boot, TheConsentWindowWaitsForThePlayerAsLongAsItTakes) {
  Launch();
  player->UntilVisible("PopupGDPRManager.buttonAccept");
  // Three times the limit for a silent service. If the player's reading time counted as silence,
  // the log would hold a "did not start" by now.
  player->Wait(30);
  player->Tap("PopupGDPRManager.buttonAccept");
  player->UntilScene("Main Menu");
  EXPECT_EQ(log.Count("did not start"), 0);
  EXPECT_TRUE(Norvo::AdsSystem::AdsManager::IsInitialized());
}

// The services' waits overlap, and the second before the delayed objects overlaps them: with none of them answering,
// the hub comes once the longest has given up.
TEST_F(Boot, EveryServiceSilentCostsTheLongestWaitOnce) {
  Configure(
      "sdk: {max: {start: Silent}, admob: {start: Silent}, firebase: {check: Silent}, "
      "remoteConfig: {fetch: Silent, activate: Silent}}");
  for (const char* service :
       {"AnalyticsManager", "RemoteConfig", "AdsService", "did not start", "Firebase", "GameConfigManager"}) {
    AllowError(service);
  }
  Launch();
  player->UntilScene("Main Menu");
  // Two ten-second limits run in turn would already take 20 s, so this bound holds only while the
  // waits overlap.
  EXPECT_LT(BootGame::lastRealtimeLoadFirstScene, 10.5);
}

// Each pair holds the setting that silences one service and the text logged when it is given up;
// that text is both allowed and counted.
INSTANTIATE_TEST_SUITE_P(StartUps, SilentService,
                         testing::Values(std::pair{"sdk: {firebase: {check: Silent}}",
                                                   "the dependency check did not answer in 10 s"},
                                         std::pair{"sdk: {max: {start: Silent}}", "AppLovin MAX did not start in 10 s"},
                                         std::pair{"sdk: {admob: {start: Silent}}", "AdMob did not start in 10 s"}));

TEST_F(Boot, TheHubShowsOneBackgroundAndReopensTheCharacterChoiceOnce) {
  LaunchToHub();
  // The three flags add up as 0 or 1 each, so exactly one background may be active.
  EXPECT_EQ(Find("Town")->IsActive() + Find("Sea")->IsActive() + Find("Wood")->IsActive(), 1);
  // The flag is set only before the first return and not cleared here, so the second return shows
  // that the first one used it up.
  for (const bool reopen : {true, false}) {
    if (reopen) UI::MainMenuManager::OpenPopupSelectPlayer = true;
    HubReturn::ToMainMenu();
    player->Wait(3);
    EXPECT_EQ(PlayDriver::IsVisible("PopupSelectPlayer"), reopen);
  }
}

TEST_F(Boot, TheFrameRateSuitsTheDisplay) {
  // Pairs of refresh rate and expected target. 33, 61 and 243 are at most 3 above a step and fall
  // back to it, while 64 is 4 above 60 and goes up to 75. A rate of 0 gives 300.
  const std::pair<int, int> cases[] = {{33, 30}, {61, 60}, {64, 75}, {144, 144}, {243, 240}, {300, 300}, {0, 300}};
  for (const auto& [refreshRate, target] : cases) {
    Screen::refreshRate = refreshRate;
    Norvo::Utilities::FrameRateOptimizer::Optimize();
    EXPECT_EQ(Application::TargetFrameRate(), target);
  }
  // The seven cases together log a single error.
  EXPECT_EQ(log.TakeErrors().size(), 1U);
}

/// Takes the start of the damaged files' names, and what is done to them.
class DamagedSave : public PlayTest, public testing::WithParamInterface<std::tuple<const char*, const char*>> {
 protected:
  // Gathers the paths before anything is changed, because the test removes files, and a folder
  // iterator need not cope predictably with entries that vanish under it.
  std::vector<fs::path> FilesNamed(std::string_view prefix) const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder.Path())) {
      if (entry.is_regular_file() && entry.path().filename().string().starts_with(prefix)) found.push_back(entry);
    }
    return found;
  }
};

TEST_P(DamagedSave, NeverKeepsTheGameFromTheHub) {
  // Converted to std::string so that the comparisons with `how` below compare text; on plain char
  // pointers they would compare addresses.
  const auto [prefix, how] = std::tuple<std::string, std::string>(GetParam());
  // A full session with a payment comes first, so that there are saved files to damage.
  EarlierRun([&] {
    LaunchToHub();
    DataSystem::Money::MoneyDI::Coin().Plus(70, "test", "test");
  });
  constexpr std::string_view kGarbage = "thirty-seven bytes of plain garbage..";
  for (const fs::path& file : FilesNamed(prefix)) {
    if (how == "missing") fs::remove(file);
    if (how == "emptied") fs::resize_file(file, 0);
    if (how == "cut") fs::resize_file(file, fs::file_size(file) - 5);
    if (how == "garbage") std::ofstream(file) << kGarbage;
  }

  AllowError("");
  LaunchToHub();
  log.TakeExceptions();
  EXPECT_GE(DataSystem::OpenGame::OpenGameDI::NumberOfTimeOpenGame(), 1);
  // The folder is searched only after the game has quit, when the session can no longer change the
  // files.
  Quit();
  if (how == "garbage") {
    // The garbage is recognised by its length of 37 bytes alone, so the kept file may bear another
    // name than the one it was damaged under.
    const auto isKept = [&](const fs::path& file) { return fs::file_size(file) == kGarbage.size(); };
    EXPECT_TRUE(std::ranges::any_of(FilesNamed(""), isKept));
  }
}

// Three name prefixes times four kinds of damage make twelve runs.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSave,
                         testing::Combine(testing::Values("db.dat", "dbp.dat", "n."),
                                          testing::Values("missing", "emptied", "cut", "garbage")));

}  // namespace
}  // namespace rq
