#pragma once

#include "engine/scene/component.h"

namespace rq::Norvo::UI::ProgressSystem {

class Progressor;

/// Which of a progressor's shares a view shows.
BOOST_DEFINE_ENUM_CLASS(TargetProgress, Progress, AnimateProgress, InverseProgress, InverseAnimateProgress)

/// Which of all its numbers a view shows.
BOOST_DEFINE_ENUM_CLASS(TargetVariable, MinValue, MaxValue, Value, AnimateValue, Progress, AnimateProgress,
                        InverseProgress, InverseAnimateProgress)

/// Each logs an unknown selector and then reads `Progress`.
namespace ProgressUtility {
float GetTargetProgressValue(const Progressor& progressor, TargetProgress selector);
float GetTargetVariableValue(const Progressor& progressor, TargetVariable selector);
}  // namespace ProgressUtility

/// A view of a `Progressor`.
class ProgressTarget : public Component {
 public:
  virtual void UpdateTarget(const Progressor& progressor) = 0;

 protected:
  /// Fills in, from its own object, the references that the data left out.
  virtual void Reset() {}

  template <class T>
  void DefaultToOwn(Ref<T>& reference) const {
    if (!reference) reference = GetComponent<T>();
  }

 private:
  void OnLoaded() final { Reset(); }
};

/// A view of one share, from 0 to 1.
class ProgressTargetOfShare : public ProgressTarget {
 public:
  void Describe(Fields& fields) override { fields("targetProgress", targetProgress); }
  void UpdateTarget(const Progressor& progressor) final {
    Show(ProgressUtility::GetTargetProgressValue(progressor, targetProgress));
  }

  TargetProgress targetProgress = TargetProgress::AnimateProgress;

 private:
  virtual void Show(float share) = 0;
};

}  // namespace rq::Norvo::UI::ProgressSystem
