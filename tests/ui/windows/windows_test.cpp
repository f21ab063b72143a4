/*
 * Drives windows, toasts, the overlay, the speech bubble and scene transitions through their
 * public calls, while the tests themselves move the clock with Step and Wait. Listeners append
 * words to one shared list, `heard`, and a test compares that list with the order it expects.
 * Errors and exceptions that a test provokes are taken from `log` in the same manner. Scenes and
 * templates are small YAML texts, whose object names are what the tests look up afterwards.
 */
#include "base/errors.h"
#include "engine/gui/canvas.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/text.h"
#include "engine/host/screen.h"
#include "support/ui_framework_test.h"
#include "ui/popups/button_mini_game_level.h"
#include "ui/popups/popup_overlay_all.h"
#include "ui/popups/popup_speak.h"
#include "ui/toasts/toast_fly_up.h"
#include "ui/toasts/toast_multiple.h"
#include "ui/toasts/toast_setting.h"
#include "ui/toasts/toast_single.h"
#include "ui/transitions/scene_transitioner.h"
#include "ui/transitions/scene_transitioner_setting.h"
#include "ui/windows/window_avatar.h"
#include "ui/windows/window_manager.h"

namespace rq {
namespace {

using namespace Norvo::SceneTransitionerSystem;
using namespace Norvo::ToastSystem;
using namespace Norvo::WindowSystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Windows : public UiFrameworkTest {
 protected:
  // "open" and "close" mark the start of a change, "opened" and "closed" its end, so a list that
  // has the first without the second shows a change that was interrupted.
  void Listen(Window& window) {
    window.windowEvents.onOpen.Add([this] { heard.emplace_back("open"); });
    window.windowEvents.onOpened.Add([this] { heard.emplace_back("opened"); });
    window.windowEvents.onClose.Add([this] { heard.emplace_back("close"); });
    window.windowEvents.onClosed.Add([this] { heard.emplace_back("closed"); });
  }
  // Empties the list as it returns it, so that the next expectation sees only what came later.
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  // The asset has to be written first, because the manager finds a window's prefab by its name.
  Ref<Window> NewPopup(const std::string& name) {
    WriteAsset("resources/window/" + name + ".yaml", "template: templates/ui/popup.yaml");
    return WindowManager::GetWindow(name);
  }

  /// The texts on screen, in the order of the tree.
  static std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const auto text : Scenes::FindAll<Text>()) texts.push_back(text->ShownText());
    return texts;
  }

  // Each test has a fixture object of its own, so the list starts empty. Lambdas given to windows
  // and transitions write to it through `this`.
  std::vector<std::string> heard;
};

TEST_F(Windows, APopupPopsInOnRealTimeAndAnInterruptedOpeningNeverReportsOpened) {
  const auto window = NewPopup("a");
  Listen(*window);
  // What this throws is logged and stops neither the once-listener nor the opening. It throws at
  // both openings below, hence two "listener" entries at the end.
  window->windowEvents.onOpen.Add([] { throw Error("listener"); });
  // Runs for one opening only: the second list below has "open" without "once". The cast needs the
  // exact type, and the literal 3 passed further down is an int.
  window->windowEventsOnce.OnOpen = [&](const WindowEventData& data) {
    heard.push_back(fmt::format("once {}", std::any_cast<int>(data.parameters->at("level"))));
  };
  // Scaled time stands still from here, so an animation that followed it would never get to
  // "opened".
  Time::SetScale(0);
  window->OpenWithParameter("level", 3);
  // Twelve frames in, the content has swung past its full size, to about 1.11, before it settles.
  Step(12);
  EXPECT_NEAR(window->Object().Find("Content")->transform.LocalScale().x, 1.11, 0.01);
  Wait(0.2);
  // The window is open by now, so this call changes nothing: "open" is heard once, and the state
  // before the present one is still Opening.
  window->Open();
  EXPECT_THAT(TakeHeard(), ElementsAre("open", "once 3", "opened"));
  EXPECT_EQ(window->preWindowState, WindowState::Opening);

  // The silent close leaves no word in the list. The first Reverse then opens the window, and the
  // second, three frames later, turns it back before "opened" is due.
  window->CloseImmediateSilent();
  window->Reverse();
  Step(3);
  window->Reverse();
  Wait(1);
  EXPECT_THAT(TakeHeard(), ElementsAre("open", "close", "closed"));
  EXPECT_FALSE(window->Object().IsActiveSelf());
  EXPECT_THAT(log.TakeExceptions(), ElementsAre("listener", "listener"));
}

TEST_F(Windows, ARequestWhoseWindowOrListenerHasGoneDoesNothing) {
  const auto window = NewPopup("a");
  const auto listener = GameObject::Create();
  // The callback belongs to `listener`. Once that object is destroyed the window still opens, but
  // "orphan" is never heard.
  window->windowEventsOnce.OnOpen = {listener, [&] { heard.emplace_back("orphan"); }};
  listener->DestroyImmediate();
  // At 0.9 s the request is still pending and the window has had no state yet; at 1.1 s it has
  // been carried out.
  window->OpenImmediateDelay(1);
  Wait(0.9);
  EXPECT_EQ(window->windowState, WindowState::Null);
  Wait(0.2);
  EXPECT_TRUE(window->IsOpened());

  Listen(*window);
  // The scene is replaced before the half second is over. The pending close must lapse with its
  // window and not reach for an object that is gone.
  window->CloseDelay(0.5F);
  LoadScene("objects: []");
  Wait(1);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Windows, AWindowClosedByItsOwnOpenListenerStaysClosed) {
  const auto window = NewPopup("a");
  // The close runs inside Open, before Open has returned. If Open then carried on with its own
  // animation, the window would be open again a second later.
  window->windowEventsOnce.OnOpen = [&] { window->CloseImmediate(); };
  window->Open();
  Wait(1);
  EXPECT_TRUE(window->IsClosed());
}

TEST_F(Windows, FirstActionsAvatarsAndWiredButtons) {
  // Early closes itself in its Awake. Late names no first action and is made known to the manager,
  // which the button needs in order to close it by name. Avatar refers to Early and starts
  // inactive.
  LoadScene(R"(objects:
    - {name: Early, Window: {firstAction: {when: Awake, actionType: CloseImmediate}}}
    - {name: Late, Window: , AddToWindowManagerRuntime: }
    - {name: Avatar, active: false, WindowAvatar: {originalWindow: Early}}
    - Canvas:
      WindowManagerMethodShortcut:
      children:
        - template: templates/ui/button.yaml
          Button: {onClick: [{target: .., call: WindowManagerMethodShortcut.CloseWindow, with: LATE}]})");
  // An action set for Awake is complete when the load returns, whereas Late has no state until a
  // frame has run, and is open after it.
  EXPECT_TRUE(Find<Window>("Early")->IsClosed());
  EXPECT_EQ(Find<Window>("Late")->windowState, WindowState::Null);
  Step();
  EXPECT_TRUE(Find<Window>("Late")->IsOpened());
  // The button passes "LATE" and the object is called Late: names match without regard to case.
  player->TapNow("Button");
  EXPECT_TRUE(Find<Window>("Late")->IsClosed());

  // No time passes between these calls, so the avatar reports "open" and "opened" at once. After
  // the silent close it still counts as opened, while the window it refers to is closed.
  const auto avatar = Find<Window>("Avatar");
  Listen(*avatar);
  avatar->Open();
  avatar->CloseSilent();
  EXPECT_THAT(heard, ElementsAre("open", "opened"));
  EXPECT_TRUE(avatar->IsOpened() && Find<Window>("Early")->IsClosed());
}

TEST_F(Windows, AnimationsTurnRoundFromWhereTheyAre) {
  // Driven takes its alpha from linear clips of one second, which makes the time left easy to work
  // out. Grown uses a tween that both fades and scales.
  LoadScene(R"(objects:
    - name: Driven
      active: false
      CanvasGroup:
      Window: {windowAnim: ., openDuration: 1, closeDuration: 1}
      WindowAnimAnimator:
      Animator: {clips: {Open: {length: 1, alpha: {0: 0, 1: 1}}, Close: {length: 1, alpha: {0: 1, 1: 0}}}}
    - name: Grown
      active: false
      CanvasGroup:
      Window: {windowAnim: .}
      WindowAnimTweenFadeAndScaleUp: {content: .})");
  const auto driven = Find<Window>("Driven");
  driven->Open();
  // After 0.4 s the alpha is 0.4, so a close that starts there needs 0.4 s. It is not done at 0.35
  // s but is by 0.45 s; a close that started from full alpha would take the whole second.
  Wait(0.4);
  driven->Close();
  EXPECT_FALSE(WaitUntil([&] { return driven->IsClosed(); }, 0.35));
  EXPECT_TRUE(WaitUntil([&] { return driven->IsClosed(); }, 0.1));

  // Deactivating the object in the middle of a close completes it: the state is closed and the
  // alpha is at the clip's end, 0, not wherever the animation had got to.
  driven->OpenImmediate();
  driven->Close();
  driven->Object().SetActive(false);
  EXPECT_TRUE(driven->IsClosed());
  EXPECT_EQ(Find<CanvasGroup>("Driven")->alpha, 0);

  const auto grown = Find<Window>("Grown");
  const auto scale = [&] { return grown->GetTransform().LocalScale().x; };
  // From closed, the tween starts at a scale of 0.9.
  grown->Open();
  EXPECT_FLOAT_EQ(scale(), 0.9F);
  Wait(1);
  // Closing scales the content up past 1. Opening again after 0.2 s must go on from there, so the
  // scale is above 1.05 and has not jumped back to 0.9.
  grown->Close();
  Wait(0.2);
  grown->Open();
  EXPECT_GT(scale(), 1.05F);
}

TEST_F(Windows, TheManagerKeepsOneOfEachPerSceneAndTheOpenedOneComesToTheFront) {
  const std::array windows{NewPopup("a"), NewPopup("b"), NewPopup("c")};
  const auto order = [&](int i) { return windows[i]->GetComponent<Canvas>()->sortingOrder; };
  // The fourth opening names the first window again. It goes to the front at 57, while b and c
  // take 55 and 56: the orders stay packed and do not grow with every opening. Capital letters
  // find the same windows.
  for (const char* name : {"A", "B", "C", "a"}) WindowManager::OpenWindow(name);
  EXPECT_THAT((std::array{order(0), order(1), order(2)}), ElementsAre(57, 55, 56));
  // Three windows are open, and the count that is given a name leaves that window out.
  EXPECT_EQ(WindowManager::CountWindowOpen("B"), 2);
  // A name that is taken refuses another window, and an unknown one opens nothing. The error shows
  // the name in lower case, as the manager looks it up.
  EXPECT_FALSE(WindowManager::RegisterWindow("a", windows[1]));
  EXPECT_FALSE(WindowManager::OpenWindow("Nope"));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("Cannot find window <color=red>nope</color> prefab from: Resources/Window/nope"));

  // The later request takes the place of the earlier. After the load and the delay b is open, and
  // a total of 1 rules out a.
  WindowManager::OpenWindowWhenSceneLoaded("a");
  WindowManager::OpenWindowImmediateWhenSceneLoaded("b", 1);
  LoadScene("objects: []");
  // The old scene took its windows with it, and the delay of 1 s has not yet passed, so b has no
  // instance.
  EXPECT_FALSE(WindowManager::IsHasWindowInstance("b"));
  Wait(1.1);
  EXPECT_TRUE(WindowManager::GetWindow("b")->IsOpened());
  EXPECT_EQ(WindowManager::CountWindowOpen(), 1);
}

// The hold lives in the coroutine's frame. As 100 s is far longer than the test lasts, only the
// end of the coroutine's owner can let go of it here.
Timeline Block() {
  const auto blocked = UI::PopupOverlayAll::Hold();
  co_await Seconds(100);
}

TEST_F(Windows, TheOverlayBlocksWhileHeldAndLetsGoWithItsScene) {
  const char* const scene = "objects: [{Canvas: , children: [{template: templates/ui/level_button.yaml}]}]";
  int clicks = 0;
  // Looks the button up afresh, since each load makes a new one. Its listeners are replaced by a
  // counter, and the exchange resets the count for the next call.
  const auto clickGetsThrough = [&] {
    const auto button = Find<UI::ButtonMiniGameLevel>("Button Level");
    button->SetLocked(true);
    button->onClick.Clear();
    button->onClick.Add([&] { ++clicks; });
    player->TapNow(button);
    return std::exchange(clicks, 0) == 1;
  };
  LoadScene(scene);
  // With nothing held, Hide must not count against the hold that follows: the tap is still
  // blocked.
  UI::PopupOverlayAll::Hide();
  UI::PopupOverlayAll::Hold().ReleaseDelay(1);
  EXPECT_FALSE(clickGetsThrough());
  // The second hold starts while the first has a second left. At 2 s the first has been released,
  // and the overlay must still block for the other.
  Find<Component>("Button Level")->StartTimeline(Block());
  Wait(2);
  EXPECT_FALSE(clickGetsThrough());
  // Replacing the scene destroys the button and its timeline, and with them the remaining hold.
  LoadScene(scene);
  EXPECT_TRUE(clickGetsThrough());
}

TEST_F(Windows, ABubbleTypesItsLineAndCanBeCutShort) {
  LoadScene("objects: [{Canvas: , children: [{template: templates/ui/speech_bubble.yaml}]}]");
  const auto bubble = Find<UI::PopupSpeak>("Speech Bubble");
  // Ten letters in one second is one every 0.1 s, so five are out at 0.52 s. The wait after
  // StopSpeak shows that no more follow.
  bubble->Speak("abcdefghij", 1);
  Wait(0.52);
  bubble->StopSpeak();
  Wait(1);
  EXPECT_THAT(Texts(), ElementsAre("abcde"));
  EXPECT_FALSE(bubble->IsSpeaking());

  // Characters of several bytes and a tag must both come through whole once the typing is done.
  const auto typing = bubble->Speak("给我 <color=green>Cheese</color>", 0.5F);
  EXPECT_TRUE(bubble->IsSpeaking());
  EXPECT_TRUE(WaitUntil([&] { return !typing.IsRunning(); }, 0.6));
  EXPECT_THAT(Texts(), ElementsAre("给我 <color=green>Cheese</color>"));
}

TEST_F(Windows, ToastsStackQueueAndRiseOnRealTime) {
  const Vec2 screen = Screen::Size();
  Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y) * 2);  // Room for three.
  // Toasts have to come and go on real time, even while the game's own time stands still.
  Time::SetScale(0);
  ToastMultiple::Show("one");
  ToastMultiple::Show("two, which is so long a message that it has to go on for a second line");
  ToastMultiple::Show("three");
  Wait(0.4);
  const auto toasts = ToastMultiple::Instance()->Object().GetComponentsInChildren<Window>();
  // Index 0 is the oldest toast. The newest lies lowest, and each older one is higher by its own
  // height plus a gap of 20, so the message of two lines moves its neighbour further.
  const auto rect = [&](int i) { return toasts.at(i)->GetComponent<RectTransform>(); };
  EXPECT_GT(rect(1)->Height(), rect(2)->Height());
  EXPECT_FLOAT_EQ(rect(1)->AnchoredPosition().y, rect(2)->AnchoredPosition().y + rect(1)->Height() + 20);
  EXPECT_FLOAT_EQ(rect(0)->AnchoredPosition().y, rect(1)->AnchoredPosition().y + rect(0)->Height() + 20);
  // By 2.6 s all have gone, and the container switches itself off.
  Wait(2.2);
  EXPECT_FALSE(ToastMultiple::Instance()->Object().IsActive());
  Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));

  ToastSetting::Instance()->m_toastSingle = nullptr;  // The sample serves instead.
  // Single toasts take turns: "second" waits until "first" has gone.
  ToastSingle::Show("first");
  ToastSingle::Show("second");
  EXPECT_THAT(Texts(), ElementsAre("first"));
  Wait(2.6);
  EXPECT_THAT(Texts(), ElementsAre("second"));
  Wait(2.6);

  LoadScene("objects: [{Canvas: , children: [{name: Spot, RectTransform: {position: [100, 200]}}]}]");
  ToastFlyUp::Show("+5", *Find("Spot"));
  const auto risen = ToastFlyUp::Instance()->Object().GetComponentInChildren<Window>();
  // At this moment the toast is straight above its spot by 18.75, three quarters of 25.
  Wait(1.15);
  const Vec3 offset = risen->GetTransform().Position() - Find("Spot")->transform.Position();
  EXPECT_NEAR(offset.x, 0, 0.01);
  EXPECT_NEAR(offset.y, 25 * 0.75, 0.5);
  Wait(1.5);
  EXPECT_THAT(Texts(), IsEmpty());
}

// A message that is on screen is not shown again, however often it is asked for, and on a screen of the usual height
// the stack never rises into the top bar: an older message that would, closes early.
TEST_F(Windows, ToastsNeverStackARepeatOrCoverTheTopBar) {
  Screen::SetSize(720, 1280);
  Time::SetScale(0);
  // Counts only toasts that are opening or open, as a closed one may still be among the children.
  const auto open = [] {
    std::vector<std::string> texts;
    for (const auto& window : ToastMultiple::Instance()->Object().GetComponentsInChildren<Window>()) {
      if (window->IsOpeningOrOpened()) texts.push_back(window->Object().GetComponentInChildren<Text>()->GetText());
    }
    return texts;
  };
  // Four requests within 0.4 s, while the first toast is still up, leave a single one.
  for (int time = 0; time < 4; ++time) {
    ToastMultiple::Show("Out of knives");
    Wait(0.1);
  }
  EXPECT_THAT(open(), ElementsAre("Out of knives"));
  Wait(2.5);
  ToastMultiple::Show("Out of knives");
  EXPECT_THAT(open(), ElementsAre("Out of knives")) << "once it has gone it may come again";

  // With the repeat still up, these make three. The oldest closes early to make room, although its
  // time is not over.
  ToastMultiple::Show("Not enough coins");
  ToastMultiple::Show("Progress cannot be saved: the disk is full");
  Wait(0.4);
  EXPECT_THAT(open(), ElementsAre("Not enough coins", "Progress cannot be saved: the disk is full"));
  const auto top = ToastMultiple::Instance()->Object().GetComponent<RectTransform>()->ScreenRect().max.y;
  for (const auto& window : ToastMultiple::Instance()->Object().GetComponentsInChildren<Window>()) {
    // The bar's 150 is meant for a height of 1280 and scales with the screen.
    EXPECT_LE(window->Object().GetComponent<RectTransform>()->ScreenRect().max.y, top - 150 * Screen::Size().y / 1280);
  }
}

// Adds the global transition events to the same list. "done" reads the active scene's name when it
// fires, and so proves that the new scene is already active by then.
class Transitions : public Windows {
 protected:
  void SetUp() override {
    Windows::SetUp();
    WriteAsset("scenes/next.yaml", "objects: [{name: Arrived}]");
    auto& events = SceneTransitioner::Event();
    events.onTransitionStart.Subscribe([this](const std::string& name) { heard.push_back("start " + name); });
    events.onLoadStart.Add([this] { heard.emplace_back("load"); });
    events.onLoadDone.Add([this] { heard.push_back("done " + Scenes::ActiveName()); });
    events.onTransitionEnd.Add([this] { heard.emplace_back("end"); });
  }
};

TEST_F(Transitions, TheCurtainStaysForItsMinimumAndThenLetsGo) {
  const auto curtain = SceneTransitioner::Default();
  SceneTransitioner::EventOnce().onLoadDone = [&] { heard.emplace_back("once"); };
  curtain->LoadSceneAsync("Next");
  // The minimum may be set once the load is under way. At 3.3 s the curtain still holds the scene
  // back; by 4 s it has let go.
  curtain->SetMinDuration(3);
  Wait(3.3);
  EXPECT_THAT(TakeHeard(), ElementsAre("start Next", "load"));
  Wait(0.7);
  EXPECT_THAT(TakeHeard(), ElementsAre("done Next", "once", "end"));

  // Neither the minimum nor the once-listener carries over: this load is done within 2 s, and
  // "once" is missing.
  curtain->LoadSceneAsync("Next");
  Wait(2);
  EXPECT_THAT(TakeHeard(), ElementsAre("start Next", "load", "done Next", "end"));
}

TEST_F(Transitions, ASceneThatCannotBeLoadedOpensTheCurtainAgain) {
  // Without a default the sample steps in, and says so once in the log.
  SceneTransitionerSetting::Instance()->m_default = nullptr;
  SceneTransitioner::Default()->LoadSceneAsync("Missing");
  Wait(2);
  EXPECT_EQ(log.Count("You are using Scene Transitioner Sample"), 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Missing")));
  // A failed load skips "done" but still reaches "end", so the player is not left behind a closed
  // curtain.
  EXPECT_THAT(heard, ElementsAre("start Missing", "load", "end"));
}

TEST_F(Transitions, ASceneOwnTransitionerCanHoldActivationBackAndGoesAfterwards) {
  LoadScene("objects: [{template: templates/ui/curtain.yaml}]");
  const auto curtain = Find<SceneTransitioner>("Curtain");
  curtain->Window()->OpenImmediate();
  // With false the scene waits for permission: even after 5 s nothing of it exists.
  curtain->LoadSceneAsync("Next", false);
  Wait(5);
  EXPECT_THAT(TakeHeard(), ElementsAre("start ", "load"));
  EXPECT_FALSE(Scenes::FindObject("Arrived"));
  curtain->SetAllowSceneActivation();
  Wait(1);
  EXPECT_THAT(TakeHeard(), ElementsAre("done Next", "end"));
  // The curtain has destroyed itself after its work, which turns the reference false.
  EXPECT_FALSE(curtain);
}

}  // namespace
}  // namespace rq
