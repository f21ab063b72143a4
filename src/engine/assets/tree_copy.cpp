/*
 * Clones a tree in two passes: first blank objects and components in the same shape, then their
 * fields, written from each original and read into its copy. The copier is itself the linker for
 * that reading, so it can swap references on the way.
 */
#include "engine/assets/tree_copy.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "engine/assets/types.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace rq {
namespace {

class TreeCopier final : public Linker {
 public:
  std::unique_ptr<GameObject> Copy(GameObject& original) {
    auto copy = CopyStructure(original);
    // Needs the complete structure, because a field may refer to an object that comes later in the
    // tree.
    for (const auto& [from, to] : pairs) Fields::Read(Fields::Write(*from), *to, *this);
    return copy;
  }

 private:
  Entity* Resolve(const Data& reference, const Wanted& wanted) const override {
    Entity* target = Linker::Resolve(reference, wanted);
    const auto inside = copies.find(target);
    // A target outside the tree, or null, is not in the map and stays as it is.
    return inside == copies.end() ? target : inside->second;
  }

  std::unique_ptr<GameObject> CopyStructure(GameObject& original) {
    auto copy = std::make_unique<GameObject>(original.name);
    Pair(original, *copy);
    for (const auto& owned : original.Components()) {
      Component& component = *owned;
      const std::string type = Types::NameOf(typeid(component));
      auto blank = Types::Create<Component>(type);
      if (!blank) {
        throw InvalidOperationError(fmt::format("{} cannot be cloned: {} is not registered", original.name, type));
      }
      // Carried over apart from the described fields, and before the component joins the copy.
      World::SetEnabledQuietly(*blank, component.IsEnabled());
      Pair(component, World::Assemble(*copy, std::move(blank)));
    }
    for (const auto& child : original.Children()) World::Assemble(*copy, CopyStructure(*child));
    return copy;
  }

  void Pair(Entity& original, Entity& copy) {
    pairs.emplace_back(&original, &copy);
    copies.emplace(&original, &copy);
  }

  // Keeps the order of the reading: an object, its components, then its children. The map below
  // holds the same pairs for lookup by original.
  std::vector<std::pair<Entity*, Entity*>> pairs;
  std::unordered_map<const Entity*, Entity*> copies;
};

}  // namespace

std::unique_ptr<GameObject> CopyTree(GameObject& original) { return TreeCopier().Copy(original); }

}  // namespace rq
