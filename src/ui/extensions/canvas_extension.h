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
