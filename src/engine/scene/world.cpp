/*
 * Keeps the object trees under hidden holders and runs their lifetime, from linking and waking to
 * destruction. Destruction has two stages: hooks run at once in DestroyImmediate, while buried
 * memory is held until EndFrame frees it. Destroy just files a request, which EndFrame carries out
 * when it is due. The pending requests, the buried entities and the holders live in immortal
 * objects that all of these functions share.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "base/immortal.h"
#include "engine/scene/component.h"
#include "engine/scene/passes.h"

namespace rq {
namespace {

struct Doomed {
  struct Sentence {
    Ref<Entity> target;
    double due;
  };

  std::vector<Sentence> sentences;
  std::vector<std::unique_ptr<Entity>> buried;
};

/// Hooks can create objects while others are destroyed; this many rounds of that are cleared away.
constexpr int kDestructionRounds = 8;

}  // namespace

// The scene and kept roots count as active from the start, while the templates' root is switched
// off, so what hangs below it stays asleep.
struct World::Holders {
  Holders() {
    scene.activeInHierarchy = kept.activeInHierarchy = true;
    templates.activeSelf = false;
  }

  GameObject scene{""};
  GameObject kept{""};
  GameObject templates{""};
  /// Holds the objects of one of the three while they are being destroyed.
  const GameObject* closing = nullptr;
};

GameObject& World::Scene() { return Immortal<Holders>().scene; }
GameObject& World::Kept() { return Immortal<Holders>().kept; }
GameObject& World::Templates() { return Immortal<Holders>().templates; }

// The temporary root of DestroyChildren counts as a holder too, for as long as its objects are
// being destroyed.
bool World::IsHolder(const GameObject& object) {
  return &object == &Scene() || &object == &Kept() || &object == &Templates() || &object == Immortal<Holders>().closing;
}

GameObject& World::Assemble(GameObject& parent, std::unique_ptr<GameObject> child) {
  return parent.Link(std::move(child));
}

Component& World::Assemble(GameObject& object, std::unique_ptr<Component> component) {
  return object.Link(std::move(component));
}

void World::SetEnabledQuietly(Component& component, bool enabled) { component.enabled = enabled; }

GameObject& World::Place(std::unique_ptr<GameObject> tree, GameObject& holder) {
  GameObject& placed = holder.Link(std::move(tree));
  ++hierarchyVersion;
  if (!placed.IsTemplate()) placed.AnnounceLoaded();
  holder.AnnounceChildren();
  return placed;
}

void World::Wake(GameObject& tree) { tree.RefreshActivity(); }

void World::ReplaceScene(GameObject& staged) {
  DestroyChildren(Scene());
  MoveChildren(staged, Scene());
  // Marked inactive while the new objects hear that they are loaded; the refresh after that takes
  // the whole scene from asleep to awake in one go.
  Scene().activeInHierarchy = false;
  Scene().AnnounceLoaded();
  Scene().RefreshActivity();
}

void World::MoveChildren(GameObject& from, GameObject& to) {
  // The list is taken out of the old parent first, so the loop does not walk a list that linking
  // could change.
  for (auto& child : std::exchange(from.children, {})) to.Link(std::move(child));
  ++hierarchyVersion;
}

void World::DestroyChildren(GameObject& holder) {
  for (int round = 0; round < kDestructionRounds && holder.ChildCount() > 0; ++round) {
    // As one tree, so that every reference holds until the last hook has run.
    auto all = std::make_unique<GameObject>("");
    all->activeInHierarchy = holder.activeInHierarchy;
    Immortal<Holders>().closing = all.get();
    MoveChildren(holder, *all);
    all->DestroyImmediate();
    Immortal<Holders>().closing = nullptr;
    Bury(std::move(all));
  }
}

void World::Bury(std::unique_ptr<Entity> entity) { Immortal<Doomed>().buried.push_back(std::move(entity)); }

void Destroy(Ref<Entity> target, float delay) {
  // A target that has already gone is ignored. With a delay of 2 at time 10, the request is met by
  // the first EndFrame at time 12 or later.
  if (target) Immortal<Doomed>().sentences.push_back({target, Time::Now() + delay});
}

void World::EndFrame() {
  auto& sentences = Immortal<Doomed>().sentences;
  // Goes by index and reads the size afresh, because a hook may call Destroy and grow the list,
  // which would invalidate iterators.
  for (size_t i = 0; i < sentences.size(); ++i) {
    if (sentences[i].target && sentences[i].due <= Time::Now()) sentences[i].target->DestroyImmediate();
  }
  // Also drops requests whose target was destroyed by other means; those not yet due stay.
  std::erase_if(sentences, [](const Doomed::Sentence& sentence) { return !sentence.target; });

  auto& buried = Immortal<Doomed>().buried;
  while (!buried.empty()) {
    Passes::Tidy();
    // Moved out before the pop, so the entity dies at the end of the round, when the list is whole
    // again and can take further burials.
    const auto last = std::move(buried.back());
    buried.pop_back();
  }
}

void World::DestroyEverything() {
  // Hooks under one holder may create objects under the other, so both are cleared again until
  // none are left or the rounds run out.
  for (int round = 0; round < kDestructionRounds && ObjectCount() > 0; ++round) {
    DestroyChildren(Scene());
    DestroyChildren(Kept());
  }
  DestroyChildren(Templates());
  EndFrame();
}

template <class Hook>
void World::Broadcast(Hook hook) {
  for (const GameObject* holder : {&Kept(), &Scene()}) {
    for (const Ref<Component> component : holder->GetComponentsInChildren<Component>()) {
      // An earlier hook may have destroyed this component, so its reference is tested again just
      // before the call.
      if (component && component->awake) Log::Guard([&] { hook(*component); });
    }
  }
}

void World::SendPause(bool paused) {
  Broadcast([&](Component& component) { component.OnPause(paused); });
}

void World::SendQuit() {
  Broadcast([](Component& component) { component.OnQuit(); });
}

int World::ObjectCount() {
  int count = 0;
  for (const GameObject* holder : {&Kept(), &Scene()}) {
    holder->Search(Include::Inactive, [&](const GameObject& object) {
      count += &object != holder;
      return false;
    });
  }
  return count;
}

}  // namespace rq
