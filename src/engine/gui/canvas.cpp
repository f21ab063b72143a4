/*
 * Draws and hit-tests the elements of an object tree and fits root canvases to the screen. Draw
 * and Raycast both rely on Refresh, which settles the layout, rebuilds the flat list `entries`
 * when the hierarchy has changed, and works out the states anew. Draw then goes through the list
 * forwards and Raycast backwards, so what is drawn last is hit first. A nested canvas has its
 * elements in the list of the one above, unless it overrides sorting or is disabled.
 */
#include "engine/gui/canvas.h"

#include <ranges>

#include "base/immortal.h"
#include "engine/gui/layout.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace rq {
namespace {

struct Canvases {
  std::vector<Ref<Canvas>> all;
};

/// Whether the world point lies in that part of the transform's plane. Nothing lies in one that is scaled to nothing.
bool Covers(const Transform& transform, const Rect& area, Vec2 point) {
  const Mat4& matrix = transform.Matrix();
  const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
  // A determinant of 0 has no inverse, so it is ruled out first. With scale 2 and position (10,
  // 0), the point (14, 0) becomes (2, 0).
  return glm::determinant(axes) != 0 && area.Contains(glm::inverse(axes) * (point - Vec2(matrix[3])));
}

}  // namespace

const std::vector<Ref<Canvas>>& Canvas::All() { return Immortal<Canvases>().all; }

void Canvas::FitAll() {
  std::erase_if(Immortal<Canvases>().all, [](Ref<Canvas> canvas) { return !canvas; });
  for (const Ref<Canvas> canvas : All()) canvas->Fit();
}

void Canvas::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("mode", mode);
  fields("camera", camera);
  fields("overrideSorting", overrideSorting);
}

Canvas& Canvas::Root() const {
  // The answer holds until the hierarchy version changes; the canvases on the way up keep theirs
  // too.
  if (rootVersion != World::HierarchyVersion()) {
    const Ref<GameObject> parent = Object().Parent();
    const Ref<Canvas> above = parent ? Of(*parent) : nullptr;
    root = above ? &above->Root() : const_cast<Canvas*>(this);
    rootVersion = World::HierarchyVersion();
  }
  return *root;
}

void Canvas::SetWorldCamera(Ref<Camera> value) {
  Root().camera = value;
  Root().Fit();
}

Ref<Camera> Canvas::RenderCamera() const {
  if (IsOverlay()) return nullptr;
  return WorldCamera() ? WorldCamera() : Camera::Main();
}

float Canvas::ScaleFactor() const {
  if (Mode() == RenderMode::World) return 1;
  const Vec2 ratio = Screen::Size() / Camera::kDesignSize;
  // The smaller ratio lets the whole design area fit: 1.5 across and 1.2 up give 1.2.
  return std::min(ratio.x, ratio.y);
}

bool Canvas::IsOverlay() const {
  return Mode() == RenderMode::Overlay || (Mode() == RenderMode::Camera && !WorldCamera());
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
  return Mode() == RenderMode::World ? Drawable::IsSeenBy(viewer) : WorldCamera().Get() == &viewer;
}

void Canvas::Draw(DrawList& list) {
  if (!IsSortedAlone()) return;
  Refresh();
  for (const Entry& entry : entries) {
    // Elements from above this canvas are listed for the state they pass down, not to be drawn
    // here.
    if (entry.isOwn) entry.element->Render(list, entry.state);
  }
}

void Canvas::Raycast(Vec2 pixel, std::vector<Ref<GameObject>>& hits) {
  const Ref<Camera> viewer = RenderCamera();
  if (!IsSortedAlone() || (!viewer && !IsOverlay())) return;
  Refresh();
  const Vec2 point = viewer ? viewer->ScreenToWorld(pixel) : pixel;
  for (const auto& [element, previous, isOwn, state] : entries | std::views::reverse) {
    if (!isOwn || !state.blocksRaycasts || (state.clip && !state.clip->Contains(pixel))) continue;
    const std::optional<Rect> area = element->HitArea();
    if (!area || !Covers(element->GetTransform(), *area, point)) continue;
    // Elements of one object are next to each other in the list, so comparing with the last hit is
    // enough to name it once.
    if (hits.empty() || hits.back().Get() != &element->Object()) hits.emplace_back(element->Object());
  }
}

void Canvas::OnLoaded() {
  Immortal<Canvases>().all.emplace_back(this);
  RectTransform::Of(Object());
  Fit();
}

void Canvas::OnParentChanged(bool stayedInWorld) {
  // The rectangle has to know its new parent first, whichever of the two components comes first.
  RectTransform::Of(Object()).OnParentChanged(stayedInWorld);
  Fit();
}

void Canvas::Fit() {
  // `filled` is what held before this call, which tells a change in either direction from a mere
  // refit.
  const bool filled = std::exchange(fillsScreen, IsRoot() && mode != RenderMode::World && !Object().IsTemplate());
  if (!fillsScreen && !filled) return;
  RectTransform& rect = RectTransform::Of(Object());
  Transform& transform = GetTransform();
  if (!fillsScreen) {
    if (IsRoot()) return;
    // It has been moved under another canvas, where it fills its parent instead.
    transform.SetLocalScale(Vec3(1));
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetSizeDelta(Vec2(0));
    rect.SetAnchoredPosition(Vec2(0));
    return;
  }

  if (!filled) {
    rect.SetAnchors(Vec2(0.5F), Vec2(0.5F));
    rect.SetPivot(Vec2(0.5F));
  }
  // At scale 1.5, a screen of 1920 by 1080 makes a canvas of 1280 by 720, which the scale brings
  // back to full size.
  rect.SetSizeDelta(Screen::Size() / ScaleFactor());

  Vec2 center = Screen::Size() / 2.0F;
  float scale = ScaleFactor();
  float angle = 0;
  if (!IsOverlay()) {
    center = camera->GetTransform().Position();
    // The factor is world units per pixel: an orthographic size of 5 is half the view's height, so
    // 1000 pixels give 10 / 1000 = 0.01.
    scale *= 2 * camera->OrthographicSize() / Screen::Size().y;
    angle = camera->GetTransform().Angle();
  }
  // So far the values are in world terms, but the setters below take local ones.
  if (const Ref<GameObject> parent = Object().Parent()) {
    const float inherited = parent->transform.WorldScale().y;
    if (inherited != 0) scale /= inherited;
    center = parent->transform.ToLocal(Vec3(center, 0));
    angle -= parent->transform.Angle();
  }
  // Any setter would make every matrix below stale.
  if (transform.LocalScale() != Vec3(scale)) transform.SetLocalScale(Vec3(scale));
  if (transform.LocalAngle() != angle) transform.SetLocalAngle(angle);
  if (Vec2(transform.LocalPosition()) != center) transform.SetLocalPosition(center);
}

void Canvas::Refresh() {
  Layout::Flush();
  if (entriesVersion != World::HierarchyVersion()) {
    entries.clear();
    CollectTree(Object(), CollectAbove(Object()));
    entriesVersion = World::HierarchyVersion();
  }
  for (size_t first = 0, end = 0; first < entries.size(); first = end) {
    // The elements of one object share one state, whichever of them comes first.
    const GameObject& object = entries[first].element->Object();
    // `previous` is the index of the nearest elements above, which come earlier in the list, so
    // their state is final by now.
    CanvasState state = entries[first].previous < 0 ? CanvasState() : entries[entries[first].previous].state;
    for (; end < entries.size() && &entries[end].element->Object() == &object; ++end) {
      entries[end].element->Affect(state);
    }
    for (size_t i = first; i < end; ++i) entries[i].state = state;
  }
}

int Canvas::CollectElements(const GameObject& object, int previous, bool isOwn) {
  const size_t before = entries.size();
  for (const auto& component : object.Components()) {
    auto* element = dynamic_cast<CanvasElement*>(component.get());
    if (element && element->IsEnabled()) entries.push_back({element, previous, isOwn});
  }
  // The first new index stands for the whole object, as its entries share a state. An object
  // without enabled elements passes on what lies above it.
  return entries.size() > before ? static_cast<int>(before) : previous;
}

int Canvas::CollectAbove(const GameObject& object) {
  if (&object == &Root().Object()) return -1;
  const GameObject& parent = *object.Parent();
  // The inner call is evaluated first, so the outermost object enters the list first.
  return CollectElements(parent, CollectAbove(parent), false);
}

void Canvas::CollectTree(const GameObject& object, int previous) {
  previous = CollectElements(object, previous, true);
  for (const auto& child : object.Children()) {
    if (!child->IsActiveSelf()) continue;
    const auto* nested = child->TryComponent<Canvas>();
    // A disabled nested canvas hides its whole tree; one that overrides sorting collects its own.
    if (!nested || (nested->IsEnabled() && !nested->overrideSorting)) CollectTree(*child, previous);
  }
}

}  // namespace rq
