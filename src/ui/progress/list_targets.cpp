/*
 * Turns a share into a number of lit elements, and leaves it to each subclass to say how many
 * there are and how one is lit.
 */
#include "ui/progress/list_targets.h"

#include "engine/gui/image.h"
#include "engine/render/sprite.h"

namespace rq::Norvo::UI::ProgressSystem {

void ProgressTargetOfList::Show(float share) {
  constexpr float kNearly = 1.5e-6F;
  // Rounding may leave a finished share just below 1, and the cast below would then drop the last
  // element.
  if (share > 1 - kNearly) share = 1;
  const auto whole = static_cast<size_t>(Clamp01(share) * static_cast<float>(Count()));
  // With five elements, 0.5 gives 2.5 and lights two; 0.05 gives 0.25, which is raised to one. A
  // share below `kNearly` lights none.
  const size_t filled = share < kNearly ? 0 : std::max<size_t>(whole, 1);
  for (size_t index = 0; index < Count(); ++index) ShowElement(index, index < filled);
}

void ProgressTargetImageChangeColor::Describe(Fields& fields) {
  ProgressTargetOfList::Describe(fields);
  fields("emptyColor", emptyColor);
  fields("fillColor", fillColor);
  fields("listImage", listImage);
}

void ProgressTargetImageChangeColor::ShowElement(size_t index, bool filled) {
  listImage[index]->color = filled ? fillColor : emptyColor;
}

void ProgressTargetImageChangeSprite::Describe(Fields& fields) {
  ProgressTargetOfList::Describe(fields);
  fields("emptySprite", emptySprite);
  fields("fillSprite", fillSprite);
  fields("listImage", listImage);
}

void ProgressTargetImageChangeSprite::ShowElement(size_t index, bool filled) {
  listImage[index]->SetSprite(filled ? fillSprite : emptySprite);
}

void ProgressTargetSetActiveObject::Describe(Fields& fields) {
  ProgressTargetOfList::Describe(fields);
  fields("listObject", listObject);
}

}  // namespace rq::Norvo::UI::ProgressSystem
