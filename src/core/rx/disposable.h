#pragma once

#include <functional>
#include <memory>

namespace rq::Norvo::RxSystem {

class Disposables;

/// A shared handle to something that can be released. It may be empty. Dropping the handle releases nothing.
class Disposable {
 public:
  /// What a handle stands for.
  class Target {
   public:
    virtual ~Target() = default;
    virtual void Dispose() = 0;
  };

  Disposable() = default;
  explicit Disposable(std::shared_ptr<Target> target) : target(std::move(target)) {}

  /// Releases the target; an empty handle does nothing.
  void Dispose() const {
    if (const auto held = target) held->Dispose();
  }

  /// Puts the handle into `bag`, unless it is empty, and passes it on.
  Disposable AddTo(const Disposables& bag) const;

  explicit operator bool() const { return target != nullptr; }
  bool operator==(const Disposable&) const = default;

 protected:
  std::shared_ptr<Target> target;

 private:
  friend struct std::hash<Disposable>;
};

/// A handle whose first `Dispose` runs an action. An action that throws stays armed.
class DisposableAction : public Disposable {
 public:
  explicit DisposableAction(std::function<void()> action);
};

}  // namespace rq::Norvo::RxSystem

template <>
struct std::hash<rq::Norvo::RxSystem::Disposable> {
  size_t operator()(const rq::Norvo::RxSystem::Disposable& handle) const {
    return std::hash<const void*>()(handle.target.get());
  }
};
