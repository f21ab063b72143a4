#pragma once

#include "engine/animation/puppet.h"
#include "engine/gui/graphic.h"

namespace rq {

/// Shows the `Puppet` of its object on a canvas, with the puppet's origin on the pivot. The object's scale sizes it,
/// not its rectangle. It lets the pointer through unless told otherwise.
class PuppetGraphic final : public Graphic {
 public:
  PuppetGraphic() { raycastTarget = false; }

 private:
  void Draw(DrawList& list, const Paint& paint, const Mat4& toWorld) override {
    if (const Ref<Puppet> puppet = GetComponent<Puppet>()) puppet->Draw(list, paint, toWorld);
  }
};

}  // namespace rq
