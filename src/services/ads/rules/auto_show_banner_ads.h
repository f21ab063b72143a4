#pragma once

#include "engine/scene/component.h"

namespace rq {

/// Asks for a banner when its scene starts, until one such request has succeeded in the run.
class AutoShowBannerAds final : public Component {
 private:
  void Start() override;

  static inline bool showed = false;
};

}  // namespace rq
