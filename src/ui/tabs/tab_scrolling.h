#pragma once

#include "ui/tabs/tab_module.h"

namespace rq {
class ScrollView;
}

// These two make a strip of pages out of a tab view and a `scrollRect` whose content has one page for each tab.
namespace rq::Norvo::TabSystem {

/// Makes the view follow a finger on the scroll view. On release a horizontal strip snaps to the nearest page, or is
/// flung to the next one.
class TabInteractiveScrollViewSimple final : public TabInteractive {
 public:
  /// The least speed of a fling, in the scroll view's units per second.
  static constexpr float kFlingSpeed = 850;

  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void OnDisable() override { touchDownValid = false; }

  void FollowScrollView() const;
  void SnapOrFling() const;

  Ref<ScrollView> scrollRect;
  bool touchDownValid = false;
};

/// Keeps a horizontal scroll view at the view's smooth position.
class TabMotorScrollViewSimple final : public TabMotor {
 public:
  void Describe(Fields& fields) override;
  void OnTabViewTransition() override;

 private:
  Ref<ScrollView> scrollRect;
};

}  // namespace rq::Norvo::TabSystem
