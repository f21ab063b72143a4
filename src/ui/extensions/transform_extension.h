#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

/// "Children" are the direct ones, in sibling order.
namespace rq::TransformExtension {

/// Calls `action(index, child)` for the children as they are now; it may move or destroy them.
void Foreach(GameObject& parent, const std::function<void(int, GameObject&)>& action);

/// They are still there until the end of the frame.
void DestroyAllChild(GameObject& parent);
void DestroyAllChildImmediate(GameObject& parent);

/// Switches the first `number` children, or all of them when it is 0 or less.
void SetActiveChild(GameObject& parent, bool value, int number);
inline void SetActiveAllChild(GameObject& parent, bool value) { SetActiveChild(parent, value, 0); }
void SetLocalScaleAllChild(GameObject& parent, Vec3 scale);
/// Moves each child in turn to a random place among its siblings.
void RandomChildSiblingIndex(GameObject& parent);
int CountChildActiveSelf(const GameObject& parent);

/// Turns the object so that its right direction has x negated, or its up direction y.
void FlipX(GameObject& object);
void FlipY(GameObject& object);
/// Whether its right direction does not point away from the target along x.
bool IsXLookAt(const GameObject& object, const GameObject& target);
void SetXLookAt(GameObject& object, const GameObject& target);
/// Points its right direction along `direction`; one that now faces left is also turned over, to stay upright.
void RightLookAt2D(GameObject& object, Vec2 direction);

/// These look for names that start with `prefix`. The recursive ones go depth first, and pass over all that is below a
/// deactivated child unless `includeDeActive` is set.
Ref<GameObject> FindChild_StartWithName(const GameObject& parent, std::string_view prefix, bool includeDeActive);
std::vector<Ref<GameObject>> FindAllChild_StartWithName(const GameObject& parent, std::string_view prefix,
                                                        bool includeDeActive);
Ref<GameObject> FindChildRecursive_StartWithName(const GameObject& parent, std::string_view prefix,
                                                 bool includeDeActive);
/// Appends to `result`.
void FindAllChildRecursive_StartWithName(const GameObject& parent, std::string_view prefix, bool includeDeActive,
                                         std::vector<Ref<GameObject>>& result);

/// Descends by exact names, as in "Panel/Title"; empty when a step is missing.
inline Ref<GameObject> FindChildByPath(const GameObject& parent, std::string_view path) { return parent.Find(path); }

}  // namespace rq::TransformExtension
