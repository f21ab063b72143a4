#pragma once

namespace rq::GdprSystem {

enum class GdprStatus { NotDetermined, Denied, Authorized };

/// The player's answer to the consent window, saved under "gdpr".
namespace GdprDI {

GdprStatus GetGdprStatus();
void SetGdprStatus(GdprStatus status);

}  // namespace GdprDI
}  // namespace rq::GdprSystem
