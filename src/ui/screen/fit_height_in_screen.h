#pragma once

#include "engine/render/sprite_renderer.h"
#include "ui/screen/screen_in_world.h"

namespace rq::UI {

/// Scales its object so that a sprite is as tall as the visible world.
class FitHeightInScreen final : public Component {
 public:
  void Describe(Fields& fields) override { fields("spriteRenderer", spriteRenderer); }

 private:
  void Update() override {
    if (!spriteRenderer->sprite) return;
    const float scale = ScreenInWorld::Instance()->Height() / spriteRenderer->sprite->WorldSize().y;
    GetTransform().SetLocalScale({scale, scale, 0});
  }

  Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace rq::UI
