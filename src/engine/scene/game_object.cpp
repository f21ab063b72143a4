/*
 * Creates and describes objects and answers questions about their place in the tree. Upward walks
 * differ at the top: `parent` leads on to a hidden holder, while `transform.parent` is null for a
 * top-level object. Finding templates needs the first, building paths the second.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "base/errors.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace rq {
namespace {

/// In data, a rotation is an angle about z or all three Euler angles.
struct EulerAngles {
  Vec3 degrees;
};

}  // namespace

template <>
struct Codec<EulerAngles> {
  static void Read(const Data& data, EulerAngles& angles, const Linker& linker) {
    Codec<Vec3>::Read(data, angles.degrees, linker);
    // For a single number only z is kept from what the vector codec read.
    if (data.Is(Data::Kind::Scalar)) angles.degrees.x = angles.degrees.y = 0;
  }
  static Data Write(const EulerAngles& angles) { return Codec<Vec3>::Write(angles.degrees); }
};

Ref<GameObject> GameObject::Create(std::string name, Ref<GameObject> parent) {
  GameObject& object = World::Place(std::make_unique<GameObject>(std::move(name)), parent ? *parent : World::Scene());
  World::Wake(object);
  return object;
}

GameObject::GameObject(std::string name) : name(std::move(name)) {}

// Defined here because destroying the owned components needs the complete `Component` type, which
// the header only declares.
GameObject::~GameObject() = default;

void GameObject::Describe(Fields& fields) {
  EulerAngles rotation{transform.localEuler};
  fields("name", name);
  fields("active", activeSelf);
  fields("tag", tag);
  fields("layer", layer);
  fields("position", transform.localPosition);
  fields("rotation", rotation);
  fields("scale", transform.localScale);
  // `fields` may have written to the local copy, so it goes back into the transform, even after a
  // mere read.
  transform.SetLocalEuler(rotation.degrees);
}

bool GameObject::IsTemplate() const { return &Top() == &World::Templates(); }

const GameObject& GameObject::Top() const { return parent ? parent->Top() : *this; }

bool GameObject::IsWithin(const GameObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<GameObject> GameObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw OutOfRangeError(fmt::format("{} has no child {}", Path(), index));
  return children[index].get();
}

Ref<GameObject> GameObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // A miss below one child moves on to the next, so "A/B" is found under a second "A" when the
    // first has no "B".
    if (const auto found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::string GameObject::Path() const { return (transform.parent ? parent->Path() : "") + '/' + name; }

bool GameObject::HasPathEnding(std::string_view path) const {
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return name == path;
  if (name != path.substr(slash + 1)) return false;
  // A leading slash is reached last: "/Canvas/Play" matches "Play" here, then asks the parent for
  // "/Canvas", which must be at the top.
  if (slash == 0) return !transform.parent;
  return transform.parent && parent->HasPathEnding(path.substr(0, slash));
}

int GameObject::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin());
}

}  // namespace rq
