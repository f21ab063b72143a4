/*
 * Builds a tree of objects from its description in two steps. `Build` and `Apply` call each other
 * down the tree, copying templates, reading the objects' own fields, adding components and placing
 * children, while the fields of components are merely queued. `ReadFields` has to follow once the
 * tree is whole, because those fields may refer to objects anywhere in it. The queue points into
 * the description, which must therefore stay alive and unmoved until then.
 */
#include "engine/assets/tree_reader.h"

#include <cctype>
#include <cstdlib>
#include <limits>

#include "engine/assets/assets.h"
#include "engine/assets/tree_copy.h"
#include "engine/assets/types.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace rq {
namespace {

int DepthOf(const GameObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

/// The shallowest object in `scope` that passes the test, or null. A tie is `blame`'s error.
template <class Test>
GameObject* FindNearest(const GameObject& scope, const Data& blame, Test test) {
  GameObject* nearest = nullptr;
  int nearestDepth = std::numeric_limits<int>::max();
  bool tied = false;
  scope.Search(Include::Inactive, [&](GameObject& object) {
    if (!test(object)) return false;
    const int depth = DepthOf(object);
    // An equal depth marks a tie and a smaller one clears it: matches at depths 3, 3 and 2 leave
    // the last as the sole nearest.
    if (depth <= nearestDepth) {
      tied = depth == nearestDepth;
      nearest = &object;
      nearestDepth = depth;
    }
    return false;
  });
  if (tied) blame.Fail(fmt::format("several objects are called {}; give more of the path", nearest->name));
  return nearest;
}

/// Resolves the references of one component: in its own object's branch first, then ever further up.
class TreeLinker final : public Linker {
 public:
  TreeLinker(GameObject& root, GameObject& owner) : root(root), owner(owner) {}

  Entity* Resolve(const Data& reference, const Wanted& wanted) const override {
    if (!reference.Is(Data::Kind::Scalar) || AssetFiles::IsAssetPath(reference.Text())) {
      return Linker::Resolve(reference, wanted);
    }
    const std::string_view text = reference.Text();
    const size_t colon = text.rfind(':');
    // "Panel/Title:Image" splits into the path "Panel/Title" and the type "Image". Without a
    // colon, `substr` up to `npos` keeps the whole text as the path.
    const std::string_view path = text.substr(0, colon);
    const std::string_view type = colon == std::string_view::npos ? "" : text.substr(colon + 1);
    const auto pick = [&](GameObject* object) -> Entity* {
      if (!object) return nullptr;
      if (type.empty()) return wanted.PickFrom(*object);
      Component* named = FindComponent(*object, type);
      // The named component must also be of the type that the field wants.
      return named && wanted.accepts(*named) ? named : nullptr;
    };

    GameObject* found = nullptr;
    if (path == ".") {
      found = &owner;
    } else if (path == "..") {
      found = owner.Parent().Get();
    } else if (path.starts_with('/')) {
      found = path == "/" ? &root : root.Find(path.substr(1)).Get();
    } else {
      for (Ref<GameObject> scope = owner; scope && !found; scope = scope->Parent()) {
        // Asking `pick` here lets an object of the right name but without the wanted component
        // neither hide a match further up nor count towards a tie. A tie within one scope fails at
        // once, without trying the parent.
        found = FindNearest(*scope, reference, [&](GameObject& one) { return one.HasPathEnding(path) && pick(&one); });
      }
    }
    Entity* target = pick(found);
    // Reached as well by ".." on an object without a parent, where `found` is null.
    if (!target) reference.Fail(fmt::format("there is no {} at {}", Types::NameOf(wanted.type), text));
    return target;
  }

  /// The component that a key such as "Image" or "Image#2" stands for.
  static Component* FindComponent(const GameObject& object, std::string_view key) {
    const size_t mark = key.find('#');
    int rank = mark == std::string_view::npos ? 1 : std::atoi(std::string(key.substr(mark + 1)).c_str());
    for (const auto& owned : object.Components()) {
      Component& component = *owned;
      // The rank drops only on a component of exactly that type. For "Image#2" it starts at 2, the
      // first Image makes it 1 and the second makes it 0, which is the answer.
      if (Types::NameOf(typeid(component)) == key.substr(0, mark) && --rank == 0) return &component;
    }
    return nullptr;
  }

 private:
  GameObject& root;
  GameObject& owner;
};

std::unique_ptr<GameObject> CopyTemplate(const Data& reference) {
  // Has to come before the load, which would otherwise ask for a file that is still being loaded.
  if (Assets::IsLoading(reference.Text())) reference.Fail(reference.Text() + " includes itself");
  // The loaded template is shared by all who name it, so the description is applied to a copy.
  return CopyTree(*static_cast<GameObject*>(Linker().Resolve(reference, Wanted::Type<GameObject>())));
}

}  // namespace

std::unique_ptr<GameObject> TreeReader::Build(const Data& description, std::string defaultName) {
  const Data* base = description.Find("template");
  // With a template the copy starts under the name of the template's root, and `defaultName` goes
  // unused.
  auto object = base ? CopyTemplate(*base) : std::make_unique<GameObject>(std::move(defaultName));
  Apply(description, *object);
  return object;
}

void TreeReader::Apply(const Data& description, GameObject& object) {
  Data own = Data::Map();
  for (const Data& entry : description.Entries()) {
    const std::string& key = entry.Key();
    // An upper-case first letter marks a component. The cast is needed because `isupper` is
    // undefined for negative characters.
    if (std::isupper(static_cast<unsigned char>(key[0]))) {
      ApplyComponent(entry, object);
    } else if (key != "template" && key != "overrides" && key != "children" && key != "index") {
      // What is left must be a field of the object itself, so a misspelt key ends up here and is
      // refused by `Fields::Read` below.
      own.Set(key, entry);
    }
  }
  Fields::Read(own, object, Linker());

  // Comes before the children, so that an override finds what the template brought and not a child
  // listed beside it.
  if (const Data* overrides = description.Find("overrides")) {
    for (const Data& entry : overrides->Entries()) {
      GameObject* target = FindNearest(
          object, entry, [&](const GameObject& one) { return &one != &object && one.HasPathEnding(entry.Key()); });
      if (!target) entry.Fail("the template has no such object");
      // `Apply` passes over this key, so without the check it would be ignored silently.
      if (entry.Find("template")) entry.Fail("an override cannot name a template");
      Apply(entry, *target);
      if (const Data* index = entry.Find("index")) target->SetSiblingIndex(static_cast<int>(index->Integer()));
    }
  }
  if (const Data* children = description.Find("children")) {
    for (const Data& entry : children->Items()) {
      GameObject& child = World::Assemble(object, Build(entry, "Object"));
      // Waits until the child is assembled, as it has no siblings before that.
      if (const Data* index = entry.Find("index")) child.SetSiblingIndex(static_cast<int>(index->Integer()));
    }
  }
}

void TreeReader::ApplyComponent(const Data& entry, GameObject& object) {
  // A component that is already there, say from the template, is changed in place instead of being
  // added a second time.
  Component* component = TreeLinker::FindComponent(object, entry.Key());
  if (!component) {
    // The rank is no part of the type's name: "Image#2" creates an "Image".
    auto blank = Types::Create<Component>(entry.Key().substr(0, entry.Key().find('#')));
    if (!blank) entry.Fail("unknown component");
    component = &World::Assemble(object, std::move(blank));
  }
  if (const Data* enabled = entry.Find("enabled")) World::SetEnabledQuietly(*component, enabled->Bool());
  // Entries for the same component are read in the order they are queued, so the later one wins
  // where both give a plain field.
  unread.push_back({component, &entry});
}

void TreeReader::ReadFields(GameObject& root) {
  for (const auto& [component, fields] : unread) {
    // Each component gets a linker of its own, since its object is where relative paths start.
    // "enabled" was dealt with in `ApplyComponent` and would be refused here as an unknown field.
    Fields::Read(*fields, *component, TreeLinker(root, component->Object()), "enabled");
  }
}

}  // namespace rq
