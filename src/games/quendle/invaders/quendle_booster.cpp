/*
 * Sells four boosts for the invaders round and applies them. A click asks the button's
 * QuendleItemButton for a purchase and passes it the matching Apply method, which does the work.
 * The slow effect is tracked here with a flag and a countdown, while the upgrade and the find-way
 * item live in the KnifePick, from which Update reads back whether they are in use.
 */
#include "games/quendle/invaders/quendle_booster.h"

#include "engine/gui/button.h"
#include "engine/gui/text.h"
#include "games/quendle/common/quendle_item_button.h"
#include "games/quendle/common/quendle_utility.h"
#include "games/quendle/invaders/invaders_di.h"
#include "games/quendle/invaders/invaders_resource.h"
#include "games/quendle/invaders/knife_pick.h"

namespace rq::QuendleInvaders {
namespace {

using Quendle::UI::QuendleItemButton;

constexpr int kAddedKnives = 5;

}  // namespace

void QuendleBooster::Describe(Fields& fields) {
  fields("buttonSnow", buttonSnow);
  fields("slowTimeCountText", slowTimeCountText);
  fields("buttonAddKnife", buttonAddKnife);
  fields("buttonUpgrade", buttonUpgrade);
  fields("upgradeTimeCountText", upgradeTimeCountText);
  fields("buttonFindWay", buttonFindWay);
  fields("knifePickControler", knifePickControler);
  fields("onSlow", onSlow);
}

void QuendleBooster::OnClick_btnSnow() {
  if (!usedSlow) QuendleItemButton::Of(*buttonSnow).Purchase({this, &QuendleBooster::ApplySlow});
}

void QuendleBooster::OnClick_btnAddKnife() {
  // There is no check for an effect in use, so this item can be bought again and again.
  QuendleItemButton::Of(*buttonAddKnife).Purchase({this, &QuendleBooster::ApplyAddKnife});
}

void QuendleBooster::OnClick_btnUpgade() {
  if (!IsUpgraded()) QuendleItemButton::Of(*buttonUpgrade).Purchase({this, &QuendleBooster::ApplyUpgrade});
}

void QuendleBooster::OnClick_btnFindWay() {
  if (knifePickControler->eyesItemUsed) return;
  QuendleItemButton::Of(*buttonFindWay).Purchase({this, &QuendleBooster::ApplyFindWay});
}

void QuendleBooster::ApplySlow() {
  if (!IsActiveAndEnabled()) return;  // The round ended while the advertisement was on its way.
  usedSlow = true;
  QuendleInvadersDI::BaseSpeedAfterUseItemSlow(true);
  onSlow.Invoke(true);
  // usedSlow is set when the purchase is applied, not at the click, so a second purchase may
  // arrive during a slow. Without this stop the older countdown would end the renewed slow too
  // early.
  slowCountdown.Stop();
  slowCountdown = StartTimeline(CountSlowDown());
}

void QuendleBooster::ApplyAddKnife() {
  // Adds to what is left: 3 knives become 8.
  knifePickControler->SetKnifeCount(knifePickControler->KnifeCount() + kAddedKnives);
}

void QuendleBooster::ApplyUpgrade() { knifePickControler->currentDamageKnife = KnifeBullet::kUpgradedDamage; }

void QuendleBooster::ApplyFindWay() { knifePickControler->eyesItemUsed = true; }

void QuendleBooster::Start() {
  slowTimeCountText->SetText("");
  upgradeTimeCountText->SetText("");
  // Replaces the default of the field, so the length of a slow comes from the resource.
  slowTime = QuendleInvadersResource::Instance()->slowTimeBooster;
  buttonSnow->onClick.Add(this, &QuendleBooster::OnClick_btnSnow);
  buttonAddKnife->onClick.Add(this, &QuendleBooster::OnClick_btnAddKnife);
  buttonUpgrade->onClick.Add(this, &QuendleBooster::OnClick_btnUpgade);
  buttonFindWay->onClick.Add(this, &QuendleBooster::OnClick_btnFindWay);
}

void QuendleBooster::Update() {
  QuendleItemButton::Of(*buttonSnow).ShowInUse(usedSlow);
  QuendleItemButton::Of(*buttonUpgrade).ShowInUse(IsUpgraded());
  QuendleItemButton::Of(*buttonFindWay).ShowInUse(knifePickControler->eyesItemUsed);
}

void QuendleBooster::OnDisable() {
  // The slowed speed is held outside this component and would outlast it if it weren't reset here.
  if (usedSlow) EndSlow();
}

bool QuendleBooster::IsUpgraded() const {
  // Read from the knife damage instead of a flag of its own, so the button is free again as soon
  // as that damage is set to another value.
  return knifePickControler->currentDamageKnife == KnifeBullet::kUpgradedDamage;
}

Timeline QuendleBooster::CountSlowDown() {
  // With a slowTime of 5 the text is set for 5, 4, 3, 2 and 1, and the slow ends a second after
  // the last. At 0 or less it ends at once.
  for (int left = slowTime; left > 0; --left) {
    slowTimeCountText->SetText(QuendleUtility::ClockText(left));
    co_await RealSeconds(1);
  }
  EndSlow();
}

void QuendleBooster::EndSlow() {
  usedSlow = false;
  QuendleInvadersDI::BaseSpeedAfterUseItemSlow(false);
  // OnDisable leads here too, when the text may already be gone.
  if (slowTimeCountText) slowTimeCountText->SetText("");
  onSlow.Invoke(false);
}

}  // namespace rq::QuendleInvaders
