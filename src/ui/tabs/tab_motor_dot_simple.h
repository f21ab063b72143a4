#pragma once

#include <vector>

#include "ui/tabs/tab_module.h"

namespace rq::Norvo::TabSystem {

/// Fills `normalDotContainer` with a copy of `dotTemplate` for each tab, and slides `selectedDot` along them. That dot
/// is hidden while there is none to sit on.
class TabMotorDotSimple final : public TabMotor {
 public:
  void Describe(Fields& fields) override;

  void OnTabViewTransition() override {}
  void OnTabViewAddTab(const TabData& tab, int index) override;
  void OnTabViewRemoveTab(const TabData& tab, int index) override;

 private:
  void Start() override;
  void LateUpdate() override;

  void InsertDot(int index);

  Ref<RectTransform> selectedDot;
  Ref<RectTransform> normalDotContainer;
  Ref<RectTransform> dotTemplate;

  std::vector<Ref<RectTransform>> listNormalDot;
  bool initialized = false;
};

}  // namespace rq::Norvo::TabSystem
