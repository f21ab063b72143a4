/*
 * Drives the registered graphs through four passes: update, late update, fixed update, and one
 * after the fixed step. Each pass has its own list of owners and graphs in a shared Driver, and
 * Walk calls the graphs whose owners are active and enabled. Registering or unregistering during a
 * walk is queued until it ends, so that the list does not change under the loop. Nothing is
 * locked, so all calls must come from one thread.
 */
#include "toolkit/fsm/fsm_center.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/immortal.h"
#include "base/scope_exit.h"
#include "toolkit/fsm/fsm_graph.h"

namespace rq::Norvo::FsmSystem {
namespace {

struct Registration {
  Ref<Component> owner;
  std::shared_ptr<FsmGraph> graph;
};

using Registrations = std::vector<Registration>;

struct Driver {
  /// Makes a change to the registrations now, or after the walk that is under way.
  void Change(std::function<void()> change) { isWalking ? changes.push_back(std::move(change)) : change(); }

  void Walk(Registrations& list, void (FsmGraph::*pass)()) {
    isWalking = true;
    // A scope guard, so that this also runs when a graph's pass throws. Otherwise isWalking would
    // stay set and changes would go on queuing until a later walk ended.
    const ScopeExit walked([&] {
      isWalking = false;
      std::erase_if(list, [](const Registration& entry) { return !entry.owner; });
      // The queue is emptied before its changes run and isWalking is already false, so a change
      // requested by one of them is made at once and does not grow the vector being iterated.
      for (const auto& change : std::exchange(changes, {})) change();
    });
    for (const auto& [owner, graph] : list) {
      if (owner && owner->IsActiveAndEnabled()) (*graph.*pass)();
    }
  }

  std::int64_t updates = 0;
  std::int64_t fixedUpdates = 0;
  Registrations listUpdate;
  Registrations listLateUpdate;
  Registrations listFixedUpdate;
  Registrations listLateFixedUpdate;
  bool isWalking = false;
  std::vector<std::function<void()>> changes;
};

Driver& TheDriver() { return Immortal<Driver>(); }

void AddUnlessPresent(Registrations& list, const Registration& entry) {
  // Only owners are compared, so a second graph for the same owner is ignored. To swap graphs,
  // unregister the owner first; inside a walk the two requests are queued and keep their order.
  if (std::ranges::find(list, entry.owner, &Registration::owner) == list.end()) list.push_back(entry);
}

Timeline AfterPhysicsTimeline() {
  while (true) {
    co_await FixedStep();
    TheDriver().Walk(TheDriver().listLateFixedUpdate, &FsmGraph::LateFixedUpdateGraph);
  }
}

}  // namespace

void FsmCenter::AutoInit() {
  const auto object = GameObject::Create("Fsm Center");
  object->AddComponent<FsmCenter>();
  object->KeepAcrossScenes();
  Log::Info("Auto Initialize FsmCenter");
}

void FsmCenter::RegisterFsmGraph(Ref<Component> owner, std::shared_ptr<FsmGraph> fsmGraph, bool update, bool lateUpdate,
                                 bool fixedUpdate, bool lateFixedUpdate) {
  if (!fsmGraph) throw ArgumentError("Cannot register a null graph");
  auto& driver = TheDriver();
  // The entry is held by value because the change may run after this call has returned. Its shared
  // pointer keeps the graph alive until then.
  driver.Change([=, &driver, entry = Registration{owner, std::move(fsmGraph)}] {
    if (update) AddUnlessPresent(driver.listUpdate, entry);
    if (lateUpdate) AddUnlessPresent(driver.listLateUpdate, entry);
    if (fixedUpdate) AddUnlessPresent(driver.listFixedUpdate, entry);
    if (lateFixedUpdate) AddUnlessPresent(driver.listLateFixedUpdate, entry);
  });
}

void FsmCenter::UnRegisterFsmGraph(Ref<Component> owner) {
  auto& driver = TheDriver();
  driver.Change([owner, &driver] {
    for (auto* list :
         {&driver.listUpdate, &driver.listLateUpdate, &driver.listFixedUpdate, &driver.listLateFixedUpdate}) {
      std::erase_if(*list, [&](const Registration& entry) { return entry.owner == owner; });
    }
  });
}

// The counter rises before the walk, so graphs see 1 - 1 = 0 in the first update and 1 in the
// second. The maximum keeps the result at 0, not -1, before any update.
std::int64_t FsmCenter::FrameCount() { return std::max<std::int64_t>(TheDriver().updates - 1, 0); }

std::int64_t FsmCenter::FixedFrameCount() { return std::max<std::int64_t>(TheDriver().fixedUpdates - 1, 0); }

void FsmCenter::OnEnable() { StartTimeline(AfterPhysicsTimeline()); }

void FsmCenter::FixedUpdate() {
  ++TheDriver().fixedUpdates;
  TheDriver().Walk(TheDriver().listFixedUpdate, &FsmGraph::FixedUpdateGraph);
}

void FsmCenter::Update() {
  ++TheDriver().updates;
  TheDriver().Walk(TheDriver().listUpdate, &FsmGraph::UpdateGraph);
}

void FsmCenter::LateUpdate() { TheDriver().Walk(TheDriver().listLateUpdate, &FsmGraph::LateUpdateGraph); }

}  // namespace rq::Norvo::FsmSystem
