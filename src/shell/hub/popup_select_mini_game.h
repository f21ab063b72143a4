#pragma once

#include "ui/popups/popup_base.h"

namespace rq {
class Button;
}  // namespace rq

namespace rq::UI {

/// Rovat's three games. Each leads to its choice of level.
class PopupSelectRovatMiniGame final : public PopupBase {
 public:
  static Ref<PopupSelectRovatMiniGame> Get();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;

  Ref<Button> buttonRovatFeeding;
  Ref<Button> buttonRovatCrazy;
  Ref<Button> buttonRovatJigsaw;
};

/// Quendle's three games. Each starts a fresh round, never a revived one.
class PopupSelectQuendlesMiniGame final : public PopupBase {
 public:
  static Ref<PopupSelectQuendlesMiniGame> Get();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;

  Ref<Button> buttonQuendleIQ;
  Ref<Button> buttonQuendleTrap;
  Ref<Button> buttonQuendleInvaders;
};

}  // namespace rq::UI
