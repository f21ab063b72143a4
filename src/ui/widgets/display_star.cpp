/*
 * Shows a star count as one row that is refilled level by level. One class rebuilds its children
 * from templates at each call, while the other keeps a fixed set of images and changes their
 * sprites. Both take the level from `LevelOf`, then split the row into stars of that level and a
 * rest from the level below.
 */
#include "ui/widgets/display_star.h"

#include "base/errors.h"
#include "base/log.h"
#include "engine/gui/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/instantiate.h"

namespace rq::Norvo::UI {
namespace {

// Zero-based level of the last star. With 5 per level, 1 to 5 stars give 0 and 6 gives 1, because
// of the `- 1`; the `max` puts 0 stars on level 0.
int LevelOf(int count, int perLevel) {
  if (perLevel <= 0) throw InvalidOperationError("A row of stars needs at least one star for each level");
  return std::max(count - 1, 0) / perLevel;
}

}  // namespace

void DisplayStar::Describe(Fields& fields) {
  fields("m_numberStar", m_numberStar);
  fields("m_numberStarPerLevel", m_numberStarPerLevel);
  fields("m_displayStarPreviousLevel", m_displayStarPreviousLevel);
  fields("m_resizeStar", m_resizeStar);
  fields("m_sizeStar", m_sizeStar);
  fields("emptyStarTemplate", emptyStarTemplate);
  fields("starTemplates", starTemplates);
}

void DisplayStar::SetStar(int count) {
  m_numberStar = count = std::max(count, 0);
  for (const auto rect : Object().GetComponentsInChildren<RectTransform>(Include::Inactive)) {
    // The search also returns this object's own rectangle, which must survive.
    if (&rect->Object() == &Object()) continue;
    rect->Object().SetActive(false);  // It must not share the row with the new ones until the frame ends.
    Destroy(rect->Object());
  }

  const int levels = static_cast<int>(starTemplates.size());
  int level = LevelOf(count, m_numberStarPerLevel);
  if (level >= levels) {
    Log::Error("Không có star prefab cho mức: {}", level);
    if (levels == 0) return;
    level = levels - 1;
    // Lowering the count with the level shows a full row: with 3 templates of 5, a count of 16
    // becomes 15 on level 2. `m_numberStar` still holds 16.
    count = levels * m_numberStarPerLevel;
  }
  const int inLevel = count - level * m_numberStarPerLevel;
  AddStars(starTemplates[level], inLevel);
  if (m_displayStarPreviousLevel) {
    // For 7 stars at 5 per level, 2 come from template 1 and the other 3 from template 0.
    AddStars(level > 0 ? starTemplates[level - 1] : emptyStarTemplate, m_numberStarPerLevel - inLevel);
  }
}

void DisplayStar::AddStars(Ref<GameObject> starTemplate, int count) {
  for (; count > 0; --count) {
    const Ref<GameObject> star = Instantiate(starTemplate, Object());
    if (m_resizeStar) RectTransform::Of(*star).SetSize(m_sizeStar);
  }
}

void DisplayStarUseChild::Describe(Fields& fields) {
  fields("m_displayPreviousLevel", m_displayPreviousLevel);
  fields("m_spriteLevels", m_spriteLevels);
  fields("m_listStarImage", m_listStarImage);
  fields("m_numberStar", m_numberStar);
}

void DisplayStarUseChild::SetStar(int count) {
  const int perLevel = static_cast<int>(m_listStarImage.size());
  const int level = LevelOf(count, perLevel);
  // Sprite 0 is the empty star, so a level needs index `level + 1`. With 5 images and 3 sprites,
  // 10 stars fit (1 + 2 = 3) but 11 throw, before anything is changed.
  if (count < 0 || level + 2 > std::ssize(m_spriteLevels)) {
    throw OutOfRangeError(fmt::format("There are no sprites for {} stars", count));
  }
  m_numberStar = count;
  for (int index = 0; index < perLevel; ++index) {
    const bool isInLevel = index < count - level * perLevel;
    Image& star = *m_listStarImage[index];
    star.SetSprite(m_spriteLevels[isInLevel ? level + 1 : level]);
    star.Object().SetActive(isInLevel || m_displayPreviousLevel);
  }
}

}  // namespace rq::Norvo::UI
