#pragma once

#include <functional>

#include "core/rx/subject_core.h"
#include "engine/scene/ref.h"

/// How a subscription ends by itself. `Observable` offers the typed forms.
namespace rq::SubscribeExtension {

struct Terms {
  /// It ends with the first emission, even if another is already queued behind that.
  bool once = false;
  /// If ever set, it ends at the first emission or scene load after this has been destroyed.
  Ref<Entity> owner;
  /// Called in place of the receiver by the first emission after the owner's end; scene loads then leave it alone.
  std::function<void()> onOrphaned;
};

/// The subscription's handle; empty when the subject refuses it.
Norvo::RxSystem::Disposable Subscribe(Norvo::RxSystem::SubjectCore& subject,
                                      Norvo::RxSystem::SubjectCore::Receiver receiver, Terms terms);

/// Whether `owner` is alive. Writes an error line if not.
bool CheckOwner(Ref<Entity> owner);

}  // namespace rq::SubscribeExtension
