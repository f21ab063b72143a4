/*
 * Carries positions from one canvas to another by way of their local spaces, with each canvas's
 * rectangle middle as the common reference.
 */
#include "ui/extensions/canvas_extension.h"

#include "base/log.h"

namespace rq::CanvasExtension {
namespace {

Vec3 MiddleOf(const Canvas& canvas) { return {RectTransform::Of(canvas.Object()).LocalRect().Center(), 0}; }

}  // namespace

Vec3 TransformWorldPoint(const Canvas& fromCanvas, const Canvas& toCanvas, Vec3 point) {
  // Measuring from the middles cancels differing pivots: with middles at (50, 50) and (0, 0),
  // local (60, 50) becomes (10, 0).
  const Vec3 shift = MiddleOf(toCanvas) - MiddleOf(fromCanvas);
  return toCanvas.GetTransform().ToWorld(fromCanvas.GetTransform().ToLocal(point) + shift);
}

Vec3 TransformWorldPoint(const Canvas& toCanvas, const GameObject& object) {
  if (const Ref<Canvas> own = Canvas::Of(object)) {
    return TransformWorldPoint(*own, toCanvas, object.transform.Position());
  }
  Log::Info("Cannot found canvas of this rect");
  return Vec3(0);
}

}  // namespace rq::CanvasExtension
