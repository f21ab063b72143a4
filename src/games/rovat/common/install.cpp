/*
 * Registers nine window types, three for each mode, under their bare class names.
 */
#include "games/rovat/common/install.h"

#include "engine/assets/types.h"
#include "games/rovat/common/popup_lose_mode.h"
#include "games/rovat/common/popup_pre_mode.h"
#include "games/rovat/common/popup_win_mode.h"

namespace rq {

void InstallRovatCommon() {
  Types::Register<RovatCrazy::UI::PopupPreRovatCrazyMode>("PopupPreRovatCrazyMode");
  Types::Register<RovatCrazy::UI::PopupWinRovatCrazyMode>("PopupWinRovatCrazyMode");
  Types::Register<RovatCrazy::UI::PopupLoseRovatCrazyMode>("PopupLoseRovatCrazyMode");
  Types::Register<RovatFeeding::UI::PopupPreRovatFeedingMode>("PopupPreRovatFeedingMode");
  // This window and the feeding mode's lose window live in RovatFeeding itself, while the other
  // seven are in a UI namespace. The registered names leave the namespace out, so they must differ
  // from each other by class name alone.
  Types::Register<RovatFeeding::PopupWinRovatFeedingMode>("PopupWinRovatFeedingMode");
  Types::Register<RovatFeeding::PopupLoseRovatFeedingMode>("PopupLoseRovatFeedingMode");
  Types::Register<RovatJigsaw::UI::PopupPreRovatJigsawMode>("PopupPreRovatJigsawMode");
  Types::Register<RovatJigsaw::UI::PopupWinRovatJigsawMode>("PopupWinRovatJigsawMode");
  Types::Register<RovatJigsaw::UI::PopupLoseRovatJigsawMode>("PopupLoseRovatJigsawMode");
}

}  // namespace rq
