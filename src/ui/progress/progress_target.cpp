/*
 * Maps a selector to the matching getter of a `Progressor`, so that a view can choose by an enum
 * value which number it shows. `GetTargetProgressValue` offers the forms of progress, and
 * `GetTargetVariableValue` adds the value and its bounds.
 */
#include "ui/progress/progress_target.h"

#include "base/log.h"
#include "ui/progress/progressor.h"

namespace rq::Norvo::UI::ProgressSystem::ProgressUtility {

float GetTargetProgressValue(const Progressor& progressor, TargetProgress selector) {
  // Without a `default` label, compilers can warn here when an enumerator has no case.
  switch (selector) {
    case TargetProgress::Progress:
      return progressor.Progress();
    case TargetProgress::AnimateProgress:
      return progressor.AnimateProgress();
    case TargetProgress::InverseProgress:
      return progressor.InverseProgress();
    case TargetProgress::InverseAnimateProgress:
      return progressor.InverseAnimateProgress();
  }
  // Reached for a value outside the listed cases; it is logged and the plain progress stands in.
  Log::Error("Not code for targetProgress: {}", EnumName(selector));
  return progressor.Progress();
}

float GetTargetVariableValue(const Progressor& progressor, TargetVariable selector) {
  switch (selector) {
    case TargetVariable::MinValue:
      return progressor.MinValue();
    case TargetVariable::MaxValue:
      return progressor.MaxValue();
    case TargetVariable::Value:
      return progressor.Value();
    case TargetVariable::AnimateValue:
      return progressor.AnimateValue();
    case TargetVariable::Progress:
      return progressor.Progress();
    case TargetVariable::AnimateProgress:
      return progressor.AnimateProgress();
    case TargetVariable::InverseProgress:
      return progressor.InverseProgress();
    case TargetVariable::InverseAnimateProgress:
      return progressor.InverseAnimateProgress();
  }
  Log::Error("Not code for targetVariable: {}", EnumName(selector));
  // The fallback is the progress here too, not `Value`.
  return progressor.Progress();
}

}  // namespace rq::Norvo::UI::ProgressSystem::ProgressUtility
