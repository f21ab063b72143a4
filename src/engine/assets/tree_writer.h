#pragma once

#include "base/data.h"

namespace rq {

class GameObject;

/// An object and all below it as the data of a template file, with every field spelt out. Throws
/// `InvalidOperationError` for a reference to something that is neither in that tree nor a file.
Data WriteTree(GameObject& root);

}  // namespace rq
