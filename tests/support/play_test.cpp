/*
 * Runs the shipped game for a test and judges what it logs and shows. A test launches it, moves on
 * through `player`, and may call `Look` at moments of interest, which checks the screen and can
 * draw a picture. Errors logged on the way are not judged at once: they collect in `log` until
 * `TearDown` compares them with the usual ones and those the test has allowed.
 */
#include "support/play_test.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "base/errors.h"
#include "engine/gui/canvas.h"
#include "engine/gui/pointer_query.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/selectable.h"
#include "engine/render/font.h"
#include "engine/render/text_block.h"
#include "shell/game.h"

namespace rq {
namespace {

/// The error lines of ordinary play.
constexpr std::array<std::string_view, 2> kUsualErrors{
    "AnalyticsManager - Parameter value cannot null: ",  // A currency change that gives no place or reason.
    " ads load failed: No fill. ",                       // As shipped, only rewarded advertisements fill.
};

constexpr const char* kHubScene = "Main Menu";
constexpr const char* kPlayButton = "MainMenuManager.buttonPlay";
constexpr const char* kAgreeButton = "PopupGDPRManager.buttonAccept";

}  // namespace

void PlayTest::TearDown() {
  // The game quits before the log is read, so that an error logged while it shuts down fails the
  // test as well. A line passes if it contains one of the texts anywhere.
  Quit();
  for (const std::string& line : log.TakeErrors()) {
    const auto isInLine = [&](std::string_view text) { return line.find(text) != std::string::npos; };
    if (std::ranges::none_of(kUsualErrors, isInLine) && std::ranges::none_of(allowedErrors, isInLine)) {
      ADD_FAILURE() << "Error line: " << line;
    }
  }
  EngineTest::TearDown();
}

void PlayTest::Launch() { LaunchGame(ShippedGame()); }

void PlayTest::LaunchToHub() {
  Launch();
  // The consent window may or may not come, so the wait ends at whichever shows first. A wait for
  // the button alone would not end when the hub opens directly.
  player->Until("the consent window or the hub",
                [] { return Scenes::ActiveName() == kHubScene || PlayDriver::IsVisible(kAgreeButton); });
  if (Scenes::ActiveName() != kHubScene) player->Tap(kAgreeButton);
  player->Until("the hub", [] { return PlayDriver::CanTap(kPlayButton); });
}

void PlayTest::Remember(const std::string& name, std::string_view text) const { files.Write(name + ".memo", text); }

std::string PlayTest::Recall(const std::string& name) const {
  std::ifstream file(files.Path() / (name + ".memo"));
  if (!file) throw KeyNotFoundError("Nothing was remembered as " + name);
  return {std::istreambuf_iterator<char>(file), {}};
}

void PlayTest::ExpectTextsFit() {
  for (const GameObject* object : AllObjects(Include::ActiveOnly)) {
    const auto* text = object->TryComponent<TextBlock>();
    if (!text) continue;
    EXPECT_FALSE(text->Overflows()) << object->Path() << " overflows with: " << text->GetText();
    EXPECT_EQ(Font::MissingGlyphs(text->GetText()), "") << object->Path();
  }
}

void PlayTest::ExpectTargetsFitAFinger() {
  constexpr float kFingertip = 80;
  for (GameObject* object : AllObjects(Include::ActiveOnly)) {
    const auto* control = object->TryComponent<Selectable>();
    if (!control || !control->IsInteractable() || !Canvas::Of(*object)) continue;
    // A control that is covered at its middle is passed over, as a tap there would not press it.
    if (!IsPressable(*object, ScreenPointOf(*object))) continue;
    // In its own units: a control that pops in is measured at its full size.
    const Vec2 size = control->HitArea()->Size();
    EXPECT_GE(std::min(size.x, size.y), kFingertip) << object->Path() << " is " << size.x << " x " << size.y;
  }
}

void PlayTest::Look(std::string_view name) {
  ExpectTextsFit();
  ExpectTargetsFitAFinger();
  const char* folder = std::getenv("RQ_SHOTS");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string file = fmt::format("{}.{}.{}.png", test->test_suite_name(), test->name(), name);
  // Parameterized tests have slashes in their names, which would otherwise be read as folders:
  // `Suite/Name.Case/0` becomes `Suite.Name.Case.0`.
  std::ranges::replace(file, '/', '.');
  player->Shot(std::filesystem::path(folder) / file);
}

}  // namespace rq
