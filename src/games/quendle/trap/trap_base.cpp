/*
 * Takes a trap through its life: enabling it starts the warning, the warning's end shows the body,
 * and OnComplete removes it. quendleState records the stage, and subclasses extend the steps by
 * overriding them.
 */
#include "games/quendle/trap/trap_base.h"

#include "engine/scene/instantiate.h"
#include "ui/audio/audio_asset.h"

namespace rq::QuendleTrap {

using Norvo::AudioSystem::AudioAssetExtension::PlayIfSet;
using Quendle::QuendleState;

void TrapBase::Describe(Fields& fields) {
  fields("warningTime", warningTime);
  fields("trapMoveType", trapMoveType);
  fields("warningObject", warningObject);
  fields("trapBodyObject", trapBodyObject);
  fields("destroyEF", destroyEF);
  fields("trapPositon", trapPositon);
  fields("soundWarning", soundWarning);
  fields("soundActive", soundActive);
}

// The state is set before the removal, so a repeated call returns early.
void TrapBase::OnComplete() {
  if (quendleState == QuendleState::Completed) return;
  quendleState = QuendleState::Completed;
  warningObject->SetActive(false);
  DestroyTrap();
}

void TrapBase::DestroyYourSelf() {
  if (destroyEF) {
    for (const Ref<GameObject> point : trapPositon) Instantiate(destroyEF, point->transform.Position());
  }
  Destroy(Object());
}

void TrapBase::TrapWarningStart() {
  PlayIfSet(soundWarning);
  quendleState = QuendleState::WaitToStart;
  warningObject->SetActive(true);
  StartTimeline(Warning());
}

Timeline TrapBase::Warning() {
  co_await RealSeconds(warningTime);
  warningObject->SetActive(false);
  TrapStart();
}

void TrapBase::TrapStart() {
  PlayIfSet(soundActive);
  quendleState = QuendleState::Started;
  trapBodyObject->SetActive(true);
}

void TrapBase::DestroyTrap() { Destroy(Object()); }

// Both objects start hidden, so that the body can't hurt during the warning.
void TrapBase::Awake() {
  warningObject->SetActive(false);
  trapBodyObject->SetActive(false);
}

void TrapLaser::Describe(Fields& fields) {
  TrapBase::Describe(fields);
  fields("timeLive", timeLive);
}

// The base call shows the body, and the lifetime counts from there. With both times at 1, the
// laser ends about 2 real seconds after it was enabled.
void TrapLaser::TrapStart() {
  TrapBase::TrapStart();
  StartTimeline(Expire());
}

Timeline TrapLaser::Expire() {
  co_await RealSeconds(timeLive);
  OnComplete();
}

}  // namespace rq::QuendleTrap
