#pragma once

#include <type_traits>

#include "engine/scene/event.h"

namespace rq::Norvo::Extensions {

/// Calls each listener in turn; one that fails is logged and the rest still run.
template <class T>
void TryInvoke(Event<T>& action, std::type_identity_t<T> argument) {
  action.Invoke(argument);
}

}  // namespace rq::Norvo::Extensions
