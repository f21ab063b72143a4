// The changes to an object that run hooks. Any hook may change the tree again, so these walk lists taken beforehand,
// which is safe because what is destroyed keeps its memory until the frame ends.

#include <algorithm>

#include "base/errors.h"
#include "base/immortal.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace rq {
namespace {

/// The components whose objects have just changed activity. Nested changes stack theirs on top.
struct ChangedComponents {
  std::vector<Component*> stack;
};

/// Stands in as the parent of a destroyed object, whose code may still be running. It lists no children.
struct Graveyard {
  GameObject holder{""};
};

}  // namespace

template <class Hook>
void GameObject::Announce(Hook hook) {
  for (size_t i = 0; i < components.size(); ++i) Log::Guard([&] { hook(*components[i]); });
}

void GameObject::AnnounceLoaded() {
  const size_t childCount = children.size();  // Those that a hook adds are told as they come.
  Announce([](Component& component) { component.OnLoaded(); });
  for (size_t i = 0; i < std::min(childCount, children.size()); ++i) children[i]->AnnounceLoaded();
}

void GameObject::AnnounceChildren() {
  ++World::hierarchyVersion;
  const GameObject& top = Top();
  if (&top != &World::Scene() && &top != &World::Kept()) return;
  Announce([](Component& component) { component.OnChildrenChanged(); });
}

GameObject& GameObject::Link(std::unique_ptr<GameObject> child) {
  child->parent = this;
  child->transform.parent = World::IsHolder(*this) ? nullptr : &transform;
  child->transform.Invalidate();
  return *children.emplace_back(std::move(child));
}

Component& GameObject::Link(std::unique_ptr<Component> component) {
  component->object = this;
  component->transform = &transform;
  return *components.emplace_back(std::move(component));
}

std::unique_ptr<GameObject> GameObject::Unlink() {
  const auto place = parent->children.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  transform.parent = nullptr;
  return self;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (IsDestroyed()) ThrowNullReference(true);
  Component& added = Link(std::move(component));
  ++World::hierarchyVersion;
  if (!IsTemplate()) Log::Guard([&] { added.OnLoaded(); });
  added.Wake();
  added.RefreshRunning();
  return added;
}

void GameObject::SetActive(bool active) {
  if (activeSelf == active || IsDestroyed()) return;
  activeSelf = active;
  parent->AnnounceChildren();
  RefreshActivity();
}

void GameObject::KeepAcrossScenes() {
  if (transform.parent) {
    parent->KeepAcrossScenes();
  } else if (parent == &World::Scene()) {
    World::Kept().Link(Unlink());
    ++World::hierarchyVersion;
  }
}

void GameObject::SetParent(Ref<GameObject> newParent, bool stayInWorld) {
  if (IsDestroyed() || newParent.Get() == Parent().Get()) return;
  if (newParent && newParent->IsWithin(*this)) throw ArgumentError(Path() + " cannot be put under itself");

  const Vec3 position = transform.Position();
  const Quat rotation = transform.Rotation();
  const Vec3 scale = transform.WorldScale();
  GameObject& oldParent = *parent;
  GameObject* top = parent;
  while (top->parent) top = top->parent;
  // Leaving its parent does not take it out of its scene, not even out of one that is being destroyed.
  GameObject& holder = newParent ? *newParent : IsTemplate() ? World::Scene() : *top;
  holder.Link(Unlink());
  if (stayInWorld) {
    const Vec3 inherited = holder.transform.WorldScale();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    transform.SetLocalScale(glm::mix(scale / inherited, transform.localScale, glm::equal(inherited, Vec3(0))));
  }
  ++World::hierarchyVersion;
  Announce([&](Component& component) { component.OnParentChanged(stayInWorld); });
  oldParent.AnnounceChildren();
  holder.AnnounceChildren();
  RefreshActivity();
}

void GameObject::SetSiblingIndex(int index) {
  if (IsDestroyed()) return;
  const auto from = parent->children.begin() + SiblingIndex();
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  if (from == to) return;
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  parent->AnnounceChildren();
}

void GameObject::SpreadActivity(std::vector<Component*>& changed) {
  const bool active = activeSelf && !dying && (!parent || parent->activeInHierarchy);
  if (active == activeInHierarchy) return;
  activeInHierarchy = active;
  for (const auto& component : components) changed.push_back(component.get());
  for (const auto& child : children) child->SpreadActivity(changed);
}

void GameObject::RefreshActivity() {
  auto& changed = Immortal<ChangedComponents>().stack;
  const size_t first = changed.size();
  SpreadActivity(changed);
  const size_t last = changed.size();
  ++World::hierarchyVersion;

  // An insertion sort: stable, without allocation, and linear when nearly all have the same order.
  for (size_t i = first + 1; i < last; ++i) {
    for (size_t j = i; j > first && changed[j]->ExecutionOrder() < changed[j - 1]->ExecutionOrder(); --j) {
      std::swap(changed[j], changed[j - 1]);
    }
  }
  for (size_t i = first; i < last; ++i) changed[i]->Wake();
  for (size_t i = first; i < last; ++i) changed[i]->RefreshRunning();
  changed.resize(first);
}

void GameObject::DestroyImmediate() {
  if (IsDestroyed() || std::exchange(dying, true)) return;
  RefreshActivity();
  // Until none is left, since a hook may move other objects in.
  for (bool finishedAny = true; std::exchange(finishedAny, false);) {
    for (const Ref<Component> component : GetComponentsInChildren<Component>(Include::Inactive)) {
      if (!component || component->finished || !component->Object().IsWithin(*this)) continue;
      component->Finish();
      finishedAny = true;
    }
  }
  if (IsDestroyed()) return;  // One of the hooks has destroyed an ancestor.

  Search(Include::Inactive, [](GameObject& object) {
    object.Retire();
    for (const auto& component : object.components) component->Retire();
    return false;
  });
  if (GameObject* oldParent = parent) {
    World::Bury(Unlink());
    parent = &Immortal<Graveyard>().holder;
    oldParent->AnnounceChildren();
  }
}

}  // namespace rq
