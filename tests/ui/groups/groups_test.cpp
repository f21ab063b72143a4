/*
 * Taps buttons in a radio group and a check group of the Groups scene, then checks the events, the
 * selection and the button colours. GroupListener, found on the object Radio, adds the calls it
 * receives to one string, which Heard() reads and empties. An expectation on Heard() therefore
 * covers what was raised since the last read.
 */
#include "base/errors.h"
#include "engine/gui/image.h"
#include "support/engine_test.h"
#include "ui/groups/group_button.h"
#include "ui/groups/install.h"

namespace rq::Norvo::GroupButtonSystem {
namespace {

constexpr Color kSelected{0, 1, 0, 1};
constexpr Color kPressed{0, 0, 1, 1};

class GroupListener final : public Component {
 public:
  void Describe(Fields& fields) override {
    for (const char* name : {"Select", "Selected", "Again", "UnSelected"}) {
      fields.Method<Ref<ElementButton>>(
          name, [&](Ref<ElementButton> element) { heard += fmt::format("{}({}) ", name, element->Object().name); });
    }
  }

  std::string heard;
};

class GroupsTest : public EngineTest {
 protected:
  void SetUp() override {
    Launch([] {
      InstallGroups();
      Types::Register<GroupListener>("GroupListener");
    });
    ASSERT_TRUE(Scenes::LoadNow("Groups"));
    radio = Find<GroupButton>("Radio");
    checks = Find<GroupButton>("Checks");
  }

  static std::string Heard() { return std::exchange(Find<GroupListener>("Radio")->heard, ""); }
  static Color ColorOf(std::string_view name) { return Find<Image>(name)->color; }

  // Joins names in the order the group returns them, which is not the order of tapping: Z is
  // tapped before Y below, yet the result is "YZ".
  static std::string Selection(Ref<GroupButton> group) {
    std::string names;
    for (const Ref<ElementButton> element : group->GetButtonsSelected()) names += element->Object().name;
    return names;
  }

  Ref<GroupButton> radio;
  Ref<GroupButton> checks;
};

TEST_F(GroupsTest, ARadioClickRaisesItsEventsInOrderAndCanBeRefused) {
  // The first frame makes the group choose A by itself, with events.
  Step();
  EXPECT_EQ(Heard(), "Select(A) Selected(A) ");
  player->TapNow("C");
  EXPECT_EQ(Heard(), "Select(C) UnSelected(A) Selected(C) ");
  player->TapNow("C");
  EXPECT_EQ(Heard(), "Again(C) ");

  // The listener runs while the choice is still pending, so the flag stops it after Select: no
  // UnSelected or Selected follows, and C stays chosen.
  radio->m_event.m_OnSelect.Add([&] { radio->GetButtonSelect()->isCancelEventSelect = true; });
  player->TapNow("B");
  EXPECT_EQ(Heard(), "Select(B) ");
  EXPECT_EQ(Selection(radio), "C");
  EXPECT_EQ(ColorOf("B"), Color::White());

  radio->Select_NoFireEvent(2);
  radio->SelectAll();
  EXPECT_EQ(log.Count("You cannot select all in select mode single"), 1);
  EXPECT_EQ(Selection(radio), "B");
  radio->UnSelectAll_NoFireEvent();
  EXPECT_FALSE(radio->GetButtonSelected());
  EXPECT_EQ(Heard(), "");
}

TEST_F(GroupsTest, AChoiceMadeBeforeTheStartStandsAndHiddenMembersCount) {
  radio->Select([](const ElementButton& element) { return element.Object().name == "Hidden"; });
  Step();
  EXPECT_EQ(Selection(radio), "Hidden");
  // Two numberings meet here. Selection counts the hidden member, so Hidden is 1 and B is 2, as in
  // the test above. CountButton() and GetButtonAt() skip it, which makes B 1.
  EXPECT_EQ(radio->IndexOfFirstSelected(), 1);
  EXPECT_EQ(radio->CountButton(), 3);
  EXPECT_EQ(radio->GetButtonAt(1), Find<ElementButton>("B"));
  EXPECT_THROW(radio->Select(4), OutOfRangeError);
}

TEST_F(GroupsTest, CheckButtonsToggleAndOnlyDirectChildrenBelong) {
  for (const char* name : {"X", "Z", "Y", "X", "Deep"}) player->TapNow(name);
  EXPECT_EQ(Selection(checks), "YZ");
  EXPECT_EQ(checks->CountButton(), 3);
  // Going to Single keeps the first of the selected buttons, Y, and drops Z.
  checks->SetSelectMode(GroupButton::SelectMode::Single);
  EXPECT_EQ(Selection(checks), "Y");

  checks->SetSelectMode(GroupButton::SelectMode::Multiple);
  checks->UnSelectAll();
  EXPECT_EQ(checks->IndexOfFirstSelected(), -1);
  checks->SelectAll();
  EXPECT_EQ(Selection(checks), "XYZ");
}

TEST_F(GroupsTest, TheLookShowsThePressTheSelectionOrThatItIsDisabled) {
  player->Move("B");
  EXPECT_EQ(ColorOf("B"), Color::White());
  player->Press("A");
  EXPECT_EQ(ColorOf("A"), kPressed);
  // The button is still held, but with the pointer off A the pressed colour gives way to the
  // selected one.
  player->Move("B");
  EXPECT_EQ(ColorOf("A"), kSelected);
  player->Release();

  Find<ElementButton>("A")->SetInteractable(false);
  // Discards the events of the start, so that the next read shows the tap on the disabled button
  // alone.
  Heard();
  player->TapNow("A");
  EXPECT_EQ(Heard(), "");
  EXPECT_EQ(ColorOf("A"), Color::Black());
  Find<ElementButton>("A")->SetInteractable(true);
  EXPECT_EQ(ColorOf("A"), kSelected);
}

}  // namespace
}  // namespace rq::Norvo::GroupButtonSystem
