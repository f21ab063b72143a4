#pragma once

#include "engine/scene/component.h"

namespace rq::Norvo::AudioSystem {

/// Gives the mixer the saved volumes at the end of its first frame.
class AutoLoadVolumeSaved final : public Component {
  void Start() override { StartTimeline(LoadVolumes()); }

  static Timeline LoadVolumes();
};

}  // namespace rq::Norvo::AudioSystem
