#include <chrono>
#include <csignal>
#include <thread>

#include <sys/resource.h>

#include "engine/gui/rect_transform.h"
#include "engine/host/screen.h"
#include "savegame/save_game.h"
#include "support/play_test.h"
#include "ui/toasts/toast_multiple.h"

namespace rq {
namespace {

using Norvo::WindowSystem::Window;

void LimitFiles(rlim_t bytes) {
  const rlimit limit{bytes, RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

class SaveToast : public PlayTest {
 protected:
  /// Plays on, a frame each few milliseconds, until the writer's thread has made the condition hold.
  void UntilInRealTime(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 10'000 && !condition(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      player->Wait(1.0 / 60);
    }
    ASSERT_TRUE(condition());
  }
};

TEST_F(SaveToast, TellsOnceThatProgressCannotBeSavedAndOnceThatItIsAgain) {
  constexpr std::string_view kCannot = "Progress cannot be saved: a save file has grown too large";
  constexpr std::string_view kAgain = "Progress is being saved again";
  LaunchToHub();
  std::signal(SIGXFSZ, SIG_IGN);
  LimitFiles(0);
  SaveGame::Default()["toast"].SetInt(1);
  UntilInRealTime([&] { return PlayDriver::Shows(kCannot); });
  ExpectTextsFit();  // No picture: the file size limit stands.
  // Low on the screen, where no round keeps what it needs.
  const auto message = Norvo::ToastSystem::ToastMultiple::Instance()->Object().GetComponentInChildren<Window>();
  EXPECT_LT(RectTransform::Of(message->Object()).ScreenRect().max.y, Screen::Height() / 4);
  player->Until("it closes", [&] { return !PlayDriver::Shows(kCannot); });
  player->Wait(10);
  EXPECT_FALSE(PlayDriver::Shows(kCannot)) << "told twice";

  LimitFiles(RLIM_INFINITY);
  UntilInRealTime([&] { return PlayDriver::Shows(kAgain); });
  player->Until("it closes", [&] { return !PlayDriver::Shows(kAgain); });
  player->Wait(10);
  EXPECT_FALSE(PlayDriver::Shows(kAgain)) << "told twice";
  EXPECT_FALSE(PlayDriver::Shows(kCannot));
  EXPECT_THAT(log.TakeExceptions(), testing::Each(testing::HasSubstr("File too large")));
}

// Nothing can be shown as the game closes: a quit that could not save is told at the next start, once.
TEST_F(SaveToast, TellsAtTheNextStartThatTheLastQuitCouldNotSave) {
  constexpr std::string_view kLost =
      "Progress made just before the game last closed was not saved: a save file has grown too large";
  EarlierRun([&] {
    LaunchToHub();
    std::signal(SIGXFSZ, SIG_IGN);
    LimitFiles(0);
    SaveGame::Default()["lost"].SetInt(1);
    Quit();
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Quitting without saving")));
    log.TakeExceptions();
  });
  EarlierRun([&] {
    LaunchToHub();
    EXPECT_EQ(SaveGame::Default()["lost"].GetInt(), 0);
    player->Until("it shows", [&] { return PlayDriver::Shows(kLost); });
    ExpectTextsFit();
    Look("lost at quit");
    player->Until("it closes", [&] { return !PlayDriver::Shows(kLost); });
    player->Wait(10);
    EXPECT_FALSE(PlayDriver::Shows(kLost)) << "told twice";
  });
  LaunchToHub();
  player->Wait(5);
  EXPECT_FALSE(PlayDriver::Shows(kLost)) << "told again at a later start";
}

}  // namespace
}  // namespace rq
