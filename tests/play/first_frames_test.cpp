// From the first frame on, every scene tells the truth: no counter or label waits, empty or with a stand-in, for the
// value that it is to show.

#include <algorithm>
#include <set>

#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/render/rich_text.h"
#include "engine/scene/scenes.h"
#include "support/play_test.h"
#include "ui/popups/popup_speak.h"

namespace rq {
namespace {

/// Long enough for every scene to have introduced itself.
constexpr double kFirstSeconds = 10;
constexpr double kLookEvery = 0.1;

/// A text that stands in for a value still to come: only dashes, dots and question marks.
bool IsStandIn(std::string_view shown) {
  std::string kept;
  for (const char c : shown) {
    if (c != ' ' && c != '\n' && c != '\t') kept += c;
  }
  return !kept.empty() && std::ranges::all_of(kept, [](char c) { return c == '-' || c == '?' || c == '.'; });
}

/// Whether the text is a line that a speech bubble is typing in, which starts out empty.
bool IsBeingTyped(const GameObject& object) {
  const auto bubble = object.GetComponentInParent<UI::PopupSpeak>();
  return bubble && bubble->IsSpeaking();
}

/// What a player would take for a missing value: a stand-in, or nothing at all in a box drawn for it.
std::set<std::string> Placeholders() {
  std::set<std::string> found;
  for (const GameObject* object : AllObjects(Include::ActiveOnly)) {
    const auto* text = object->TryComponent<Text>();
    if (!text || !text->IsEnabled()) continue;
    const std::string shown = RichText::Plain(text->GetText());
    const auto box = object->Parent() ? object->Parent()->GetComponent<Image>() : Ref<Image>();
    const bool inEmptyBox =
        shown.find_first_not_of(" \n\t") == std::string::npos && box && box->IsEnabled() && !IsBeingTyped(*object);
    if (IsStandIn(shown) || inEmptyBox) found.insert(object->Path() + " shows \"" + shown + "\"");
  }
  return found;
}

struct Entrance {
  const char* scene;
  std::vector<std::string> taps;  ///< From the hub.
};

class FirstFrames : public PlayTest, public testing::WithParamInterface<Entrance> {
 protected:
  /// Looks at the scene until its first seconds are over.
  void LookThroughFirstSeconds() {
    std::set<std::string> found;
    for (double seconds = 0; seconds < kFirstSeconds; seconds += kLookEvery) {
      found.merge(Placeholders());
      player->Wait(kLookEvery);
    }
    EXPECT_THAT(found, testing::IsEmpty()) << "in " << Scenes::ActiveName();
  }
};

TEST(StandIns, AreDashesAndQuestionMarksAndNothingElse) {
  for (const char* text : {"-", " - ", "--", "?", "..."}) EXPECT_TRUE(IsStandIn(text)) << text;
  for (const char* text : {"", "0/9", "-5", "1/7", "00:20"}) EXPECT_FALSE(IsStandIn(text)) << text;
}

TEST_F(PlayTest, TheBootShowsNoPlaceholder) {
  Launch();
  std::set<std::string> found;
  player->Until("the consent window or the hub", [&] {
    found.merge(Placeholders());
    return Scenes::ActiveName() == "Main Menu" || PlayDriver::IsVisible("PopupGDPRManager.buttonAccept");
  });
  EXPECT_THAT(found, testing::IsEmpty());
}

TEST_P(FirstFrames, ShowNoPlaceholder) {
  LaunchToHub();
  for (const std::string& button : GetParam().taps) player->Tap(button);
  player->UntilScene(GetParam().scene);
  LookThroughFirstSeconds();
}

constexpr const char* kPlay = "MainMenuManager.buttonPlay";
constexpr const char* kRovat = "PopupSelectPlayer.buttonCharacterRovat";
constexpr const char* kQuendle = "PopupSelectPlayer.buttonCharacterQuendle";

INSTANTIATE_TEST_SUITE_P(
    Scenes, FirstFrames,
    testing::Values(Entrance{"Main Menu", {}},
                    Entrance{"Rovat - Feeding",
                             {kPlay, kRovat, "PopupSelectRovatMiniGame.buttonRovatFeeding",
                              "Popup Pre Rovat Feeding Mode/Content/Panel/Level 1"}},
                    Entrance{"Rovat - Crazy",
                             {kPlay, kRovat, "PopupSelectRovatMiniGame.buttonRovatCrazy",
                              "Popup Pre Rovat Crazy Mode/Content/Panel/Level 1"}},
                    Entrance{"Rovat - Jigsaw",
                             {kPlay, kRovat, "PopupSelectRovatMiniGame.buttonRovatJigsaw",
                              "Popup Pre Rovat Jigsaw Mode/Content/Panel/Level 1"}},
                    Entrance{"Quendle IQ Test", {kPlay, kQuendle, "PopupSelectQuendlesMiniGame.buttonQuendleIQ"}},
                    Entrance{"Quendle Trap", {kPlay, kQuendle, "PopupSelectQuendlesMiniGame.buttonQuendleTrap"}},
                    Entrance{"Quendle Invaders",
                             {kPlay, kQuendle, "PopupSelectQuendlesMiniGame.buttonQuendleInvaders"}}),
    [](const auto& info) {
      std::string name = info.param.scene;
      std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
      return name;
    });

}  // namespace
}  // namespace rq
