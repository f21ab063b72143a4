#pragma once

#include <optional>

#include "engine/scene/game_object.h"

namespace rq::CheatSystem::CheatUtility {

/// An empty value counts as false.
inline bool GetNullableBoolValue(std::optional<bool> value) { return value.value_or(false); }
inline bool ReverseNullableBoolValue(std::optional<bool> value) { return !GetNullableBoolValue(value); }

/// Sets the alpha of the object's canvas group, which is added if need be.
void SetFadeUI(GameObject& ui, float fade);

}  // namespace rq::CheatSystem::CheatUtility
