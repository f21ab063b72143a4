/*
 * Offers each mode's progress as static members of a type. ModeDI takes a profile as its template
 * argument and forwards to it, so it holds no state of its own, and the three derived structs add
 * only their save key and a named way to their node.
 */
#pragma once

#include "games/rovat/common/mode_profile.h"

namespace rq::Rovat {

/// One mode's progress without an instance; `ModeProfile` tells what each member does.
template <ModeProfile& profile>
struct ModeDI {
  static constexpr int MAX_LEVEL = ModeProfile::MAX_LEVEL;
  // A reference and not a copy: setting it changes the profile's own selection, which ModeBase
  // reads when a level begins.
  static constexpr int& levelSelected = profile.levelSelected;

  static auto& ListLevelDataNode() { return profile.ListLevelDataNode(); }
  static bool IsLevelCompleted(int level) { return profile.IsLevelCompleted(level); }
  static void SetLevelCompleted(int level) { profile.SetLevelCompleted(level); }
  static int MaxLevelCompleted() { return profile.MaxLevelCompleted(); }
  static int MaxLevelCanPlay() { return profile.MaxLevelCanPlay(); }
  static void IncreaseLevelSelected() { profile.IncreaseLevelSelected(); }
};

}  // namespace rq::Rovat

namespace rq::RovatCrazy {

struct RovatCrazyModeDI : Rovat::ModeDI<Rovat::crazyProfile> {
  // The profile uses this text as its saveKey. With another value the mode would look under a
  // different node and no longer find the progress already saved.
  static constexpr char rovatCrazyMode_key[] = "rovatCrazyMode";
  static auto& RovatCrazyModeNode() { return Rovat::crazyProfile.ModeNode(); }
};

}  // namespace rq::RovatCrazy

namespace rq::RovatFeeding {

struct RovatFeedingModeDI : Rovat::ModeDI<Rovat::feedingProfile> {
  static constexpr char rovatFeedingMode_key[] = "rovatFeedingMode";
  static auto& RovatFeedingModeNode() { return Rovat::feedingProfile.ModeNode(); }
};

}  // namespace rq::RovatFeeding

namespace rq::RovatJigsaw {

struct RovatJigsawModeDI : Rovat::ModeDI<Rovat::jigsawProfile> {
  static constexpr char rovatJigsawMode_key[] = "rovatJigsawMode";
  static auto& RovatJigsawModeNode() { return Rovat::jigsawProfile.ModeNode(); }
};

}  // namespace rq::RovatJigsaw
