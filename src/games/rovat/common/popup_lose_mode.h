#pragma once

#include "ui/popups/popup_base.h"

namespace rq {
class Button;
}

namespace rq::Rovat {

/// A mode's lose window. It takes no input in its first second.
class PopupLoseMode : public UI::PopupBase {
 public:
  void Describe(Fields& fields) override;

  void ButtonReplay_OnClick() { replay.Invoke(); }
  void ButtonHome_OnClick() { home.Invoke(); }

  Event<> replay;
  Event<> home;

 private:
  void Awake() override;
  void OnWindowOpen(const UI::WindowEventData&) override { StartTimeline(OpenTimeline()); }

  static Timeline OpenTimeline();

  Ref<Button> buttonReplay;
  Ref<Button> buttonHome;
};

}  // namespace rq::Rovat

namespace rq::RovatCrazy::UI {
class PopupLoseRovatCrazyMode final : public Rovat::PopupLoseMode {};
}  // namespace rq::RovatCrazy::UI

namespace rq::RovatFeeding {
class PopupLoseRovatFeedingMode final : public Rovat::PopupLoseMode {};
}  // namespace rq::RovatFeeding

namespace rq::RovatJigsaw::UI {
class PopupLoseRovatJigsawMode final : public Rovat::PopupLoseMode {};
}  // namespace rq::RovatJigsaw::UI
