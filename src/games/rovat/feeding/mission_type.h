#pragma once

#include <boost/describe/enum.hpp>

namespace rq::RovatFeeding {

/// The twist that a request comes with. The names are keys in the save files.
BOOST_DEFINE_ENUM_CLASS(MissionType, Normal, LightOff, PackagedFood, SpecialFood)

/// The items that resolve the twists, as the inventory knows them.
inline constexpr const char* kFlashlightId = "flashlight";
inline constexpr const char* kScissorId = "scissor";
inline constexpr const char* kCandyId = "food_34";

}  // namespace rq::RovatFeeding
