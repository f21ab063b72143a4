#pragma once

#include "engine/scene/component.h"

namespace rq::CheatSystem {

/// Marks the panel's window, whose buttons look after themselves.
class PopupCheatManager final : public Component {};

}  // namespace rq::CheatSystem
