#pragma once

#include <cstdint>

#include "economy/money/money_di.h"
#include "shell/cheats/button_cheat_base.h"

namespace rq::CheatSystem {

/// Pays `amount` of one currency; for coins it also has the item buttons refresh.
class ButtonCheat_AddMoney final : public LabelledButtonCheat {
 public:
  void Describe(Fields& fields) override;

 private:
  std::string Label() const override;
  void Button_OnClick() override;

  DataSystem::Money::MoneyType moneyType = DataSystem::Money::MoneyType::Coin;
  std::int64_t amount = 100000;
};

/// Completes levels 1 and 2 of Rovat's three games, which opens each one's last.
class ButtonCheat_UnlockAllRovatLevel final : public ButtonCheatBase {
  void Button_OnClick() override;
};

}  // namespace rq::CheatSystem
