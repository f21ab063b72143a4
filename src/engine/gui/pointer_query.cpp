/*
 * Finds the UI under a pixel by sorting the enabled canvases from top to bottom and asking each in
 * turn. The public queries for hits, for the pointer and for pressability all rest on that one
 * raycast. It fills buffers that are shared between calls, so a new raycast overwrites the hits of
 * the one before. A pixel off the screen hits nothing.
 */
#include "engine/gui/pointer_query.h"

#include <tuple>

#include "base/immortal.h"
#include "engine/gui/canvas.h"
#include "engine/gui/layout.h"
#include "engine/gui/selectable.h"
#include "engine/host/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace rq {
namespace {

/// Kept between raycasts, so that the one of every frame does not allocate.
struct Scratch {
  /// Greater is drawn later.
  using Height = std::tuple<bool, float, SortingLayer, int, float, size_t>;

  std::vector<std::pair<Height, Canvas*>> canvases;
  std::vector<Ref<GameObject>> hits;
};

bool IsOnScreen(Vec2 pixel) { return Rect{Vec2(0), Screen::Size()}.Contains(pixel); }

// The result refers to the shared scratch and holds only until the next call, so a caller copies
// what it keeps.
const std::vector<Ref<GameObject>>& Raycast(Vec2 pixel, bool topmostOnly) {
  auto& [canvases, hits] = Immortal<Scratch>();
  canvases.clear();
  hits.clear();
  if (!IsOnScreen(pixel)) return hits;

  for (const Ref<Canvas> canvas : Canvas::All()) {
    if (!canvas || !canvas->IsActiveAndEnabled()) continue;
    const Ref<Camera> camera = canvas->RenderCamera();
    // Compared from left to right: a canvas without a camera lies above those with one, then
    // depth, layer and order decide, then the smaller z. The index settles ties for the later
    // canvas, so the sort never gets to comparing pointers.
    const Scratch::Height height(!camera, camera ? camera->depth : 0, canvas->sortingLayer, canvas->sortingOrder,
                                 -canvas->GetTransform().Position().z, canvases.size());
    canvases.emplace_back(height, canvas.Get());
  }
  std::ranges::sort(canvases, std::greater());
  for (const auto& [height, canvas] : canvases) {
    canvas->Raycast(pixel, hits);
    if (topmostOnly && !hits.empty()) break;
  }
  return hits;
}

}  // namespace

std::vector<Ref<GameObject>> UiObjectsAt(Vec2 pixel) { return Raycast(pixel, false); }

Ref<GameObject> UiObjectAt(Vec2 pixel) {
  const auto& hits = Raycast(pixel, true);
  return hits.empty() ? nullptr : hits.front();
}

bool IsPointerOverUi() { return UiObjectAt(Input::PointerPosition()) != nullptr; }

Vec2 ScreenPointOf(const GameObject& object) {
  if (const auto* rect = object.TryComponent<RectTransform>()) return rect->ScreenRect().Center();
  // The object may hang below a rectangle that the layout has yet to move. The branch above needs
  // no flush, as `ScreenRect` does its own.
  Layout::Flush();
  const Ref<Canvas> canvas = Canvas::Of(object);
  const Ref<Camera> camera = canvas ? canvas->RenderCamera() : Camera::Main();
  const Vec3 position = object.transform.Position();
  return camera ? Vec2(camera->WorldToScreenPoint(position)) : Vec2(position);
}

bool IsPressable(const GameObject& target, Vec2 pixel) {
  if (!target.IsActive() || !IsOnScreen(pixel)) return false;
  const Ref<GameObject> hit = UiObjectAt(pixel);
  const Ref<Selectable> control = target.GetComponentInParent<Selectable>();
  // A hit on a label inside the control counts as a hit on the control.
  if (control) return control->IsInteractable() && hit && hit->IsWithin(control->Object());
  // Without a control, a hit on an object above the target counts too, since the target itself may
  // not stop the pointer.
  return !hit || hit->IsWithin(target) || target.IsWithin(*hit);
}

}  // namespace rq
