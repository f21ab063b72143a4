/*
 * Ties the shared components and tables of Quendle's games to plain type names. Data refers to a
 * type by such a name, so changing a string here breaks the data that still holds the old one.
 */
#include "games/quendle/common/install.h"

#include "engine/assets/types.h"
#include "games/quendle/common/auto_rotate.h"
#include "games/quendle/common/player_base.h"
#include "games/quendle/common/popup_lose_quendle_clone.h"
#include "games/quendle/common/popup_win_quendle_clone.h"
#include "games/quendle/common/quendle_item_button.h"
#include "games/quendle/common/quendle_item_table.h"
#include "games/quendle/common/quendle_puppet_animation.h"
#include "games/quendle/common/quendle_resource.h"

namespace rq {

void InstallQuendleCommon() {
  Types::Register<Quendle::QuendleResource>("QuendleResource");
  Types::Register<Quendle::QuendleItemTable>("QuendleItemTable");
  Types::Register<Quendle::UI::QuendleItemButton>("QuendleItemButton");
  Types::Register<Quendle::QuendlePuppetAnimation>("QuendlePuppetAnimation");
  Types::Register<Quendle::PopupWinQuendleClone>("PopupWinQuendleClone");
  Types::Register<Quendle::PopupLoseQuendleClone>("PopupLoseQuendleClone");
  // Lives in the trap game's namespace, yet is registered with the shared types; the name leaves
  // the namespace out.
  Types::Register<QuendleTrap::PlayerBase>("PlayerBase");
  Types::Register<Quendle::AutoRotate>("AutoRotate");
}

}  // namespace rq
