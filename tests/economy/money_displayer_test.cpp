/*
 * Checks when a money label catches up with the stored balance: in the next frame if nothing
 * plays, or held back and raised in steps while coins fly to it. Each test starts from 100 coins
 * in a small scene, changes the money, then starts an effect and steps frames to see which texts
 * appear. The money must change before the effect starts, because the effect reveals an increase
 * that is already stored.
 */
#include "economy/display/money_displayer.h"

#include <string>
#include <vector>

#include "economy/display/game_item_emission_and_fly_effect_ui.h"
#include "economy/install.h"
#include "economy/items/game_item_table.h"
#include "economy/money/money_di.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "support/ui_framework_test.h"

namespace rq::MoneyDisplayerSystem {
namespace {

using namespace DataSystem::Money;
using testing::ElementsAre;

class MoneyDisplayerTest : public UiFrameworkTest {
 protected:
  void SetUp() override {
    Launch([] {
      Install();
      InstallEconomy();
    });
    // Given before the scene loads, so the label opens at 100 with no increase waiting to be
    // shown.
    MoneyDI::Coin().Plus(100);
    LoadScene(R"(
objects:
  - name: Canvas
    Canvas: {}
    children:
      - {name: Chest, RectTransform: {}, GameItemEmissionAndFlyEffectUI: {cellTemplate: templates/ui/fly_cell.yaml}}
      - {template: templates/ui/coin_counter.yaml}
      - {name: Short, Text: {}, MoneyDisplayer: {textAmount: ., useAbbreviated: true}}
)");
    Step();
    counter = Find<MoneyDisplayer>("Coin Counter");
  }

  static std::string Label() { return Find<Text>("Amount")->GetText(); }

  /// Each text that the label shows in that time.
  std::vector<std::string> Watch(double seconds) {
    // Begins with the text before the first step, so a label that stays still gives exactly one
    // entry.
    std::vector shown{Label()};
    for (int frame = 0; frame < seconds * HeadlessHost::kFramesPerSecond; ++frame) {
      Step();
      if (Label() != shown.back()) shown.push_back(Label());
    }
    return shown;
  }

  Ref<MoneyDisplayer> counter;
};

// The second effect has no increase left to reveal, so its callback must not run. The first
// callback reads 103, which shows that it runs after the last coin is counted.
TEST_F(MoneyDisplayerTest, LabelWaitsForTheCoinsAndRisesWithEach) {
  std::vector<std::string> atFinish;
  MoneyDI::Coin().Plus(3);
  counter->ShowPlusEffect(Find("Chest"), [&] { atFinish.push_back(Label()); });
  EXPECT_THAT(Watch(0.95), ElementsAre("100"));
  EXPECT_THAT(Watch(1), ElementsAre("100", "101", "102", "103"));
  counter->ShowPlusEffect(Find("Chest"), [&] { atFinish.emplace_back("nothing to show"); });
  Wait(2);
  EXPECT_THAT(atFinish, ElementsAre("103"));
}

TEST_F(MoneyDisplayerTest, WithoutAnEffectItCatchesUpInTheNextFrame) {
  MoneyDI::Coin().Plus(1899);
  EXPECT_EQ(Label(), "100");
  // The abbreviated label has already changed while the counter still waits for its frame.
  EXPECT_EQ(Find<Text>("Short")->GetText(), "1.9K");
  Step();
  EXPECT_EQ(Label(), "1999");

  MoneyDI::Coin().Minus(999);
  counter->Object().SetActive(false);
  counter->Object().SetActive(true);
  EXPECT_EQ(Label(), "1000") << "being hidden in that frame must not leave it stale";
}

// Each effect reveals 1 of the 50 new coins, giving 101 and 102. The jump to 150 waits until both
// have ended, and the gems added meanwhile must not touch the coin label.
TEST_F(MoneyDisplayerTest, RealAmountShowsOnlyAfterTheLastOfOverlappingEffects) {
  MoneyDI::Coin().Plus(50);
  counter->ShowPlusEffect(Find("Chest"), 1);
  Wait(0.5);
  counter->ShowPlusEffect(Find("Chest"), 1);
  MoneyDI::Gem().Plus(7);
  EXPECT_THAT(Watch(2), ElementsAre("100", "101", "102", "150"));
}

TEST_F(MoneyDisplayerTest, CustomEffectHoldsTheLabelUntilItEnds) {
  MoneyDI::Coin().Plus(50);
  counter->BeginCustomPlusEffect();
  // The label shows the old 100 plus these 20, and stays there although 150 is stored.
  counter->PlusAnimationAmount(20);
  EXPECT_THAT(Watch(1), ElementsAre("120"));
  counter->EndCustomPlusEffect();
  EXPECT_EQ(Label(), "150");
  // One end too many is reported in the log.
  counter->EndCustomPlusEffect();
  EXPECT_THAT(log.TakeErrors(), ElementsAre("countPlusEffectPlaying nhỏ hơn 0"));
}

TEST_F(MoneyDisplayerTest, LeavingTheSceneDuringAnEffectCallsNothing) {
  MoneyDI::Coin().Plus(50);
  counter->ShowPlusEffect(Find("Chest"), 50, [] { FAIL() << "the effect ends with its counter"; });
  Wait(0.5);
  // Replacing the scene removes the counter in the middle of its effect; the later coin and the
  // two seconds give a leftover callback time to show itself.
  LoadScene("objects: []");
  MoneyDI::Coin().Plus(1);
  Wait(2);
}

TEST_F(MoneyDisplayerTest, ItemEffectFliesEachItemsOwnIcon) {
  const auto effect = Find<Norvo::UI::GameItemEmissionAndFlyEffectUI>("Chest");
  std::vector<Ref<Sprite>> expected;
  for (const char* id : {"scissor", "gem"}) {
    effect->Play(id, Find("Chest"), Find("Icon"), 1);
    expected.push_back(GameItemSystem::GameItemTable::GetIcon(id));
  }
  // The flying cells become children of the chest in the order in which the effects were played.
  for (int index = 0; index < 2; ++index) {
    EXPECT_EQ(Find("Chest")->Child(index)->GetComponent<Image>()->GetSprite(), expected[index]);
  }
}

}  // namespace
}  // namespace rq::MoneyDisplayerSystem
