#pragma once

#include "engine/scene/component.h"

namespace rq {
class RectTransform;
class ScrollView;
}  // namespace rq

namespace rq::Norvo::UI {

/// Slides a picture, anchored at the top left of this rectangle, by its excess size as a view scrolls from end to end.
class ParallaxWithScrollView final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override { Follow(); }

  void Enlarge() const;
  void Follow() const;

  Ref<ScrollView> m_scrollRect;
  Ref<RectTransform> m_objectParallax;
  bool m_keepNotShorterParrent = true;  ///< First grows the picture, in its own shape, to cover this rectangle.
};

}  // namespace rq::Norvo::UI
