#pragma once

#include <memory>

namespace rq {

class GameObject;

/// A copy of an object and all below it that is in no scene yet. References into the original lead into the copy.
/// Throws `InvalidOperationError` for a component whose type is not registered.
std::unique_ptr<GameObject> CopyTree(GameObject& original);

}  // namespace rq
