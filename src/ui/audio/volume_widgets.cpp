/*
 * Links sliders, toggles and buttons to one or more volume types. User input goes through
 * `SetVolumes` to the mixer and the save, while `OnEnable` reads the mixer and passes the value to
 * the control's own `Show`.
 */
#include "ui/audio/volume_widgets.h"

#include "engine/gui/button.h"
#include "engine/gui/slider.h"
#include "engine/gui/toggle.h"
#include "ui/audio/audio_manager.h"

namespace rq::Norvo::AudioSystem {

void VolumeWidget::SetVolumes(float volume) const {
  for (const VolumeType type : listVolumeType) AudioManager::SetVolumeAndSave(type, volume);
}

void VolumeWidget::OnEnable() {
  // The first type speaks for the whole list, and with an empty list the control keeps its look.
  if (!listVolumeType.empty()) Show(AudioManager::GetVolume(listVolumeType.front()));
}

void VolumeSlider::Describe(Fields& fields) {
  VolumeWidget::Describe(fields);
  fields("slider", slider);
}

void VolumeSlider::Awake() {
  slider->onValueChanged.Add(this, [this] { SetVolumes(slider->NormalizedValue()); });
}

void VolumeSlider::Show(float volume) { slider->SetNormalizedValue(volume); }

namespace UI {

void VolumeToggle::Describe(Fields& fields) {
  VolumeWidget::Describe(fields);
  fields("toggle", toggle);
}

void VolumeToggle::Awake() {
  toggle->onValueChanged.Add(this, [this](bool on) { SetVolumes(on ? 1 : 0); });
}

// Any volume above 0 counts as on, so 0.3 set by a slider shows as on here.
void VolumeToggle::Show(float volume) { toggle->SetOn(volume > 0); }

void VolumeChangeUI::Describe(Fields& fields) {
  VolumeWidget::Describe(fields);
  fields("listButtonChange", listButtonChange);
  fields("offUI", offUI);
  fields("onUI", onUI);
}

void VolumeChangeUI::Awake() {
  for (const Ref<Button> button : listButtonChange) {
    button->onClick.Add(this, [this] {
      // The click flips what is shown, so from 0.5 it goes to 0, and the next click gives 1, not
      // 0.5.
      const float volume = isOn ? 0 : 1;
      SetVolumes(volume);
      // Buttons hold no on or off state, so this call updates `isOn` for the next click as well as
      // the views.
      Show(volume);
    });
  }
}

void VolumeChangeUI::Show(float volume) {
  isOn = volume > 1e-6F;
  offUI->SetActive(!isOn);
  onUI->SetActive(isOn);
}

}  // namespace UI
}  // namespace rq::Norvo::AudioSystem
