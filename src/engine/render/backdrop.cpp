/*
 * Fits a picture over the camera's view by taking the larger of the width and height ratios, then
 * lines up the anchor points.
 */
#include "engine/render/backdrop.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace rq {

void Backdrop::Awake() { renderer = GetComponent<SpriteRenderer>(); }

void Backdrop::Cover() {
  const Ref<Camera> camera = Camera::Main();
  const Rect picture = renderer->LocalBounds();
  if (!camera || picture.IsEmpty()) return;

  const Rect view = Rect::Around(camera->GetTransform().Position(), camera->ViewSize());
  const float scale = std::max({1.0F, view.Width() / picture.Width(), view.Height() / picture.Height()});
  // Dividing by the parent's scale cancels it: for a scale of 1.25 under a parent of 2, the local
  // scale is 0.625.
  const Vec2 inherited = Object().Parent() ? Vec2(Object().Parent()->transform.WorldScale()) : Vec2(1);
  if (inherited.x == 0 || inherited.y == 0) return;
  GetTransform().SetLocalScale(Vec3(scale / inherited, 1));
  GetTransform().SetPosition(view.At(anchor) - picture.At(anchor) * scale);
}

}  // namespace rq
