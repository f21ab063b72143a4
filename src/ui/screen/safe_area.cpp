/*
 * Keeps a panel's anchors in step with the area the screen reports as usable. Awake saves the
 * anchors the panel started with, and Refresh, run again by each Update, passes a changed area on
 * to Apply. Apply turns pixels into fractions of the screen, and OffsetAnchors may combine those
 * with the saved anchors.
 */
#include "ui/screen/safe_area.h"

#include "base/log.h"
#include "engine/gui/rect_transform.h"
#include "engine/host/screen.h"

namespace rq::Norvo::UI::SafeAreaSystem {

void SafeArea::OffsetAnchorConfig::Describe(Fields& fields) {
  fields("use", use);
  fields("top", top);
  fields("bottom", bottom);
  fields("left", left);
  fields("right", right);
}

void SafeArea::Describe(Fields& fields) {
  fields("ConformX", ConformX);
  fields("ConformY", ConformY);
  fields("offsetAnchorConfig", offsetAnchorConfig);
  fields("Logging", Logging);
}

void SafeArea::Awake() {
  panel = GetComponent<RectTransform>();
  if (!panel) {
    Log::Error("Cannot apply safe area - no RectTransform found on {}", Object().name);
    return Destroy(Object());
  }
  originAnchors = {panel->AnchorMin(), panel->AnchorMax()};
  Refresh();
}

void SafeArea::Refresh() {
  // The size is compared too, because the same pixel area gives other fractions on a screen of
  // another size.
  if (!panel || (Screen::SafeArea() == LastSafeArea && Screen::Size() == LastScreenSize)) return;
  LastSafeArea = Screen::SafeArea();
  LastScreenSize = Screen::Size();
  Apply(LastSafeArea);
}

void SafeArea::Apply(Rect area) {
  const Vec2 screen = Screen::Size();
  const glm::bvec2 conform(ConformX, ConformY);
  // The mix selects per axis: one that does not conform spans the whole screen. With only ConformY
  // on, a 1000 by 2000 screen and y from 100 to 1900 give x 0 to 1000 and y anchors 0.05 to 0.95.
  area = {glm::mix(Vec2(0), area.min, conform), glm::mix(screen, area.max, conform)};

  // Some devices report nonsense at first.
  if (std::min({area.min.x, area.min.y, area.max.x, area.max.y}) >= 0) {
    const Rect anchors = OffsetAnchors({area.min / screen, area.max / screen});
    panel->SetAnchors(anchors.min, anchors.max);
  }
  if (Logging) {
    Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Object().name,
              area.min.x, area.min.y, area.Width(), area.Height(), screen.x, screen.y);
  }
}

Rect SafeArea::OffsetAnchors(const Rect& safe) const {
  const OffsetAnchorConfig& sides = offsetAnchorConfig;
  if (!sides.use) return safe;
  // Starts from the saved anchors, not the current ones, so repeated changes do not add up. With
  // `bottom` on, an original 0.1 and a safe minimum of 0.05 give 0.15.
  return {originAnchors.min + safe.min * Vec2(sides.left, sides.bottom),
          originAnchors.max - (1.0F - safe.max) * Vec2(sides.right, sides.top)};
}

}  // namespace rq::Norvo::UI::SafeAreaSystem
