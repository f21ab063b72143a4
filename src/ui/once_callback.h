#pragma once

#include "base/log.h"
#include "engine/scene/callback.h"

namespace rq {

/// Calls a one-shot callback, logging what it throws, and then clears it: one that it set in its own place is lost.
template <class Signature, class Argument>
void CallOnce(Callback<Signature>& callback, const Argument& argument) {
  Log::Guard([&, running = callback] { running(argument); });
  callback = nullptr;
}

}  // namespace rq
