/*
 * Keeps a label in step with the real amount of one currency, and lets it lag while an effect
 * plays. A transaction marks the label as behind and waits one frame; an effect begun in that time
 * takes over, and its cells raise the label bit by bit. When the last running effect ends, the
 * label is set to the real amount, which also corrects any difference the cells left.
 */
#include "economy/display/money_displayer.h"

#include "base/log.h"
#include "economy/amounts/big_integer_extension.h"
#include "economy/money/money_di.h"
#include "engine/gui/layout.h"
#include "engine/gui/text.h"

namespace rq::MoneyDisplayerSystem {

using namespace DataSystem::Money;
using Norvo::UI::EmissionAndFlyEffectUI;

void MoneyDisplayer::Describe(Fields& fields) {
  fields("moneyType", moneyType);
  fields("textAmount", textAmount);
  fields("useAbbreviated", useAbbreviated);
  fields("emissionAndFlyEffect", emissionAndFlyEffect);
  fields("destFlyPoint", destFlyPoint);
}

void MoneyDisplayer::SetAnimateAmount(const Decimal& amount) {
  currentAnimateAmount = amount;
  textAmount->SetText(useAbbreviated ? BigIntegerExtension::Abbreviated(amount.ToBigInt()) : amount.ToString());
}

void MoneyDisplayer::ShowPlusEffect(Ref<GameObject> emissionPoint, const Decimal& amountPlussed, Action onFinished) {
  // Brings pending layout up to date before the position is read, so that the cells start from
  // where the object now stands.
  Layout::Flush();
  ShowPlusEffect(EmissionAndFlyEffectUI::GetCanvasCamera(*emissionPoint), emissionPoint->transform.Position(),
                 amountPlussed, std::move(onFinished));
}

void MoneyDisplayer::ShowPlusEffect(Ref<Camera> camera, Vec3 emissionPoint, const Decimal& amountPlussed,
                                    Action onFinished) {
  if (amountPlussed <= 0) return;
  // With no effect to wait for, the caller's callback runs at once. The label needs nothing here,
  // since `OnTransaction` shows the real amount directly in this case.
  if (!emissionAndFlyEffect) return onFinished();
  const std::int64_t total = amountPlussed.ToLong();
  // The count goes down before the caller's callback runs, so after the last effect the callback
  // already finds the real amount on the label.
  const auto finish = [this, onFinished = std::move(onFinished)] {
    OnPlusEffectFinished();
    onFinished();
  };
  // Must come before `Play`: it clears `isBehind`, so the waiting timeline does not jump to the
  // real amount, and it counts this effect before `finish` can count it off.
  BeginCustomPlusEffect();
  emissionAndFlyEffect->Play(camera, emissionPoint, destFlyPoint, total, {this, &MoneyDisplayer::PlusAnimationAmount},
                             {this, finish});
}

void MoneyDisplayer::ShowPlusEffect(Ref<GameObject> emissionPoint, Action onFinished) {
  // The missing part is what flies in: with 100 on the label and a real amount of 150, the effect
  // carries 50.
  ShowPlusEffect(emissionPoint, RealAmount() - currentAnimateAmount, std::move(onFinished));
}

void MoneyDisplayer::ShowPlusEffect(Ref<Camera> camera, Vec3 emissionPoint, Action onFinished) {
  ShowPlusEffect(camera, emissionPoint, RealAmount() - currentAnimateAmount, std::move(onFinished));
}

void MoneyDisplayer::BeginCustomPlusEffect() {
  isBehind = false;
  ++countPlusEffectPlaying;
}

void MoneyDisplayer::EndCustomPlusEffect() {
  // An end without a begin is logged and then treated as the last end: the count stays at 0 and
  // the real amount shows.
  if (countPlusEffectPlaying == 0) Log::Error("countPlusEffectPlaying nhỏ hơn 0");
  OnPlusEffectFinished();
}

void MoneyDisplayer::Start() {
  MoneyDI::OnTransaction().SubscribeUntilDestroy(std::bind_front(&MoneyDisplayer::OnTransaction, this), this);
  // An effect may have begun before this runs, and setting the label now would spoil its rise.
  if (countPlusEffectPlaying == 0) ShowRealAmount();
}

void MoneyDisplayer::OnEnable() {
  // Being hidden ended the wait for an effect.
  if (isBehind) ShowRealAmount();
}

Decimal MoneyDisplayer::RealAmount() const { return MoneyDI::GetAmount(moneyType); }

void MoneyDisplayer::ShowRealAmount() {
  isBehind = false;
  SetAnimateAmount(RealAmount());
}

void MoneyDisplayer::OnTransaction(const MoneyTransactionData& transaction) {
  if (transaction.moneyType != moneyType) return;
  if (IsActiveAndEnabled() && emissionAndFlyEffect) {
    StartTimeline(ShowUnlessEffectFollows());
  } else {
    ShowRealAmount();
  }
}

Timeline MoneyDisplayer::ShowUnlessEffectFollows() {
  // Two transactions in one frame start two waits. The first to resume shows the real amount and
  // clears the flag, so the second does nothing.
  isBehind = true;
  co_await NextFrame();
  if (isBehind) ShowRealAmount();
}

void MoneyDisplayer::OnPlusEffectFinished() {
  // Effects may overlap: with two running, the first end takes the count from 2 to 1 and leaves
  // the label alone, and the second brings it to 0 and settles it.
  countPlusEffectPlaying = std::max(countPlusEffectPlaying - 1, 0);
  if (countPlusEffectPlaying == 0) ShowRealAmount();
}

}  // namespace rq::MoneyDisplayerSystem
