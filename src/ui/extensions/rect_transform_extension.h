#pragma once

#include "engine/gui/canvas.h"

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
