#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/audio/volume_type.h"

namespace rq {
class Button;
class Slider;
class Toggle;
}  // namespace rq

namespace rq::Norvo::AudioSystem {

/// A control that sets and saves some volumes together, and shows the first of them whenever it is enabled.
class VolumeWidget : public Component {
 public:
  void Describe(Fields& fields) override { fields("listVolumeType", listVolumeType); }

 protected:
  virtual void Show(float volume) = 0;
  void SetVolumes(float volume) const;

 private:
  void OnEnable() override;

  std::vector<VolumeType> listVolumeType;
};

/// Any volume, as the share of a slider.
class VolumeSlider final : public VolumeWidget {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Show(float volume) override;

  Ref<Slider> slider;
};

namespace UI {

/// Full volume or silence, on a toggle.
class VolumeToggle final : public VolumeWidget {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Show(float volume) override;

  Ref<Toggle> toggle;
};

/// Full volume or silence, on buttons and one of two views.
class VolumeChangeUI final : public VolumeWidget {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Show(float volume) override;

  std::vector<Ref<Button>> listButtonChange;
  Ref<GameObject> offUI;
  Ref<GameObject> onUI;
  bool isOn = false;
};

}  // namespace UI
}  // namespace rq::Norvo::AudioSystem
