/*
 * Collects the rectangles whose layout is out of date and works them out again from the top down.
 * `MarkDirty` climbs to the topmost rectangle affected and queues it once; `FlushQueue` rebuilds
 * each queued root. Setting a size arranges the group on that rectangle, whose `Arrange` calls
 * `Place` on its items, which sets their sizes in turn, so one rebuild works its way down nested
 * groups.
 */
#include "engine/gui/layout.h"

#include <vector>

#include "base/immortal.h"
#include "base/log.h"
#include "engine/gui/layout_group.h"

namespace rq {
namespace {

struct Queue {
  std::vector<Ref<RectTransform>> roots;
  bool flushing = false;
};

template <class Visit>
void ForEachElement(const RectTransform& rect, Visit visit) {
  for (const auto& component : rect.Object().Components()) {
    const auto* element = dynamic_cast<const CanvasElement*>(component.get());
    if (element && element->IsEnabled()) visit(*element);
  }
}

LayoutGroup* GroupOn(const GameObject& object) {
  auto* group = object.TryComponent<LayoutGroup>();
  return group && group->IsEnabled() ? group : nullptr;
}

/// The topmost rectangle whose layout depends on this one.
RectTransform& RootOf(RectTransform& rect) {
  const Ref<GameObject> parent = rect.Object().Parent();
  // The climb ends where no enabled group places the object. For a text in a row in a column, the
  // column is the root, since a new text size may move everything in both.
  if (!parent || !GroupOn(*parent) || !LayoutGroup::AsItem(rect.Object())) return rect;
  auto* above = parent->TryComponent<RectTransform>();
  return above ? RootOf(*above) : rect;
}

float ContentSize(const RectTransform& rect, Axis axis) {
  std::optional<float> size;
  // A group alone decides its object's content size; an image on the same object, such as a
  // background, is not asked.
  if (const LayoutGroup* group = GroupOn(rect.Object())) {
    size = group->PreferredSize(axis);
  } else {
    // An empty optional compares less than any value, so elements without a preference drop out
    // and the largest answer wins.
    ForEachElement(rect, [&](const CanvasElement& element) { size = std::max(size, element.PreferredSize(axis)); });
  }
  return size.value_or(Layout::kEmptySize);
}

float Constrained(const RectTransform& rect, Axis axis, float size) {
  ForEachElement(rect, [&](const CanvasElement& element) { size = element.ConstrainSize(axis, size); });
  return size;
}

}  // namespace

void Layout::MarkDirty(RectTransform& rect) {
  RectTransform& root = RootOf(rect);
  if (root.awaitsLayout) return;
  root.awaitsLayout = true;
  Immortal<Queue>().roots.emplace_back(root);
  hasWork = true;
}

void Layout::FlushQueue() {
  auto& queue = Immortal<Queue>();
  // Code run by a rebuild may ask for a flush again; the outer loop is already working through the
  // queue.
  if (queue.flushing) return;
  queue.flushing = true;
  for (size_t i = 0; i < queue.roots.size(); ++i) {  // A rebuild queues the rectangles that it resizes further down.
    RectTransform* root = queue.roots[i].Get();
    if (!root) continue;
    // The tree may have changed since the rectangle was queued. If a group now places it, its new
    // root is queued instead and this same loop reaches it.
    if (&RootOf(*root) == root) {
      Log::Guard([&] { Rebuild(*root); });
    } else {
      MarkDirty(*root);
    }
    // Cleared only after the rebuild, so marks that the root receives during its own rebuild do
    // not queue it again.
    root->awaitsLayout = false;
  }
  queue.roots.clear();
  queue.flushing = false;
  hasWork = false;
}

float Layout::Measure(const RectTransform& item, Axis axis) {
  const bool hasOwnSize = item.Given(axis) && !item.IsStretched(axis);
  return Constrained(item, axis, hasOwnSize ? *item.Given(axis) : ContentSize(item, axis));
}

void Layout::Place(RectTransform& item, Axis axis, float low, float size) {
  size = Constrained(item, axis, size);
  item.AdoptTransform();
  // Positions are those of the pivot, measured from the origin: low 10, size 100 and pivot 0.5 put
  // the pivot at 60, less the origin.
  Along(item.position, axis) = low + size * Along(item.pivot, axis) - Along(item.Origin(), axis);
  item.appliedPosition.reset();
  Resize(item, axis, size);
}

void Layout::Rebuild(RectTransform& root) {
  for (const Axis axis : kAxes) {
    const float anchored = root.AnchoredSize(axis);
    const float size = Constrained(root, axis, root.FitsContent(axis) ? ContentSize(root, axis) : anchored);
    // A size equal to the anchored one is not stored as driven.
    Resize(root, axis, size == anchored ? std::nullopt : std::optional(size));
  }
}

void Layout::Resize(RectTransform& rect, Axis axis, std::optional<float> size) {
  rect.AdoptTransform();
  rect.ExtentOn(axis).driven = size;
  rect.Apply();
  if (const LayoutGroup* group = GroupOn(rect.Object())) group->Arrange(axis);
}

}  // namespace rq
