#include "ui/widgets/display_star.h"

#include "base/errors.h"
#include "base/log.h"
#include "engine/gui/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/instantiate.h"

namespace rq::Norvo::UI {
namespace {

int LevelOf(int count, int perLevel) {
  if (perLevel <= 0) throw InvalidOperationError("A row of stars needs at least one star for each level");
  return std::max(count - 1, 0) / perLevel;
}

}  // namespace

void DisplayStar::Describe(Fields& fields) {
  fields("numberStar", numberStar);
  fields("numberStarPerLevel", numberStarPerLevel);
  fields("displayStarPreviousLevel", displayStarPreviousLevel);
  fields("resizeStar", resizeStar);
  fields("sizeStar", sizeStar);
  fields("emptyStarTemplate", emptyStarTemplate);
  fields("starTemplates", starTemplates);
}

void DisplayStar::SetStar(int count) {
  numberStar = count = std::max(count, 0);
  for (const auto rect : Object().GetComponentsInChildren<RectTransform>(Include::Inactive)) {
    if (&rect->Object() == &Object()) continue;
    rect->Object().SetActive(false);  // It must not share the row with the new ones until the frame ends.
    Destroy(rect->Object());
  }

  const int levels = static_cast<int>(starTemplates.size());
  int level = LevelOf(count, numberStarPerLevel);
  if (level >= levels) {
    Log::Error("Không có star prefab cho mức: {}", level);
    if (levels == 0) return;
    level = levels - 1;
    count = levels * numberStarPerLevel;
  }
  const int inLevel = count - level * numberStarPerLevel;
  AddStars(starTemplates[level], inLevel);
  if (displayStarPreviousLevel) {
    AddStars(level > 0 ? starTemplates[level - 1] : emptyStarTemplate, numberStarPerLevel - inLevel);
  }
}

void DisplayStar::AddStars(Ref<GameObject> starTemplate, int count) {
  for (; count > 0; --count) {
    const Ref<GameObject> star = Instantiate(starTemplate, Object());
    if (resizeStar) RectTransform::Of(*star).SetSize(sizeStar);
  }
}

void DisplayStarUseChild::Describe(Fields& fields) {
  fields("displayPreviousLevel", displayPreviousLevel);
  fields("spriteLevels", spriteLevels);
  fields("listStarImage", listStarImage);
  fields("numberStar", numberStar);
}

void DisplayStarUseChild::SetStar(int count) {
  const int perLevel = static_cast<int>(listStarImage.size());
  const int level = LevelOf(count, perLevel);
  if (count < 0 || level + 2 > std::ssize(spriteLevels)) {
    throw OutOfRangeError(fmt::format("There are no sprites for {} stars", count));
  }
  numberStar = count;
  for (int index = 0; index < perLevel; ++index) {
    const bool isInLevel = index < count - level * perLevel;
    Image& star = *listStarImage[index];
    star.SetSprite(spriteLevels[isInLevel ? level + 1 : level]);
    star.Object().SetActive(isInLevel || displayPreviousLevel);
  }
}

}  // namespace rq::Norvo::UI
