#pragma once

#include "engine/gui/canvas.h"

namespace rq::CanvasExtension {

/// None when the root canvas is an overlay.
inline Ref<Camera> GetRenderCamera(const Canvas& canvas) { return canvas.RenderCamera(); }

/// The world point that lies as many canvas units from the middle of `toCanvas` as `point` does from that of the other.
Vec3 TransformWorldPoint(const Canvas& fromCanvas, const Canvas& toCanvas, Vec3 point);
/// The same for an object's position on its own canvas. Logs and gives zero when it is on none.
Vec3 TransformWorldPoint(const Canvas& toCanvas, const GameObject& object);
inline Vec3 TransformWorldPoint(const Canvas& toCanvas, const RectTransform& rect) {
  return TransformWorldPoint(toCanvas, rect.Object());
}

}  // namespace rq::CanvasExtension

namespace rq::Norvo::Extensions::RectTransformExtension {

struct RenderModeAndCamera {
  RenderMode mode;
  Ref<Camera> camera;
};

/// The point in the rectangle's own space. Each throws `NotSupportedError` for a world canvas.
Vec2 ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screenPoint, RenderMode mode, Ref<Camera> camera);
Vec2 ViewportPointToLocalPoint(const RectTransform& rect, Vec2 viewportPoint, RenderMode mode, Ref<Camera> camera);

/// Of the nearest canvas, which must exist.
RenderModeAndCamera GetCanvasRenderModeAndCamera(const RectTransform& rect);
inline RenderMode GetCanvasRenderMode(const RectTransform& rect) { return GetCanvasRenderModeAndCamera(rect).mode; }

}  // namespace rq::Norvo::Extensions::RectTransformExtension
