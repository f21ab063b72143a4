/*
 * Keeps one flag for each lesson under a single node of the default save; a flag that was never
 * set reads as not done.
 */
#include "games/rovat/feeding/tutorial_di.h"

#include "base/enum_names.h"
#include "games/rovat/feeding/rovat_food_table.h"

namespace rq::RovatFeeding::RovatFeedingTutorialDI {

SGNode& RovatFeedingModeTutorialNode() { return SaveGame::Default()[rovatFeedingModeTutorial_key]; }

bool CheckTutorial(const std::string& foodTypeID) { return RovatFeedingModeTutorialNode()[foodTypeID].GetBool(false); }

void SetTutorialDone(const std::string& foodTypeID) { RovatFeedingModeTutorialNode()[foodTypeID].SetBool(true); }

std::string KeyOf(MissionType mission, const std::string& foodId) {
  // The row is needed only for a Normal mission, where an unknown foodId throws.
  const bool teachesBlending = mission == MissionType::Normal && RovatFoodTable::RequireRow(foodId).IsMix();
  return EnumName(mission) + (teachesBlending ? "Mix" : "");
}

}  // namespace rq::RovatFeeding::RovatFeedingTutorialDI
