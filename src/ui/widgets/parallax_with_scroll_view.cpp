/*
 * Slides a picture as a scroll view moves, so that its overhang is revealed gradually. `Awake` may
 * enlarge the picture first, then subscribes `Follow` to scrolling.
 */
#include "ui/widgets/parallax_with_scroll_view.h"

#include "engine/gui/scroll_view.h"

namespace rq::Norvo::UI {

void ParallaxWithScrollView::Describe(Fields& fields) {
  fields("m_scrollRect", m_scrollRect);
  fields("m_objectParallax", m_objectParallax);
  fields("m_keepNotShorterParrent", m_keepNotShorterParrent);
}

void ParallaxWithScrollView::Awake() {
  if (m_keepNotShorterParrent) Enlarge();
  m_scrollRect->onValueChanged.Add(this, [this] { Follow(); });
  m_objectParallax->SetPivot({0, 1});
}

void ParallaxWithScrollView::Enlarge() const {
  constexpr float kRoomToSlide = 200;
  const Vec2 own = RectTransform::Of(Object()).Size();
  Vec2 size = m_objectParallax->Size();
  if (size.x <= 0 || size.y <= 0) return;
  // Scaling both sides keeps the proportions: 500 by 400 in a 1000-wide frame grows by 2.4 to 1200
  // by 960. The height test then uses the new size.
  if (size.x < own.x) size *= (own.x + kRoomToSlide) / size.x;
  if (size.y < own.y) size *= own.y / size.y;
  m_objectParallax->SetSize(size);
}

void ParallaxWithScrollView::Follow() const {
  const Vec2 excess = m_objectParallax->Size() - RectTransform::Of(Object()).Size();
  const Vec2 scrolled = m_scrollRect->NormalizedPosition();
  // With 200 to spare in width, a scroll of 0.25 shifts the picture by -50.
  m_objectParallax->SetAnchoredPosition({-excess.x * Clamp01(scrolled.x), excess.y * Clamp01(1 - scrolled.y)});
}

}  // namespace rq::Norvo::UI
