/*
 * Turns the scene into one sorted vector in which the members of a sorting group form a run.
 * Drawing starts at the run without a group and recurses wherever an entry is itself a group. The
 * vectors hold raw pointers, so `Gather` must run again before drawing once the scene has changed.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>

#include "base/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_mask.h"

namespace rq {

static_assert(Coverage::kBands == static_cast<size_t>(SortingLayer::UI) + 2, "A band for each layer and the overlays");

void DrawQueue::Gather() {
  groups.clear();
  for (const Drawable* drawable : Drawable::Enabled()) {
    if (drawable->isGroup) groups.emplace_back(&drawable->Object(), drawable);
  }
  // By address, for the binary search in `GroupAt`, which the masks and entries below rely on.
  std::ranges::sort(groups);

  masks.clear();
  for (const SpriteMask* mask : SpriteMask::Enabled()) {
    if (mask->sprite) masks.emplace_back(GroupAt(&mask->Object()), mask);
  }

  entries.clear();
  for (Drawable* drawable : Drawable::Enabled()) {
    const GameObject& object = drawable->Object();
    const bool isGroup = drawable->isGroup;
    const bool overlay = drawable->IsOverlay();
    const float z = overlay ? 0 : object.transform.Position().z;
    // A group is filed under its parent's group; filed under itself, it would make `DrawGroup`
    // recurse forever. Negating z puts 5 (-5) before 2 (-2), and NaN becomes 0 because it would
    // break the sort's ordering.
    entries.push_back({overlay ? nullptr : GroupAt(isGroup ? object.Parent().Get() : &object), drawable->sortingLayer,
                       drawable->sortingOrder, std::isnan(z) ? 0 : -z, drawable->serial, drawable, isGroup});
  }
  if (!std::ranges::is_sorted(entries)) std::ranges::sort(entries);
}

const Drawable* DrawQueue::GroupAt(const GameObject* object) const {
  for (; object && !groups.empty(); object = object->Parent().Get()) {
    const auto found = std::ranges::lower_bound(groups, object, {}, [](const auto& group) { return group.first; });
    if (found != groups.end() && found->first == object) return found->second;
  }
  return nullptr;
}

void DrawQueue::DrawGroup(const Drawable* group, const Camera* camera, DrawList& list) const {
  for (const Entry& entry : std::ranges::equal_range(entries, group, {}, &Entry::group)) {
    const Drawable& drawable = *entry.drawable;
    if (entry.isGroup) {
      DrawGroup(&drawable, camera, list);
    } else if (drawable.IsOverlay() ? !camera : camera && drawable.IsSeenBy(*camera)) {
      Log::Guard([&] { DrawOne(entry, list); });
    }
  }
}

void DrawQueue::DrawOne(const Entry& entry, DrawList& list) const {
  const MaskInteraction interaction = entry.drawable->maskInteraction;
  list.Reset(interaction == MaskInteraction::VisibleInsideMask);
  // `UI` is 3, which makes five bands, so overlays take band 4.
  list.SetBand(entry.drawable->IsOverlay() ? Coverage::kBands - 1 : static_cast<size_t>(entry.layer));
  if (interaction != MaskInteraction::None) {
    for (const auto& [group, mask] : masks) {
      // An overlay's group is null, so only masks outside every group apply to it.
      if (group == entry.group) list.AddMask(*mask->sprite, mask->GetTransform().Matrix());
    }
  }
  entry.drawable->Draw(list);
}

}  // namespace rq
