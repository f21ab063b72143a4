/*
 * Keeps the consent answer as the enum's number in the default save, so reordering `GdprStatus`
 * would change what saved answers mean.
 */
#include "services/consent/gdpr_di.h"

namespace rq::GdprSystem::GdprDI {

SGNode& GdprNode() { return SaveGame::Default()[gdpr_key]; }

GdprStatus GetGdprStatus() { return static_cast<GdprStatus>(GdprNode()[gdprStatus_key].GetInt(0)); }

void SetGdprStatus(GdprStatus status) { GdprNode()[gdprStatus_key].SetInt(static_cast<int>(status)); }

}  // namespace rq::GdprSystem::GdprDI
