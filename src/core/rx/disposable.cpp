#include "core/rx/disposable.h"

#include <atomic>

#include "core/rx/disposables.h"

namespace rq::Norvo::RxSystem {
namespace {

class ActionTarget final : public Disposable::Target {
 public:
  explicit ActionTarget(std::function<void()> action) : armed(action != nullptr), action(std::move(action)) {}

  void Dispose() override {
    if (!armed.exchange(false)) return;
    try {
      action();
    } catch (...) {
      armed = true;
      throw;
    }
    action = nullptr;
  }

 private:
  std::atomic<bool> armed;
  std::function<void()> action;
};

}  // namespace

Disposable Disposable::AddTo(const Disposables& bag) const {
  bag.Add(*this);
  return *this;
}

DisposableAction::DisposableAction(std::function<void()> action)
    : Disposable(std::make_shared<ActionTarget>(std::move(action))) {}

}  // namespace rq::Norvo::RxSystem
