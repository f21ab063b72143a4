/*
 * Converts screen and viewport points into a rectangle's local space, and reads from its canvas
 * the mode and camera that such a conversion needs.
 */
#include "ui/extensions/rect_transform_extension.h"

#include "base/errors.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"

namespace rq::Norvo::Extensions::RectTransformExtension {

Vec2 ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screenPoint, RenderMode mode, Ref<Camera> camera) {
  if (mode != RenderMode::Overlay && mode != RenderMode::Camera) {
    throw NotSupportedError("Cannot support RenderMode: " + EnumName(mode));
  }
  // An overlay canvas is converted without a camera, so one passed along with that mode is
  // ignored.
  return rect.ScreenToLocal(screenPoint, mode == RenderMode::Camera ? camera : nullptr);
}

Vec2 ViewportPointToLocalPoint(const RectTransform& rect, Vec2 viewportPoint, RenderMode mode, Ref<Camera> camera) {
  // Viewport shares become pixels first: (0.5, 0.5) on a 1920 by 1080 screen is (960, 540).
  return ScreenPointToLocalPoint(rect, viewportPoint * Screen::Size(), mode, camera);
}

RenderModeAndCamera GetCanvasRenderModeAndCamera(const RectTransform& rect) {
  const Canvas& canvas = *Canvas::Of(rect.Object());
  return {canvas.Mode(), canvas.WorldCamera()};
}

}  // namespace rq::Norvo::Extensions::RectTransformExtension
