#pragma once

#include <atomic>
#include <cstdint>

#include "core/rx/subject.h"

namespace rq::Norvo::RxSystem {

/// A value that emits every assignment, changed or not. Subscribing does not deliver the present value.
template <class T>
class VariableRx : public Observable<T> {
 public:
  explicit VariableRx(T initialValue = T()) : VariableRx(Subject<T>(), initialValue) {}

  T Value() const { return value; }
  operator T() const { return value; }

  void SetValue(T newValue) {
    value = newValue;
    subject.Emit(newValue);
  }

 private:
  VariableRx(const Subject<T>& subject, T initialValue)
      : Observable<T>(subject), value(initialValue), subject(subject) {}

  std::atomic<T> value;
  Subject<T> subject;
};

using BoolRx = VariableRx<bool>;
using ByteRx = VariableRx<std::uint8_t>;
using DoubleRx = VariableRx<double>;
using FloatRx = VariableRx<float>;
using IntRx = VariableRx<std::int32_t>;
using LongRx = VariableRx<std::int64_t>;

}  // namespace rq::Norvo::RxSystem
