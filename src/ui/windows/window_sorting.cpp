/*
 * Gives a window's canvas the highest order among the canvases listed with it. BringToFront adds
 * the canvas to a list shared by later calls, drops entries that no longer fit, and renumbers the
 * active rest from the start that the database gives for the window layer.
 */
#include "ui/windows/window_sorting.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "base/immortal.h"
#include "engine/gui/canvas.h"
#include "ui/windows/window_sorting_database.h"

namespace rq::Norvo::WindowSystem {
namespace {

/// Canvases are sorted together when they share the mode, the engine's sorting layer and the window's.
struct Registry {
  std::map<std::tuple<RenderMode, SortingLayer, int>, std::vector<Ref<Canvas>>> lists;
};

RenderMode Classify(const Canvas& canvas) {
  switch (canvas.Mode()) {
    case RenderMode::Overlay:
    case RenderMode::World:
      return canvas.Mode();
    case RenderMode::Camera:
      // A camera canvas with no camera is grouped with the overlay ones.
      return canvas.WorldCamera() ? RenderMode::Camera : RenderMode::Overlay;
  }
  Log::Error("Haven't programmed for this render mode yet: {}", EnumName(canvas.Mode()));
  return RenderMode::Overlay;
}

}  // namespace

void BringToFront(const GameObject& windowObject, int windowSortingLayerId) {
  const auto canvas = windowObject.GetComponent<Canvas>();
  if (!canvas || !canvas->IsSortedAlone()) return;

  const RenderMode mode = Classify(*canvas);
  const SortingLayer layer = mode == RenderMode::Overlay ? SortingLayer::UI : canvas->sortingLayer;
  auto& list = Immortal<Registry>().lists[{mode, layer, windowSortingLayerId}];
  if (std::ranges::find(list, canvas) == list.end()) list.push_back(canvas);

  const auto database = WindowSortingDatabase::Instance();
  if (!database) return;
  const int start = database->GetStartOrderInLayer(windowSortingLayerId);
  std::erase_if(list, [&](Ref<Canvas> listed) { return !listed || Classify(*listed) != mode; });

  auto others = list;
  std::erase_if(others, [&](Ref<Canvas> other) { return other == canvas || !other->Object().IsActiveSelf(); });
  // Sorting by the present order keeps the others stacked as they were, with ties in list order.
  std::ranges::stable_sort(others, {}, [](Ref<Canvas> other) { return other->sortingOrder; });
  int next = start;
  // From a start of 30, two active canvases get 30 and 31 and this one 32. One that passes
  // IsActiveSelf() but not IsActive() takes 30 without using up a number.
  for (const Ref<Canvas> other : others) other->sortingOrder = other->Object().IsActive() ? next++ : start;
  canvas->sortingOrder = next;
}

}  // namespace rq::Norvo::WindowSystem
