#pragma once

#include <concepts>

#include "core/rx/disposables.h"

namespace rq::DisposableExtension {

/// Puts `handle` into `bag`, unless it is empty, and passes it on as the type it was given, so that a bag or a
/// subscription can be made and kept in one expression.
template <std::derived_from<Norvo::RxSystem::Disposable> Handle>
Handle AddTo(Handle handle, const Norvo::RxSystem::Disposables& bag) {
  bag.Add(handle);
  return handle;
}

}  // namespace rq::DisposableExtension
