#include "core/rx/disposables.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "base/errors.h"

namespace rq::Norvo::RxSystem {

struct Disposables::Bag final : Target {
  void Dispose() override {
    const std::scoped_lock lock(objectLock);
    const unsigned before = changes;
    for (const auto& handle : listDisposable) {
      handle.Dispose();
      if (changes != before) throw InvalidOperationError("The bag was changed while it was being disposed");
    }
    if (!listDisposable.empty()) ++changes;
    listDisposable.clear();
  }

  std::recursive_mutex objectLock;
  std::vector<Disposable> listDisposable;
  unsigned changes = 0;
};

Disposables::Disposables() : Disposable(std::make_shared<Bag>()) {}

bool Disposables::Add(const Disposable& handle) const {
  if (!handle) return false;
  auto& bag = Content();
  const std::scoped_lock lock(bag.objectLock);
  if (Contains(handle)) return false;
  bag.listDisposable.push_back(handle);
  ++bag.changes;
  return true;
}

bool Disposables::Remove(const Disposable& handle) const {
  auto& bag = Content();
  const std::scoped_lock lock(bag.objectLock);
  if (std::erase(bag.listDisposable, handle) == 0) return false;
  ++bag.changes;
  return true;
}

bool Disposables::Contains(const Disposable& handle) const {
  auto& bag = Content();
  const std::scoped_lock lock(bag.objectLock);
  return std::ranges::find(bag.listDisposable, handle) != bag.listDisposable.end();
}

int Disposables::Count() const {
  auto& bag = Content();
  const std::scoped_lock lock(bag.objectLock);
  return static_cast<int>(bag.listDisposable.size());
}

Disposables::Bag& Disposables::Content() const { return static_cast<Bag&>(*target); }

}  // namespace rq::Norvo::RxSystem
