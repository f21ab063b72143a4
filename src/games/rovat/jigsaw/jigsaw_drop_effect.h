#pragma once

#include "engine/scene/component.h"

namespace rq {
class ParticleSystem;
class Puppet;
}  // namespace rq

namespace rq::RovatJigsaw {

class JigsawController;

/// Answers each drop on the board, right or wrong, with sparks and a word from Rovat. The first also ends the hint.
class JigsawDropEffect final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDrop();

  Ref<JigsawController> jigsawController;
  Ref<ParticleSystem> sparks;
  Ref<Puppet> onlooker;
  Ref<GameObject> hint;
};

}  // namespace rq::RovatJigsaw
