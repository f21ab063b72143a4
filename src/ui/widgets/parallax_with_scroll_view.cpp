#include "ui/widgets/parallax_with_scroll_view.h"

#include "engine/gui/scroll_view.h"

namespace rq::Norvo::UI {

void ParallaxWithScrollView::Describe(Fields& fields) {
  fields("scrollRect", scrollRect);
  fields("objectParallax", objectParallax);
  fields("keepNotShorterParrent", keepNotShorterParrent);
}

void ParallaxWithScrollView::Awake() {
  if (keepNotShorterParrent) Enlarge();
  scrollRect->onValueChanged.Add(this, [this] { Follow(); });
  objectParallax->SetPivot({0, 1});
}

void ParallaxWithScrollView::Enlarge() const {
  constexpr float kRoomToSlide = 200;
  const Vec2 own = RectTransform::Of(Object()).Size();
  Vec2 size = objectParallax->Size();
  if (size.x <= 0 || size.y <= 0) return;
  if (size.x < own.x) size *= (own.x + kRoomToSlide) / size.x;
  if (size.y < own.y) size *= own.y / size.y;
  objectParallax->SetSize(size);
}

void ParallaxWithScrollView::Follow() const {
  const Vec2 excess = objectParallax->Size() - RectTransform::Of(Object()).Size();
  const Vec2 scrolled = scrollRect->NormalizedPosition();
  objectParallax->SetAnchoredPosition({-excess.x * Clamp01(scrolled.x), excess.y * Clamp01(1 - scrolled.y)});
}

}  // namespace rq::Norvo::UI
