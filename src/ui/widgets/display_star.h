#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rq {
class Image;
class Sprite;
}  // namespace rq

namespace rq::Norvo::UI {

/// A row of stars made from templates. Once it is full, stars of the next level replace them from the left.
class DisplayStar final : public Component {
 public:
  void Describe(Fields& fields) override;

  int NumberStarCurrent() const { return m_numberStar; }
  /// A negative count is 0. One beyond the last level is logged and shows that level full.
  void SetStar(int count);

 private:
  void AddStars(Ref<GameObject> starTemplate, int count);

  int m_numberStar = 0;
  int m_numberStarPerLevel = 5;
  bool m_displayStarPreviousLevel = true;  ///< Fills the rest of the row with the level below, or with empty stars.
  bool m_resizeStar = false;
  Vec2 m_sizeStar{1};
  Ref<GameObject> emptyStarTemplate;
  std::vector<Ref<GameObject>> starTemplates;  ///< One for each level.
};

/// The same with a fixed row of images.
class DisplayStarUseChild final : public Component {
 public:
  void Describe(Fields& fields) override;

  int NumberStarCurrent() const { return m_numberStar; }
  /// Throws `OutOfRangeError` for a negative count, or one whose level has no sprite.
  void SetStar(int count);

 private:
  bool m_displayPreviousLevel = true;
  std::vector<Ref<Sprite>> m_spriteLevels;  ///< The empty star, then one for each level.
  std::vector<Ref<Image>> m_listStarImage;
  int m_numberStar = 0;
};

}  // namespace rq::Norvo::UI
