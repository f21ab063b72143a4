#pragma once

#include <vector>

#include "games/rovat/common/mode_profile.h"
#include "ui/popups/popup_base.h"

namespace rq::UI {
class ButtonMiniGameLevel;
}

namespace rq::Rovat {

/// The hub's level choice for one mode. Which levels are locked is settled once, when it wakes.
class PopupPreMode : public UI::PopupBase {
 public:
  void Describe(Fields& fields) override;

  /// Starts the button's level, or tells the player why it is locked.
  void ButtonLevel_OnClick(const UI::ButtonMiniGameLevel& button);

 protected:
  explicit PopupPreMode(ModeProfile& profile) : profile(profile) {}

  static Ref<PopupPreMode> Find(const ModeProfile& profile);

 private:
  void Awake() override;

  ModeProfile& profile;
  std::vector<Ref<UI::ButtonMiniGameLevel>> listButtonLevel;
};

template <ModeProfile& mode>
class PopupPreModeOf final : public PopupPreMode {
 public:
  PopupPreModeOf() : PopupPreMode(mode) {}

  /// Loads the window if need be, and does not open it.
  static Ref<PopupPreModeOf> Get() { return Find(mode).template As<PopupPreModeOf>(); }
};

}  // namespace rq::Rovat

namespace rq::RovatCrazy::UI {
using PopupPreRovatCrazyMode = Rovat::PopupPreModeOf<Rovat::crazyProfile>;
}

namespace rq::RovatFeeding::UI {
using PopupPreRovatFeedingMode = Rovat::PopupPreModeOf<Rovat::feedingProfile>;
}

namespace rq::RovatJigsaw::UI {
using PopupPreRovatJigsawMode = Rovat::PopupPreModeOf<Rovat::jigsawProfile>;
}
