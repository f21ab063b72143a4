/*
 * Gives the player money and completed levels through the same data objects that the game uses.
 */
#include "shell/cheats/progress_cheats.h"

#include "core/events/event_dispatcher.h"
#include "core/events/event_key.h"
#include "games/rovat/common/mode_di.h"
#include "ui/toasts/toast_multiple.h"

namespace rq::CheatSystem {

using namespace DataSystem::Money;

void ButtonCheat_AddMoney::Describe(Fields& fields) {
  // The base's fields come first; without this call the button and its text would not be
  // described.
  LabelledButtonCheat::Describe(fields);
  fields("moneyType", moneyType);
  fields("amount", amount);
}

std::string ButtonCheat_AddMoney::Label() const { return fmt::format("Add {} {}", amount, EnumName(moneyType)); }

void ButtonCheat_AddMoney::Button_OnClick() {
  if (moneyType == MoneyType::Coin) {
    MoneyDI::Coin().Plus(amount);
    // Only coins announce their change here; gems are added without an event.
    EventDispatcher::Dispatch(EventKey::OnCoinChange);
  } else if (moneyType == MoneyType::Gem) {
    MoneyDI::Gem().Plus(amount);
  } else {
    // Any other currency pays nothing and is logged.
    Log::Error("Not code for moneyType: {}", EnumName(moneyType));
  }
}

void ButtonCheat_UnlockAllRovatLevel::Button_OnClick() {
  // Pointers make the calls act on the shared profiles, not on copies: three modes times two
  // levels, six calls.
  for (Rovat::ModeProfile* mode : {&Rovat::feedingProfile, &Rovat::crazyProfile, &Rovat::jigsawProfile}) {
    for (const int level : {1, 2}) mode->SetLevelCompleted(level);
  }
  Norvo::ToastSystem::ToastMultiple::Show("Unlock success");
}

}  // namespace rq::CheatSystem
