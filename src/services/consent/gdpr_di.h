#pragma once

#include <string_view>

#include "savegame/save_game.h"

namespace rq::GdprSystem {

enum class GdprStatus { NotDetermined, Denied, Authorized };

/// The player's answer to the consent window, saved under "gdpr".
namespace GdprDI {

/// Keys in the save tree.
inline constexpr std::string_view gdpr_key = "gdpr";
inline constexpr std::string_view gdprStatus_key = "gdprStatus";

SGNode& GdprNode();

GdprStatus GetGdprStatus();
void SetGdprStatus(GdprStatus status);

}  // namespace GdprDI
}  // namespace rq::GdprSystem
