#pragma once

#include "ui/norvo_setting.h"
#include "ui/transitions/scene_transitioner.h"

namespace rq::Norvo::SceneTransitionerSystem {

/// Names the template of the default transitioner.
class SceneTransitionerSetting final : public NorvoSetting<SceneTransitionerSetting> {
 public:
  void Describe(Fields& fields) override { fields("m_default", m_default); }

  Ref<SceneTransitioner> m_default;
};

}  // namespace rq::Norvo::SceneTransitionerSystem
