#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "engine/scene/timeline.h"
#include "games/quendle/common/quendle_enums.h"

/// The advertisements of Quendle's modes.
namespace rq::Quendle::QuendleAds {

/// The name under which a mode asks for them.
std::string WhereOf(QuendleGameType mode);

/// Asks for an interstitial, and ends when that is over, whatever came of it.
Timeline Interstitial(std::string where, std::string reason);

/// Asks for a rewarded advertisement, and tells whether it earned its reward.
void Rewarded(const std::string& where, const std::string& reason, Callback<void(bool)> onEnd);

}  // namespace rq::Quendle::QuendleAds
