/*
 * Turns a progressor's numbers into text, either one chosen number or the value beside the
 * maximum. A progressor calls `UpdateTarget`, which reads the numbers afresh, so these views keep
 * no copy that could go stale.
 */
#include "ui/progress/text_targets.h"

#include "base/invariant_format.h"
#include "engine/gui/text.h"
#include "ui/progress/progressor.h"

namespace rq::Norvo::UI::ProgressSystem {

void ProgressTargetText::Describe(Fields& fields) {
  fields("targetVariable", targetVariable);
  fields("multiplier", multiplier);
  fields("textFormat", textFormat);
  fields("text", text);
}

void ProgressTargetText::UpdateTarget(const Progressor& progressor) {
  const float number = ProgressUtility::GetTargetVariableValue(progressor, targetVariable);
  // A share of 0.5 times the default multiplier of 100 comes out as "50%". Other variables usually
  // want a multiplier of 1.
  text->SetText(Invariant::Format(textFormat, number * multiplier));
}

void ProgressTargetText::Reset() { DefaultToOwn(text); }

void ProgressTargetTextValueAndMaxValueSimple::Describe(Fields& fields) {
  fields("targetValue", targetValue);
  fields("textFormat", textFormat);
  fields("text", text);
}

void ProgressTargetTextValueAndMaxValueSimple::UpdateTarget(const Progressor& progressor) {
  const float value = targetValue == TargetValue::Value ? progressor.Value() : progressor.AnimateValue();
  text->SetText(Invariant::Format(textFormat, value, progressor.MaxValue()));
}

void ProgressTargetTextValueAndMaxValueSimple::Reset() { DefaultToOwn(text); }

}  // namespace rq::Norvo::UI::ProgressSystem
