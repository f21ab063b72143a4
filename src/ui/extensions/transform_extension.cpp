/*
 * Handles an object's direct children in bulk, turns objects to face a side or a target, and finds
 * descendants by name prefix. Actions that may reorder or destroy children go through a snapshot
 * of the list, while simpler ones walk the live list. The flips and the look-at along x build a
 * wanted direction and share one aiming helper, which replaces the object's world rotation.
 */
#include "ui/extensions/transform_extension.h"

#include <algorithm>

#include "base/random.h"

namespace rq::TransformExtension {
namespace {

constexpr Vec3 kRight{1, 0, 0};
constexpr Vec3 kUp{0, 1, 0};

/// Turns `axis` the shortest way onto `direction`; straight back, it is a half turn about `hinge`.
void Aim(GameObject& object, Vec3 axis, Vec3 direction, Vec3 hinge) {
  direction = Normalized(direction);
  // Without a direction there is nothing to aim at, so the rotation stays as it is.
  if (direction == Vec3(0)) return;
  // Opposite directions have no single shortest turn, so the hinge decides the axis; a quaternion
  // with w = 0 is a half turn about it.
  const bool straightBack = glm::dot(axis, direction) < -0.99999F;
  object.transform.SetRotation(straightBack ? Quat(0, hinge) : Quat(axis, direction));
}

float DistanceAlongX(const GameObject& from, const GameObject& to) {
  // Signed: positive when `to` has the larger x.
  return to.transform.Position().x - from.transform.Position().x;
}

Ref<GameObject> FirstOf(const std::vector<Ref<GameObject>>& objects) {
  return objects.empty() ? nullptr : objects.front();
}

}  // namespace

void Foreach(GameObject& parent, const std::function<void(int, GameObject&)>& action) {
  int index = 0;
  // The empty prefix matches every name, and `true` takes in deactivated children, so this copies
  // the whole list.
  for (const Ref<GameObject> child : FindAllChild_StartWithName(parent, "", true)) {
    // An earlier call may have destroyed this child. Its index is still used up, so later children
    // keep their numbers.
    if (child) action(index, *child);
    ++index;
  }
}

void DestroyAllChild(GameObject& parent) {
  for (const auto& child : parent.Children()) Destroy(*child);
}

void DestroyAllChildImmediate(GameObject& parent) {
  // Immediate destruction changes the child list during the loop, hence the snapshot.
  Foreach(parent, [](int, GameObject& child) { child.DestroyImmediate(); });
}

void SetActiveChild(GameObject& parent, bool value, int number) {
  Foreach(parent, [&](int index, GameObject& child) {
    // Indices start at 0, so a `number` of 2 switches children 0 and 1 and leaves the rest
    // untouched.
    if (number <= 0 || index < number) child.SetActive(value);
  });
}

void SetLocalScaleAllChild(GameObject& parent, Vec3 scale) {
  for (const auto& child : parent.Children()) child->transform.SetLocalScale(scale);
}

void RandomChildSiblingIndex(GameObject& parent) {
  // Moving children reorders the live list; the snapshot gives each one exactly one turn.
  Foreach(parent, [&](int, GameObject& child) { child.SetSiblingIndex(Random::Range(0, parent.ChildCount())); });
}

int CountChildActiveSelf(const GameObject& parent) {
  return static_cast<int>(std::ranges::count_if(parent.Children(), &GameObject::IsActiveSelf));
}

// A right direction of (1, 0, 0) becomes (-1, 0, 0), which is straight back, so the object makes a
// half turn about the up axis.
void FlipX(GameObject& object) { Aim(object, kRight, object.transform.Right() * Vec3(-1, 1, 1), kUp); }
void FlipY(GameObject& object) { Aim(object, kUp, object.transform.Up() * Vec3(1, -1, 1), kRight); }

bool IsXLookAt(const GameObject& object, const GameObject& target) {
  // Equal signs mean facing the target: right x of -1 and a target 3 to the left give 3. At the
  // same x the product is 0, which also counts.
  return object.transform.Right().x * DistanceAlongX(object, target) >= 0;
}

void SetXLookAt(GameObject& object, const GameObject& target) {
  // With the target at the same x and a level right direction this is zero, and the object does
  // not turn.
  Aim(object, kRight, Vec3(DistanceAlongX(object, target), object.transform.Right().y, 0), kUp);
}

void RightLookAt2D(GameObject& object, Vec2 direction) {
  const float angle = AngleOf(direction);
  // The facing is read before the new rotation is set. The half turn about x mirrors y, so the
  // angle is negated to reach the same direction: 135 degrees becomes (180, 0, -135).
  object.transform.SetLocalEuler(object.transform.Right().x < 0 ? Vec3(180, 0, -angle) : Vec3(0, 0, angle));
}

Ref<GameObject> FindChild_StartWithName(const GameObject& parent, std::string_view prefix, bool includeDeActive) {
  return FirstOf(FindAllChild_StartWithName(parent, prefix, includeDeActive));
}

std::vector<Ref<GameObject>> FindAllChild_StartWithName(const GameObject& parent, std::string_view prefix,
                                                        bool includeDeActive) {
  std::vector<Ref<GameObject>> found;
  for (const auto& child : parent.Children()) {
    // Looks at the child's own switch only, so a deactivated parent does not hide its children
    // here.
    if ((includeDeActive || child->IsActiveSelf()) && child->name.starts_with(prefix)) found.emplace_back(*child);
  }
  return found;
}

Ref<GameObject> FindChildRecursive_StartWithName(const GameObject& parent, std::string_view prefix,
                                                 bool includeDeActive) {
  std::vector<Ref<GameObject>> found;
  // Collects all matches before taking the first, so the cost is that of a full search.
  FindAllChildRecursive_StartWithName(parent, prefix, includeDeActive, found);
  return FirstOf(found);
}

void FindAllChildRecursive_StartWithName(const GameObject& parent, std::string_view prefix, bool includeDeActive,
                                         std::vector<Ref<GameObject>>& result) {
  parent.Search(includeDeActive ? Include::Inactive : Include::ActiveOnly, [&](GameObject& object) {
    // The search visits `parent` too, which is not its own descendant and must be left out.
    if (&object != &parent && object.name.starts_with(prefix)) result.emplace_back(object);
    // Never reports a hit, so that the search runs on and gathers every match.
    return false;
  });
}

}  // namespace rq::TransformExtension
