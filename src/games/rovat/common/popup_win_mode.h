/*
 * Declares the win window that the three modes share and ties it to each mode's profile at compile
 * time. The window only raises `next` and `home`; what follows is up to whoever listens. Its
 * opening timeline and its reward timeline run independently, and both work on the same meter and
 * buttons.
 */
#pragma once

#include "games/rovat/common/mode_profile.h"
#include "ui/popups/popup_base.h"

namespace rq {
class Button;
class Text;
namespace MoneyDisplayerSystem {
class MoneyDisplayer;
}
namespace UI {
class MultipleClockHorizontal;
}
}  // namespace rq

namespace rq::Rovat {

/// A mode's win window. It offers more coins for an advertisement, multiplied by where the player stops the meter.
class PopupWinMode : public UI::PopupBase {
 public:
  void Describe(Fields& fields) override;

  void ButtonNext_OnClick() { next.Invoke(); }
  void ButtonHome_OnClick() { home.Invoke(); }
  /// Does nothing while an earlier click's advertisement is pending.
  void ButtonMultiRewardByAds_OnClick();

  Event<> next;
  Event<> home;

 protected:
  explicit PopupWinMode(const ModeProfile& profile) : profile(profile) {}

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnWindowOpen(const UI::WindowEventData&) override { StartTimeline(OpenTimeline()); }

  Timeline OpenTimeline();
  Timeline MultiplyTimeline();
  void ShowExits(bool shown);
  float CoinsOnOffer() const;

  // Held by reference, so the profile must outlive the window. The three used below are globals.
  const ModeProfile& profile;
  Ref<Button> buttonNext;
  Ref<Button> buttonHome;
  Ref<Button> buttonMultiRewardByAds;
  Ref<Text> textCoinReward;
  Ref<UI::MultipleClockHorizontal> multipleClock;
  Ref<MoneyDisplayerSystem::MoneyDisplayer> coinDisplayer;
  // The coins for a multiplier of 1: at 3, the default of 10 becomes 30. `Describe` exposes it to
  // stored data.
  int coinRewardBase = 10;

  // Tells a click whether the previous reward timeline is still running.
  TimelineHandle crMultiply;
};

// With the profile as a template argument, each mode has its own window type that can be built
// without arguments.
template <const ModeProfile& mode>
class PopupWinModeOf final : public PopupWinMode {
 public:
  PopupWinModeOf() : PopupWinMode(mode) {}
};

}  // namespace rq::Rovat

namespace rq::RovatCrazy::UI {
using PopupWinRovatCrazyMode = Rovat::PopupWinModeOf<Rovat::crazyProfile>;
}

namespace rq::RovatFeeding {
using PopupWinRovatFeedingMode = Rovat::PopupWinModeOf<Rovat::feedingProfile>;
}

namespace rq::RovatJigsaw::UI {
using PopupWinRovatJigsawMode = Rovat::PopupWinModeOf<Rovat::jigsawProfile>;
}
