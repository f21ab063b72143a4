/*
 * Turns a press of Escape into a tap on one of the enabled back objects. Components join a shared
 * list on enable and leave it on disable. `Answer` walks that list, keeps the pressable object
 * drawn latest, and hands it to the pointer dispatcher.
 */
#include "ui/widgets/back_key.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "base/immortal.h"
#include "engine/gui/canvas.h"
#include "engine/gui/pointer_dispatcher.h"
#include "engine/gui/pointer_query.h"
#include "engine/gui/text_input.h"
#include "engine/input/input.h"

namespace rq::UI {
namespace {

/// The enabled ways back, oldest first.
std::vector<Ref<BackKey>>& Enabled() { return Immortal<std::vector<Ref<BackKey>>>(); }

bool BackPressed() {
  return std::ranges::any_of(Input::Keystrokes(), [](const auto& stroke) { return stroke.key == Input::Key::Escape; });
}

/// Greater is drawn later.
std::tuple<SortingLayer, int> Height(const GameObject& object) {
  const Ref<Canvas> canvas = Canvas::Of(object);
  return canvas ? std::tuple(canvas->sortingLayer, canvas->sortingOrder) : std::tuple(SortingLayer::Background, 0);
}

}  // namespace

void BackKey::Answer() {
  if (!BackPressed() || dynamic_cast<const TextInput*>(Selectable::Focused().Get())) return;
  // Null entries must go before the loop, which dereferences what it finds.
  std::erase(Enabled(), nullptr);
  Ref<GameObject> chosen;
  for (const Ref<BackKey> key : Enabled()) {
    GameObject& object = key->Object();
    if (!IsPressable(object, ScreenPointOf(object))) continue;
    // With `>=`, a tie in layer and order goes to the one enabled later, as the list runs oldest
    // first.
    if (!chosen || Height(object) >= Height(*chosen)) chosen = object;
  }
  if (chosen) PointerDispatcher::Tap(*chosen);
}

void BackKey::OnEnable() { Enabled().emplace_back(*this); }

void BackKey::OnDisable() { std::erase(Enabled(), Ref<BackKey>(*this)); }

}  // namespace rq::UI
