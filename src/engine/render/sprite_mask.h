#pragma once

#include "engine/scene/listed.h"

namespace rq {

class Sprite;

/// An unseen sprite whose alpha shows or hides the drawables that ask for it with their `maskInteraction`. It reaches
/// those whose nearest sorting group is its own. Keep the rectangles of masks that hide apart: where they overlap, only
/// one counts.
class SpriteMask final : public Listed<SpriteMask> {
 public:
  void Describe(Fields& fields) override;

  Ref<Sprite> sprite;
};

}  // namespace rq
