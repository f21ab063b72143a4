#pragma once

#include "core/first_instance.h"

namespace rq {

/// A component whose first instance lives for the whole run. A later one destroys its own object.
template <class Self>
class RunLongComponent : public Component {
 public:
  /// Empty until the component has woken.
  static Ref<Self> Instance() { return instance; }

 protected:
  /// `Awake` and `Start`, for the instance only.
  virtual void OnBecameInstance() {}
  virtual void OnInstanceStart() {}

  bool IsInstance() const { return instance.Get() == this; }

 private:
  void Awake() final {
    if (KeepFirstInstance(instance, static_cast<Self&>(*this))) OnBecameInstance();
  }

  void Start() final {
    if (IsInstance()) OnInstanceStart();
  }

  static inline Ref<Self> instance;
};

}  // namespace rq
