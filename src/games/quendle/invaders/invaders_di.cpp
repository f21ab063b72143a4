/*
 * Keeps the wave counter and two separate speed factors in the mode's save, so they outlast the
 * scene. UpwaveData stores the new wave before it dispatches the event, because listeners such as
 * KnifePick::SetData read the row of the saved wave.
 */
#include "games/quendle/invaders/invaders_di.h"

#include "core/events/event_dispatcher.h"
#include "core/events/event_key.h"
#include "games/quendle/invaders/invaders_resource.h"

namespace rq::QuendleInvaders {
namespace {

constexpr std::string_view baseSpeedUp_key = "baseSpeedUp";

constexpr int kWavesPerSpeedStep = 3;
constexpr float kSpeedStep = 0.15F;
constexpr float kSlowFactor = 0.5F;

}  // namespace

void QuendleInvadersDI::UpwaveData(bool reset) {
  const int wave = reset ? 0 : GetCurrentwave() + 1;
  Save().SetProgress(wave);
  // Reaching wave 3 lifts a factor of 1 to 1.15, and wave 6 makes it 1.3. A reset stores 0, which
  // also divides by 3, so it is excluded here; CurrentSpeedUp(true) puts the factor back.
  if (!reset && wave % kWavesPerSpeedStep == 0) CurrentSpeedUp(false);
  EventDispatcher::Dispatch(EventKey::OnWaveChange);
}

const GameDataTable::QuendleInvaderWaveRow& QuendleInvadersDI::CurrentRowData() {
  return QuendleInvadersResource::Instance()->CurrentRow();
}

float QuendleInvadersDI::CurrentSpeed() { return Save().Node()[speedUp_key].GetFloat(1); }

void QuendleInvadersDI::CurrentSpeedUp(bool reset) {
  Save().Node()[speedUp_key].SetFloat(reset ? 1 : CurrentSpeed() + kSpeedStep);
}

void QuendleInvadersDI::BaseSpeedContinuGame(int currentWave) {
  // Integer division drops the unfinished step: wave 7 gives 2 steps and a factor of 1.3.
  const int steps = currentWave / kWavesPerSpeedStep;
  Save().Node()[speedUp_key].SetFloat(1 + static_cast<float>(steps) * kSpeedStep);
}

float QuendleInvadersDI::BaseSpeed() {
  return Save().Node()[baseSpeedUp_key].GetFloat(QuendleInvadersResource::Instance()->speedMoveBase);
}

// Works from speedMoveBase and not from the saved value, so a second use does not halve it again.
void QuendleInvadersDI::BaseSpeedAfterUseItemSlow(bool used) {
  Save().Node()[baseSpeedUp_key].SetFloat(QuendleInvadersResource::Instance()->speedMoveBase *
                                          (used ? kSlowFactor : 1));
}

}  // namespace rq::QuendleInvaders
