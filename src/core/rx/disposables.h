#pragma once

#include "core/rx/disposable.h"

namespace rq::Norvo::RxSystem {

/// A bag of handles that `Dispose` releases in the order added and then forgets. Any thread may use it.
///
/// A handle that throws, or that changes the bag (`InvalidOperationError`), ends the walk and leaves the bag full.
class Disposables : public Disposable {
 public:
  Disposables();
  Disposables(const Disposables&) = default;
  Disposables& operator=(const Disposables&) = default;

  /// Returns false for an empty handle and for one that is in the bag already.
  bool Add(const Disposable& handle) const;
  /// Takes the handle out without disposing it. Returns whether it was there.
  bool Remove(const Disposable& handle) const;
  bool Contains(const Disposable& handle) const;
  int Count() const;

 private:
  struct Bag;

  Bag& Content() const;
};

}  // namespace rq::Norvo::RxSystem
