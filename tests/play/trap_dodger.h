#pragma once

#include <map>
#include <vector>

#include "playtest/play_driver.h"

namespace rq {

/// A careful player of the trap game, with a person's limits: it notices a trap late, moves its finger at a modest
/// pace, and knows only the lanes and bodies that are on the screen.
class TrapDodger {
 public:
  /// Waits for the drag hint, and puts its finger down.
  explicit TrapDodger(PlayDriver& player);

  /// Plays one frame.
  void Dodge();
  /// Drags Quendle for one frame towards a point of the world.
  void Steer(Vec2 to);

 private:
  struct Lane {
    /// Whether Quendle is in danger at that point, if the trap gets `length` further.
    bool Threatens(Vec2 point, float length) const;

    Vec2 start;
    Vec2 direction;
    float halfWidth;
    float deadlyLength;  ///< The part that must not be crossed now.
  };

  std::vector<Lane> ReadLanes();
  Vec2 SafestSpot();

  PlayDriver& player;
  Ref<GameObject> body;
  Vec2 finger;  ///< In the world.
  Vec2 goal{0};
  int frame = 0;
  std::map<std::uint64_t, int> firstSeen;
};

}  // namespace rq
