#pragma once

#include <string>

#include "games/rovat/feeding/mission_type.h"
#include "savegame/save_game.h"

/// Which of the feeding mode's lessons the player has had.
namespace rq::RovatFeeding::RovatFeedingTutorialDI {

inline constexpr const char* rovatFeedingModeTutorial_key = "rovatFeedingModeTutorial";
inline constexpr const char* kShopTutorial = "ShopTutorial";

SGNode& RovatFeedingModeTutorialNode();

/// Whether the lesson is done.
bool CheckTutorial(const std::string& foodTypeID);
void SetTutorialDone(const std::string& foodTypeID);

/// The lesson that a request teaches: its mission's name, or "NormalMix" for a mixed food without a twist.
std::string KeyOf(MissionType mission, const std::string& foodId);

}  // namespace rq::RovatFeeding::RovatFeedingTutorialDI
