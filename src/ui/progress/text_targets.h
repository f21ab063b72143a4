#pragma once

#include <string>

#include "ui/progress/progress_target.h"

namespace rq {
class Text;
}

namespace rq::Norvo::UI::ProgressSystem {

/// Writes one of the numbers, by default as a percentage.
class ProgressTargetText final : public ProgressTarget {
 public:
  void Describe(Fields& fields) override;
  void UpdateTarget(const Progressor& progressor) override;

 private:
  void Reset() override;

  TargetVariable targetVariable = TargetVariable::AnimateProgress;
  float multiplier = 100;
  std::string textFormat = "{0:0}%";
  Ref<Text> text;
};

/// Writes the value and the maximum, by default as "3/10".
class ProgressTargetTextValueAndMaxValueSimple final : public ProgressTarget {
 public:
  enum class TargetValue { Value, AnimateValue };
  BOOST_DESCRIBE_NESTED_ENUM(TargetValue, Value, AnimateValue)

  void Describe(Fields& fields) override;
  void UpdateTarget(const Progressor& progressor) override;

 private:
  void Reset() override;

  TargetValue targetValue = TargetValue::AnimateValue;
  std::string textFormat = "{0:0}/{1:0}";
  Ref<Text> text;
};

}  // namespace rq::Norvo::UI::ProgressSystem
