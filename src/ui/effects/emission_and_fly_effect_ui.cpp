/*
 * Splits a total over a limited number of cells, bursts them out of one point and flies them one
 * after another to a second point. The `Play` overloads find cameras, positions or the default
 * limit and end in the one that takes two cameras and two world points. That one converts both
 * points to the container's space, starts one tween per cell and leaves a coroutine to wait for
 * them all. Each value is reported when its cell lands, so callbacks arrive spread over time.
 * Overlapping plays share the time of the last landing sound.
 */
#include "ui/effects/emission_and_fly_effect_ui.h"

#include <algorithm>
#include <vector>

#include "base/random.h"
#include "core/norvo_rx.h"
#include "engine/animation/tweens.h"
#include "engine/gui/canvas.h"
#include "engine/gui/layout.h"
#include "engine/gui/text.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "ui/audio/audio_asset.h"

namespace rq::Norvo::UI {
namespace {

// Pending layout is flushed first, because until then the transform may still hold an outdated
// position.
Vec3 SettledPosition(const GameObject& object) {
  Layout::Flush();
  return object.transform.Position();
}

// Polls the tweens rather than counting landings, so a cell destroyed on its way can't hold back
// `onFinished`. The tweens are taken by value because the coroutine outlives the call that starts
// it.
Timeline AwaitLanding(std::vector<Tween> flights, Action onFinished) {
  while (std::ranges::any_of(flights, &Tween::IsActive)) co_await NextFrame();
  onFinished();
}

}  // namespace

void EmissionAndFlyEffectUI::Describe(Fields& fields) {
  fields("cellContainer", cellContainer);
  fields("cellTemplate", cellTemplate);
  fields("defaultMaxCell", defaultMaxCell);
  fields("minEmissionRadius", minEmissionRadius);
  fields("maxEmissionRadius", maxEmissionRadius);
  fields("emissionDuration", emissionDuration);
  fields("emissionEase", emissionEase);
  fields("emissionSfx", emissionSfx);
  fields("delayFlyFromEmission", delayFlyFromEmission);
  fields("totalDelayFlyBetweenCell", totalDelayFlyBetweenCell);
  fields("flyDuration", flyDuration);
  fields("flyEase", flyEase);
  fields("cellFlyFinishedSfx", cellFlyFinishedSfx);
  fields("cellFlyFinishedSfxRestTime", cellFlyFinishedSfxRestTime);
}

void EmissionAndFlyEffectUI::Play(Ref<Camera> emissionCamera, Vec3 emissionWorldPoint, Ref<Camera> destCamera,
                                  Vec3 destFlyWorldPoint, std::int64_t totalCellValue, int maxCell,
                                  CellCallback onCellFinished, Action onFinished) {
  // Each cell carries at least 1: a total of 3 with a limit of 15 makes 3 cells. Zero or less on
  // either side makes none.
  const std::int64_t count = std::min<std::int64_t>(totalCellValue, maxCell);
  if (count <= 0) return onFinished();

  const Vec3 start = ConvertWorldPointToLocalPointInCellContainer(emissionCamera, emissionWorldPoint);
  const Vec3 destination = ConvertWorldPointToLocalPointInCellContainer(destCamera, destFlyWorldPoint);
  // There is one gap fewer than there are cells: 0.2 seconds over 15 cells gives about 0.014 each.
  // A single cell has no gap, and the test keeps the division from having a zero divisor.
  const float stagger = count > 1 ? totalDelayFlyBetweenCell / static_cast<float>(count - 1) : 0;
  std::vector<Tween> flights;
  for (int index = 0; index < count; ++index) {
    const Ref<GameObject> cell = CreateCell();
    // The parent comes before the position, which is in the container's space, and the cell is
    // activated once it is in place.
    cell->SetParent(cellContainer->Object(), false);
    cell->transform.SetLocalPosition(start);
    cell->transform.SetLocalScale(Vec3(1));
    cell->SetActive(true);

    // The last cell takes the remainder so that the values add up: 100 over 15 cells gives 6 to
    // each of the first 14 and 16 to the last.
    const std::int64_t value = totalCellValue / count + (index == count - 1 ? totalCellValue % count : 0);
    // A cell may land after this component is gone, so the closure tests its reference before
    // playing the sound. The callback is copied, not moved, since each cell needs it.
    const auto land = [effect = Ref(this), cell, value, onCellFinished] {
      Destroy(cell);
      Log::Guard([&] { onCellFinished(value); });
      if (effect) effect->PlayLandingSound();
    };
    // All cells burst together and differ only in this wait before the flight: 3 cells over 0.2
    // seconds wait 0, 0.1 and 0.2, plus the common delay.
    const float pause = stagger * static_cast<float>(index) + delayFlyFromEmission;
    flights.push_back(TweenCell(cell, destination, pause).OnComplete(land));
  }
  NorvoRx::RunCoroutine(AwaitLanding(std::move(flights), std::move(onFinished)));
  AudioSystem::AudioAssetExtension::PlayIfSet(emissionSfx);
}

// Resolves only the emission side; the overload it calls does the same for the destination.
void EmissionAndFlyEffectUI::Play(Ref<GameObject> emissionPoint, Ref<GameObject> destFlyPoint,
                                  std::int64_t totalCellValue, int maxCell, CellCallback onCellFinished,
                                  Action onFinished) {
  Play(GetCanvasCamera(*emissionPoint), SettledPosition(*emissionPoint), destFlyPoint, totalCellValue, maxCell,
       std::move(onCellFinished), std::move(onFinished));
}

void EmissionAndFlyEffectUI::Play(Ref<GameObject> emissionPoint, Ref<GameObject> destFlyPoint,
                                  std::int64_t totalCellValue, CellCallback onCellFinished, Action onFinished) {
  Play(emissionPoint, destFlyPoint, totalCellValue, defaultMaxCell, std::move(onCellFinished), std::move(onFinished));
}

void EmissionAndFlyEffectUI::Play(Ref<Camera> emissionCamera, Vec3 emissionWorldPoint, Ref<GameObject> destFlyPoint,
                                  std::int64_t totalCellValue, int maxCell, CellCallback onCellFinished,
                                  Action onFinished) {
  Play(emissionCamera, emissionWorldPoint, GetCanvasCamera(*destFlyPoint), SettledPosition(*destFlyPoint),
       totalCellValue, maxCell, std::move(onCellFinished), std::move(onFinished));
}

void EmissionAndFlyEffectUI::Play(Ref<Camera> emissionCamera, Vec3 emissionWorldPoint, Ref<GameObject> destFlyPoint,
                                  std::int64_t totalCellValue, CellCallback onCellFinished, Action onFinished) {
  Play(emissionCamera, emissionWorldPoint, destFlyPoint, totalCellValue, defaultMaxCell, std::move(onCellFinished),
       std::move(onFinished));
}

void EmissionAndFlyEffectUI::Play(Ref<GameObject> emissionPoint, Ref<GameObject> destFlyPoint,
                                  std::int64_t totalCellValue, Ref<Text> textValue, std::int64_t fromValue,
                                  CellCallback onCellFinished, Action onFinished) {
  // The text may be destroyed while cells are still flying, so it is tested at each update.
  const auto show = [textValue](std::int64_t number) {
    if (textValue) textValue->SetText(std::to_string(number));
  };
  // The sum is shared through a pointer because this callback is copied for each cell, and a plain
  // captured number would be counted separately in each copy.
  const auto countUp = [=, running = std::make_shared<std::int64_t>(fromValue)](std::int64_t value) {
    show(*running += value);
    onCellFinished(value);
  };
  // Writes the full sum at the end, so the text is right even if some cells never landed.
  Play(emissionPoint, destFlyPoint, totalCellValue, countUp, [=] {
    show(fromValue + totalCellValue);
    onFinished();
  });
}

Ref<Camera> EmissionAndFlyEffectUI::GetCanvasCamera(const GameObject& object) {
  return Canvas::Of(object)->RenderCamera();
}

// Without a camera the world point is taken as a screen point already. Depth is set to 0 to keep
// the cells in the container's plane.
Vec3 EmissionAndFlyEffectUI::ConvertWorldPointToLocalPointInCellContainer(Ref<Camera> camera, Vec3 worldPoint) const {
  return {cellContainer->ScreenToLocal(camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint), 0};
}

Ref<GameObject> EmissionAndFlyEffectUI::CreateCell() { return Instantiate(cellTemplate); }

void EmissionAndFlyEffectUI::OnLoaded() {
  if (!cellContainer) cellContainer = RectTransform::Of(Object());
}

// The burst is relative to where the cell stands now, so the caller must place it first; the
// flight's target is absolute.
Tween EmissionAndFlyEffectUI::TweenCell(Ref<GameObject> cell, Vec3 destination, float pause) const {
  const float distance = Random::Range(minEmissionRadius, maxEmissionRadius);
  // Picks a point on a ring around the start: a distance of 100 turned by 90 degrees gives (0,
  // 100, 0).
  const Vec3 burst = RotationZ(Random::Range(0.0F, 360.0F)) * Vec3(distance, 0, 0);
  return Sequence(cell)
      .Append(Tweens::LocalMove(cell, cell->transform.LocalPosition() + burst, emissionDuration).SetEase(emissionEase))
      .AppendInterval(pause)
      .Append(Tweens::LocalMove(cell, destination, flyDuration).SetEase(flyEase));
}

void EmissionAndFlyEffectUI::PlayLandingSound() {
  if (Time::RealNow() - lastTimePlayCellFlyFinishedSfx < cellFlyFinishedSfxRestTime) return;
  lastTimePlayCellFlyFinishedSfx = Time::RealNow();
  AudioSystem::AudioAssetExtension::PlayIfSet(cellFlyFinishedSfx);
}

}  // namespace rq::Norvo::UI
