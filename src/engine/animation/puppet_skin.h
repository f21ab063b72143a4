#pragma once

#include <string>

#include "engine/animation/puppet.h"

namespace rq {

/// Dresses the nearest puppet at or above its object in a skin while it is enabled, so that a prop that must follow a
/// limb can be switched on like any other child object.
class PuppetSkin final : public Component {
 public:
  void Describe(Fields& fields) override { fields("skin", skin); }

 private:
  void OnEnable() override {
    puppet = Object().GetComponentInParent<Puppet>();
    skinBefore = puppet->Skin();
    puppet->SetSkin(skin);
  }

  void OnDisable() override {
    if (puppet && puppet->Skin() == skin) puppet->SetSkin(skinBefore);
  }

  std::string skin;
  std::string skinBefore;
  Ref<Puppet> puppet;
};

}  // namespace rq
