#include "ui/extensions/canvas_extension.h"

#include "base/errors.h"
#include "base/log.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"

namespace rq::CanvasExtension {
namespace {

Vec3 MiddleOf(const Canvas& canvas) { return {RectTransform::Of(canvas.Object()).LocalRect().Center(), 0}; }

}  // namespace

Vec3 TransformWorldPoint(const Canvas& fromCanvas, const Canvas& toCanvas, Vec3 point) {
  const Vec3 shift = MiddleOf(toCanvas) - MiddleOf(fromCanvas);
  return toCanvas.GetTransform().ToWorld(fromCanvas.GetTransform().ToLocal(point) + shift);
}

Vec3 TransformWorldPoint(const Canvas& toCanvas, const GameObject& object) {
  if (const Ref<Canvas> own = Canvas::Of(object))
    return TransformWorldPoint(*own, toCanvas, object.transform.Position());
  Log::Info("Cannot found canvas of this rect");
  return Vec3(0);
}

}  // namespace rq::CanvasExtension

namespace rq::Norvo::Extensions::RectTransformExtension {

Vec2 ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screenPoint, RenderMode mode, Ref<Camera> camera) {
  if (mode != RenderMode::Overlay && mode != RenderMode::Camera) {
    throw NotSupportedError("Cannot support RenderMode: " + EnumName(mode));
  }
  return rect.ScreenToLocal(screenPoint, mode == RenderMode::Camera ? camera : nullptr);
}

Vec2 ViewportPointToLocalPoint(const RectTransform& rect, Vec2 viewportPoint, RenderMode mode, Ref<Camera> camera) {
  return ScreenPointToLocalPoint(rect, viewportPoint * Screen::Size(), mode, camera);
}

RenderModeAndCamera GetCanvasRenderModeAndCamera(const RectTransform& rect) {
  const Canvas& canvas = *Canvas::Of(rect.Object());
  return {canvas.Mode(), canvas.WorldCamera()};
}

}  // namespace rq::Norvo::Extensions::RectTransformExtension
