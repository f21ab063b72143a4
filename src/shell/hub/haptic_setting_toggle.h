#pragma once

#include "ui/widgets/toggle_beautiful.h"

namespace rq::UI {

/// Ties a switch to the haptics setting. Showing the stored value does not write it back.
class HapticSettingToggle final : public Component {
 public:
  void Describe(Fields& fields) override { fields("toggle", toggle); }

 private:
  void Awake() override;
  void OnEnable() override;

  Ref<ToggleBeautiful> toggle;
  bool stopSaveSetting = false;
};

}  // namespace rq::UI
