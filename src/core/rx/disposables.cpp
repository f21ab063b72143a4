#include "core/rx/disposables.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "base/errors.h"

namespace rq::Norvo::RxSystem {

struct Disposables::Bag final : Target {
  void Dispose() override {
    const std::scoped_lock lock(mutex);
    const unsigned before = changes;
    for (const auto& handle : handles) {
      handle.Dispose();
      if (changes != before) throw InvalidOperationError("The bag was changed while it was being disposed");
    }
    if (!handles.empty()) ++changes;
    handles.clear();
  }

  std::recursive_mutex mutex;
  std::vector<Disposable> handles;
  unsigned changes = 0;
};

Disposables::Disposables() : Disposable(std::make_shared<Bag>()) {}

bool Disposables::Add(const Disposable& handle) const {
  if (!handle) return false;
  auto& bag = Content();
  const std::scoped_lock lock(bag.mutex);
  if (Contains(handle)) return false;
  bag.handles.push_back(handle);
  ++bag.changes;
  return true;
}

bool Disposables::Remove(const Disposable& handle) const {
  auto& bag = Content();
  const std::scoped_lock lock(bag.mutex);
  if (std::erase(bag.handles, handle) == 0) return false;
  ++bag.changes;
  return true;
}

bool Disposables::Contains(const Disposable& handle) const {
  auto& bag = Content();
  const std::scoped_lock lock(bag.mutex);
  return std::ranges::find(bag.handles, handle) != bag.handles.end();
}

int Disposables::Count() const {
  auto& bag = Content();
  const std::scoped_lock lock(bag.mutex);
  return static_cast<int>(bag.handles.size());
}

Disposables::Bag& Disposables::Content() const { return static_cast<Bag&>(*target); }

}  // namespace rq::Norvo::RxSystem
