#include "engine/scene/passes.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/immortal.h"
#include "engine/scene/component.h"

namespace rq {
namespace {

struct Lists {
  /// Newcomers wait in `joining`, so that a pass never sees its list change.
  struct List {
    std::vector<Component*> members;
    std::vector<Component*> joining;
  };

  std::array<List, Passes::kCount> passes;
  bool stale = false;
};

constexpr std::uint8_t Bit(int pass) { return 1 << pass; }

/// Asks for what the hooks a little further on are likely to read: their components, and then their transforms, whose
/// addresses those components hold. Over many objects, memory then arrives before it is needed.
void Prefetch(Component* const* members, size_t count, size_t next) {
  constexpr size_t kComponentsAhead = 64;
  constexpr size_t kTransformsAhead = 32;
  if (next + kComponentsAhead < count) __builtin_prefetch(members[next + kComponentsAhead]);
  if (next + kTransformsAhead < count) __builtin_prefetch(&members[next + kTransformsAhead]->GetTransform());
}

}  // namespace

void Passes::Enlist(Component& component) {
  for (int pass = 0; pass < kCount; ++pass) {
    const bool due = (pass == kStart) != component.started;
    if (!due || !(component.wantedPasses & Bit(pass)) || (component.listedPasses & Bit(pass))) continue;
    component.listedPasses |= Bit(pass);
    Immortal<Lists>().passes[pass].joining.push_back(&component);
  }
}

void Passes::Leave(Component& component, Pass pass) {
  component.wantedPasses &= ~Bit(pass);
  MarkStale();
}

void Passes::MarkStale() { Immortal<Lists>().stale = true; }

void Passes::Tidy() {
  auto& lists = Immortal<Lists>();
  if (!std::exchange(lists.stale, false)) return;
  for (int pass = 0; pass < kCount; ++pass) {
    const auto leaves = [&](Component* component) {
      if (component->running && (component->wantedPasses & Bit(pass))) return false;
      component->listedPasses &= ~Bit(pass);
      return true;
    };
    std::erase_if(lists.passes[pass].members, leaves);
    std::erase_if(lists.passes[pass].joining, leaves);
  }
}

template <Passes::Pass pass>
void Passes::Run() {
  Tidy();
  auto& [members, joining] = Immortal<Lists>().passes[pass];
  for (Component* component : joining) {
    members.insert(std::ranges::upper_bound(members, component->ExecutionOrder(), {}, &Component::ExecutionOrder),
                   component);
  }
  joining.clear();

  // The list stays as it is until the pass ends. One guard serves the whole of it: a hook that throws is logged, and
  // the pass goes on with the next.
  Component* const* const all = members.data();
  const size_t count = members.size();
  for (size_t next = 0; next < count; ++next) {
    try {
      for (; next < count; ++next) {
        Prefetch(all, count, next);
        Component* component = all[next];
        if (!component->running) continue;
        if constexpr (pass == kFixedUpdate) component->FixedUpdate();
        if constexpr (pass == kUpdate) component->Update();
        if constexpr (pass == kLateUpdate) component->LateUpdate();
        if constexpr (pass == kStart) {
          component->started = true;
          Leave(*component, kStart);
          Enlist(*component);
          component->Start();
        }
      }
    } catch (...) {
      Log::Exception();
    }
  }
}

void Passes::RunStarts() {
  // What a start creates starts in the same frame.
  do {
    Run<kStart>();
  } while (!Immortal<Lists>().passes[kStart].joining.empty());
}

void Passes::RunFixedUpdates() { Run<kFixedUpdate>(); }
void Passes::RunUpdates() { Run<kUpdate>(); }
void Passes::RunLateUpdates() { Run<kLateUpdate>(); }

}  // namespace rq
