#pragma once

#include "engine/gui/pointer_query.h"

namespace rq::PointerOverUIChecker {

/// Whether something on a canvas stops the pointer where it is now, so that the world should ignore it.
inline bool IsOverUI() { return IsPointerOverUi(); }

}  // namespace rq::PointerOverUIChecker
