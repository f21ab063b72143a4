/*
 * Registers the `Progressor` and the concrete targets that show its progress through images,
 * anchors, animators, positions, lists and texts. Each is registered under its own class name. The
 * base `ProgressTargetOfList` is left out, because it has pure virtual methods and cannot be
 * instantiated. A new concrete target needs its line here as well.
 */
#include "ui/progress/install.h"

#include "engine/assets/types.h"
#include "ui/progress/bar_targets.h"
#include "ui/progress/list_targets.h"
#include "ui/progress/progressor.h"
#include "ui/progress/text_targets.h"

namespace rq {

void InstallProgress() {
  using namespace Norvo::UI::ProgressSystem;
  Types::Register<Progressor>("Progressor");
  Types::Register<ProgressTargetImage>("ProgressTargetImage");
  Types::Register<ProgressTargetChangeAnchor>("ProgressTargetChangeAnchor");
  Types::Register<ProgressTargetAnimator>("ProgressTargetAnimator");
  Types::Register<ProgressTargetTwoAnchoredPosition>("ProgressTargetTwoAnchoredPosition");
  Types::Register<ProgressTargetTwoPoint>("ProgressTargetTwoPoint");
  Types::Register<ProgressTargetImageChangeColor>("ProgressTargetImageChangeColor");
  Types::Register<ProgressTargetImageChangeSprite>("ProgressTargetImageChangeSprite");
  Types::Register<ProgressTargetSetActiveObject>("ProgressTargetSetActiveObject");
  Types::Register<ProgressTargetText>("ProgressTargetText");
  Types::Register<ProgressTargetTextValueAndMaxValueSimple>("ProgressTargetTextValueAndMaxValueSimple");
}

}  // namespace rq
