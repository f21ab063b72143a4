#pragma once

#include <string>

#include "ui/progress/progress_target.h"

namespace rq {
class Animator;
class Image;
class RectTransform;
}  // namespace rq

namespace rq::Norvo::UI::ProgressSystem {

/// Sets how much of an image is filled.
class ProgressTargetImage final : public ProgressTargetOfShare {
 public:
  void Describe(Fields& fields) override;

 private:
  void Reset() override;
  void Show(float share) override;

  Ref<Image> image;
};

/// Stretches a rectangle over that share of its parent.
class ProgressTargetChangeAnchor final : public ProgressTargetOfShare {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
  BOOST_DESCRIBE_NESTED_ENUM(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

  void Describe(Fields& fields) override;

  Direction direction = Direction::LeftToRight;

 private:
  void Reset() override;
  void Show(float share) override;

  Rect AnchorsAt(float share) const;

  Ref<RectTransform> fillRectTransform;
};

/// Sets a float parameter of an animator.
class ProgressTargetAnimator final : public ProgressTargetOfShare {
 public:
  void Describe(Fields& fields) override;

 private:
  void Reset() override;
  void Show(float share) override;

  Ref<Animator> animator;
  std::string parameterName = "progress";
};

/// Moves a rectangle between two anchored positions.
class ProgressTargetTwoAnchoredPosition final : public ProgressTargetOfShare {
 public:
  void Describe(Fields& fields) override;

 private:
  void Reset() override;
  void Show(float share) override;

  Ref<RectTransform> targetMove;
  Vec3 anchoredPositionA{0};
  Vec3 anchoredPositionB{0};
};

/// Moves an object between two others, wherever they are at the time.
class ProgressTargetTwoPoint final : public ProgressTargetOfShare {
 public:
  void Describe(Fields& fields) override;

 private:
  void Reset() override;
  void Show(float share) override;

  Ref<GameObject> targetMove;
  Ref<GameObject> pointA;
  Ref<GameObject> pointB;
};

}  // namespace rq::Norvo::UI::ProgressSystem
