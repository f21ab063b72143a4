#pragma once

#include "engine/scene/component.h"

namespace rq {

/// Inherit this beside `Component`, on the target of a `ParticleCollision`.
class HitObjectHandler {
 public:
  virtual void HitObject(GameObject& hit) = 0;

 protected:
  ~HitObjectHandler() = default;
};

/// Tells a target whose collider the particles of its own object have met, at most once in a while.
class ParticleCollision final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { timeCount = 0; }
  void Update() override;

  Ref<GameObject> FindHit() const;

  Ref<GameObject> target;
  float deltaTimeHitDama = 0.3F;  ///< The least scaled seconds between two messages.
  float timeCount = 0;
};

}  // namespace rq
