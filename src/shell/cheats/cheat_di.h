#pragma once

#include <optional>

#include "base/immortal.h"
#include "core/rx/subject.h"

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

}  // namespace rq::CheatSystem
