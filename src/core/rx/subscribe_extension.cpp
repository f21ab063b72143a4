#include "core/rx/subscribe_extension.h"

#include "base/log.h"
#include "core/norvo_rx.h"

namespace rq::SubscribeExtension {
namespace {

using Norvo::RxSystem::Disposable;
using Norvo::RxSystem::SubjectCore;

struct Subscription final : Disposable::Target, std::enable_shared_from_this<Subscription> {
  void Dispose() override {
    if (swept) NorvoRx::CancelDisposeWhenObjectDestroyed(Disposable(shared_from_this()));
    membership.Dispose();
  }

  Disposable membership;
  bool swept = false;
  bool spent = false;  // Only deliveries touch it, and the subject runs those one at a time.
};

}  // namespace

Disposable Subscribe(SubjectCore& subject, SubjectCore::Receiver receiver, Terms terms) {
  const auto subscription = std::make_shared<Subscription>();
  const bool bound = terms.owner.GetHandle().IsSet() || terms.onOrphaned;
  const auto filter = std::make_shared<const SubjectCore::Receiver>(
      [subscription, bound, terms, receiver = std::move(receiver)](const void* value) {
        if (subscription->spent) return;
        const bool orphaned = bound && !terms.owner;
        subscription->spent = orphaned || terms.once;
        if (subscription->spent) subscription->Dispose();
        if (!orphaned) {
          receiver(value);
        } else if (terms.onOrphaned) {
          terms.onOrphaned();
        }
      });

  // The handle is complete before the subject, perhaps on another thread, can deliver anything.
  Disposable handle(subscription);
  subscription->membership = subject.HandleFor(filter);
  subscription->swept = bound && !terms.onOrphaned;
  if (subscription->swept) NorvoRx::DisposeWhenObjectDestroyed(handle, terms.owner);
  if (subject.Add(filter)) return handle;
  handle.Dispose();
  return {};
}

bool CheckOwner(Ref<Entity> owner) {
  if (!owner) Log::Error("Cannot subscribe with object null!");
  return static_cast<bool>(owner);
}

}  // namespace rq::SubscribeExtension
