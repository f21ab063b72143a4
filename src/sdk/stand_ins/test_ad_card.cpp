/*
 * Shows a timed card over the paused game. Show only leaves a length in an atomic, and RunFrame
 * picks it up, so the card itself is touched from the frame alone.
 */
#include "sdk/stand_ins/test_ad_card.h"

#include <atomic>

#include "base/settings.h"
#include "engine/animation/ease.h"
#include "engine/assets/assets.h"
#include "engine/gui/image.h"
#include "engine/host/application.h"
#include "engine/scene/instantiate.h"

namespace rq {
namespace {

constexpr float kPopSeconds = 0.3F;
constexpr float kDegreesPerSecond = -25;

std::atomic<double> requestedSeconds = 0;
Ref<TestAdCard> shown;

}  // namespace

void TestAdCard::Show(double seconds) { requestedSeconds = seconds; }

void TestAdCard::RunFrame() {
  // Taking the request resets it to zero, so it is served once; of two made between frames the
  // later wins. One made while a card is open restarts that card's clock.
  if (const double seconds = requestedSeconds.exchange(0); seconds > 0) {
    if (!shown) shown = Instantiate(Assets::Load<TestAdCard>(Settings::Text("sdk.testCard.template")));
    shown->Object().KeepAcrossScenes();
    shown->openedAt = Time::RealNow();
    shown->length = seconds;
    Application::SetPaused(PauseReason::Covered, true);
  }
  if (!shown) return;
  const double elapsed = Time::RealNow() - shown->openedAt;
  if (elapsed < shown->length) return shown->Animate(static_cast<float>(elapsed));
  shown->Object().DestroyImmediate();
  Application::SetPaused(PauseReason::Covered, false);
}

void TestAdCard::Describe(Fields& fields) {
  fields("progressBar", progressBar);
  fields("popsIn", popsIn);
  fields("turns", turns);
}

void TestAdCard::Animate(float elapsed) {
  progressBar->fillAmount = elapsed / static_cast<float>(length);
  const float popped = Eased(Ease::OutBack, Clamp01(elapsed / kPopSeconds));
  // Grows from 0.8 to 1 within kPopSeconds, passing 1 briefly because OutBack overshoots.
  popsIn->transform.SetLocalScale(Vec3(0.8F + 0.2F * popped));
  turns->transform.SetLocalAngle(elapsed * kDegreesPerSecond);
}

}  // namespace rq
