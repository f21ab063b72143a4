#pragma once

#include <string>
#include <string_view>

#include "engine/scene/callback.h"

namespace rq::Norvo::AdsSystem {

namespace AdsConst {

inline constexpr float delayTimeLoadAfterEndShow = 3;
inline constexpr float delayTimeDestroyAdsCell = 1;

}  // namespace AdsConst

namespace AdsUtility {

/// Each runs its action after ten frames and then `delayTime` unscaled seconds, whatever scene is loaded by then.
void CallDelay_LoadsAdsAfterShow(float delayTime, Action loadAction);
void CallDelay_DestroyAdsCell(float delayTime, Action destroyAction);

/// Whether a placement's name or key has nothing but white space.
bool IsBlank(std::string_view text);

}  // namespace AdsUtility

namespace AdsSystemUtility {

/// "scene_main_menu" while the scene "Main Menu" is active.
std::string CurrentSceneNameToWhereParameter();

}  // namespace AdsSystemUtility
}  // namespace rq::Norvo::AdsSystem
