#pragma once

#include <optional>

#include "base/immortal.h"
#include "core/rx/subject.h"
#include "engine/scene/game_object.h"

namespace rq::CheatSystem {

/// The developer panel's switches. They last for the run and are never saved.
struct CheatDI {
  /// Emits true when the access code is accepted.
  static const Norvo::RxSystem::Subject<bool>& OnCheatStateChanged() { return Immortal<CheatDI>().onCheatStateChanged; }

  static inline bool cheatEnabled = false;
  static inline bool cheatUiInGame_IsOn = false;
  static inline bool cheatUiInGame_Content_IsOn = true;
  static inline bool cheatUiInGame_Content_IsVisible = true;
  static inline std::optional<bool> hideGameUI;

 private:
  Norvo::RxSystem::Subject<bool> onCheatStateChanged;
};

namespace CheatUtility {

/// An empty value counts as false.
inline bool GetNullableBoolValue(std::optional<bool> value) { return value.value_or(false); }
inline bool ReverseNullableBoolValue(std::optional<bool> value) { return !GetNullableBoolValue(value); }

/// Sets the alpha of the object's canvas group, which is added if need be.
void SetFadeUI(GameObject& ui, float fade);

}  // namespace CheatUtility
}  // namespace rq::CheatSystem
