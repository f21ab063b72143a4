#include "games/quendle/invaders/invaders_di.h"

#include "core/events/event_dispatcher.h"
#include "core/events/event_key.h"
#include "games/quendle/invaders/invaders_resource.h"
#include "games/quendle/invaders/wave_table.h"

namespace rq::QuendleInvaders {
namespace {

constexpr std::string_view kSpeedUpKey = "speedUp";
constexpr std::string_view kBaseSpeedUpKey = "baseSpeedUp";

constexpr int kWavesPerSpeedStep = 3;
constexpr float kSpeedStep = 0.15F;
constexpr float kSlowFactor = 0.5F;

}  // namespace

void QuendleInvadersDI::UpwaveData(bool reset) {
  const int wave = reset ? 0 : GetCurrentwave() + 1;
  Save().SetProgress(wave);
  if (!reset && wave % kWavesPerSpeedStep == 0) CurrentSpeedUp(false);
  EventDispatcher::Dispatch(EventKey::OnWaveChange);
}

const GameDataTable::QuendleInvaderWaveRow& QuendleInvadersDI::CurrentRowData() {
  return *QuendleInvadersResource::Main().quendleInvaderWaveTable->DictRowI().At(GetCurrentwave());
}

float QuendleInvadersDI::CurrentSpeed() { return Save().Node()[kSpeedUpKey].GetFloat(1); }

void QuendleInvadersDI::CurrentSpeedUp(bool reset) {
  Save().Node()[kSpeedUpKey].SetFloat(reset ? 1 : CurrentSpeed() + kSpeedStep);
}

void QuendleInvadersDI::BaseSpeedContinuGame(int currentWave) {
  const int steps = currentWave / kWavesPerSpeedStep;
  Save().Node()[kSpeedUpKey].SetFloat(1 + static_cast<float>(steps) * kSpeedStep);
}

float QuendleInvadersDI::BaseSpeed() {
  return Save().Node()[kBaseSpeedUpKey].GetFloat(QuendleInvadersResource::Main().speedMoveBase);
}

void QuendleInvadersDI::BaseSpeedAfterUseItemSlow(bool used) {
  Save().Node()[kBaseSpeedUpKey].SetFloat(QuendleInvadersResource::Main().speedMoveBase * (used ? kSlowFactor : 1));
}

}  // namespace rq::QuendleInvaders
