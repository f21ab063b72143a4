#include "services/consent/gdpr_di.h"

#include "savegame/save_game.h"

namespace rq::GdprSystem::GdprDI {
namespace {

SGNode& StatusNode() { return SaveGame::Default()["gdpr"]["gdprStatus"]; }

}  // namespace

GdprStatus GetGdprStatus() { return static_cast<GdprStatus>(StatusNode().GetInt(0)); }

void SetGdprStatus(GdprStatus status) { StatusNode().SetInt(static_cast<int>(status)); }

}  // namespace rq::GdprSystem::GdprDI
