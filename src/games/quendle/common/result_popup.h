#pragma once

#include <string>

#include "ui/popups/popup_base.h"

namespace rq {
class Button;
}

namespace rq::Quendle {

/// What the win and lose popups share. Each first makes an offer that an advertisement pays for, and then shows the
/// ways on. While one of its advertisements is pending, its buttons do nothing.
class ResultPopup : public rq::UI::PopupBase {
 public:
  void Describe(Fields& fields) override;

  /// Names the mode in its requests for advertisements.
  void SetWhere(std::string item) { whereString = std::move(item); }

  /// Raised after the home button's interstitial.
  Event<> home;

 protected:
  /// Runs `handler` on each click, unless an advertisement is pending.
  void Wire(Button& button, Action handler);

  /// Shows the button that declines the offer, once the player has had time to consider it.
  Timeline AllowDeclining(Ref<Button> button);
  /// Swaps the offer's panel for the ways on, or back.
  void ShowOffer(GameObject& panel, bool shown);

  void AskForReward(Callback<void(bool)> onEnd);
  /// Raises `way` after an interstitial.
  void Leave(std::string reason, Event<>& way) { StartTimeline(LeaveTimeline(std::move(reason), &way)); }

  Ref<Button> buttonHome;

 private:
  Timeline LeaveTimeline(std::string reason, Event<>* way);

  Ref<GameObject> panelChangeScene;
  std::string whereString;
  bool isAdPending = false;
};

}  // namespace rq::Quendle
