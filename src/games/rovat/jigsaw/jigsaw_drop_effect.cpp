/*
 * Listens for drops from the moment it wakes and answers each by hiding the hint, setting off
 * sparks at the dropped piece and playing one talk animation with idle queued behind it.
 */
#include "games/rovat/jigsaw/jigsaw_drop_effect.h"

#include "engine/animation/puppet.h"
#include "engine/render/particle_system.h"
#include "games/rovat/jigsaw/jigsaw_controller.h"

namespace rq::RovatJigsaw {

void JigsawDropEffect::Describe(Fields& fields) {
  fields("jigsawController", jigsawController);
  fields("sparks", sparks);
  fields("onlooker", onlooker);
  fields("hint", hint);
}

void JigsawDropEffect::Awake() { jigsawController->onPutPieceInGrid.Add(this, &JigsawDropEffect::OnDrop); }

void JigsawDropEffect::OnDrop() {
  hint->SetActive(false);
  // The controller still names the dropped piece while its event runs.
  sparks->GetTransform().SetPosition(jigsawController->PiecePicking()->Position());
  sparks->Play();
  onlooker->Play("Talk", false);
  onlooker->Queue("Idle", true);
}

}  // namespace rq::RovatJigsaw
