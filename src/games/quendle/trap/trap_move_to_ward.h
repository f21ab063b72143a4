#pragma once

#include "base/enum_names.h"
#include "engine/scene/component.h"

namespace rq::QuendleTrap {

class TrapBase;

/// The part of a trap that a mover sits on.
BOOST_DEFINE_ENUM_CLASS(TrapClass, WarningObj, TrapBodyObj)

/// Carries its object along its own up direction, and completes the trap once that has left the play area.
class TrapMoveToWard final : public Component {
 public:
  void Describe(Fields& fields) override;

  float speed = 1;  ///< Units per second, before the round's speed factor.
  /// These two are notes for whoever builds a trap; the movement heeds neither.
  TrapClass trapClass = TrapClass::TrapBodyObj;
  Ref<GameObject> targetObj;

 private:
  void Update() override;

  Ref<TrapBase> trapBase;  ///< Without one, it flies on for ever.
};

}  // namespace rq::QuendleTrap
