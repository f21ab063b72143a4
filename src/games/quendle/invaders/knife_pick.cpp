/*
 * Turns pointer input into thrown knives. Update starts a touch, calls Aim on each frame it is
 * held and Fire on release; Aim turns the aimed knife and redraws the guide line, and Fire spawns
 * a bullet from that knife's transform. isTouch tells whether a press is being followed and
 * isInitedKnife whether the aimed knife is out, so a release below the launcher throws nothing.
 * OnWaveChange refills the knives, and OnPlayerDeath blocks throwing until the count is next set
 * to something other than 0.
 */
#include "games/quendle/invaders/knife_pick.h"

#include <algorithm>

#include "core/events/event_dispatcher.h"
#include "core/events/event_key.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/world_text.h"
#include "engine/scene/instantiate.h"
#include "games/quendle/common/hit_effects.h"
#include "games/quendle/common/quendle_manager.h"
#include "games/quendle/invaders/guide_line.h"
#include "games/quendle/invaders/invaders_di.h"
#include "games/quendle/invaders/wave_table.h"
#include "ui/extensions/pointer_over_ui_checker.h"
#include "ui/toasts/toast_multiple.h"

namespace rq::QuendleInvaders {
namespace {

constexpr float kTouchRadius = 0.1F;
constexpr float kLeastAim = 0.01F;  // A finger within a design pixel of the launcher gives no direction.
constexpr float kToastSeconds = 2;

}  // namespace

Vec2 KnifePick::WorldPoint(Vec2 touchPos) { return Camera::Main()->ScreenToWorld(touchPos); }

bool KnifePick::CheckTouchInKnifeContainer(Vec2 touchPos) {
  return std::ranges::any_of(Physics2D::OverlapCircleAll(WorldPoint(touchPos), kTouchRadius),
                             [](Ref<Collider2D> collider) { return collider->Object().tag == "Knife"; });
}

void KnifePick::Describe(Fields& fields) {
  fields("knifeBulletTemplate", knifeBulletTemplate);
  fields("knifeAvatarObj", knifeAvatarObj);
  fields("knifeFollowMove", knifeFollowMove);
  fields("directionObj", directionObj);
  fields("knifeCountText", knifeCountText);
  fields("guideLine", guideLine);
  fields("targetGuide", targetGuide);
  fields("dragHint", dragHint);
}

void KnifePick::SetKnifeCount(int count) {
  knifeCount = count;
  canShot = count != 0;
  knifeCountText->SetText(std::to_string(count));
  // Integer division rounds down, so a wave of 7 knives flashes at 3. Only that exact count
  // flashes, and a change that jumps over it does not.
  if (count == knifeMax / 2) Quendle::FlashRed(knifeCountText);
}

void KnifePick::SetData() {
  // knifeMax is set first because SetKnifeCount compares with it; the other way round the new
  // count would be measured against the previous wave's half.
  knifeMax = QuendleInvadersDI::CurrentRowData().playerKnife;
  SetKnifeCount(knifeMax);
}

void KnifePick::Fire() {
  SetDrawn(false);
  if (!canShot) {
    ShowOutOfKnives();
    return;
  }
  // Returns before the count drops, so a press without a usable direction costs no knife.
  if (glm::length(aim) < kLeastAim) return;

  SetKnifeCount(knifeCount - 1);
  // SetDrawn has switched this object off, but its transform still holds the position and rotation
  // from the last Aim, and its up axis is the direction of flight.
  const Transform& aimed = knifeFollowMove->transform;
  const auto knife = Instantiate(knifeBulletTemplate, aimed.Position(), aimed.Rotation());
  knife->SetDamage(currentDamageKnife);
  knife->Fly(aimed.Up());
}

void KnifePick::Start() { SetDrawn(false); }

void KnifePick::OnEnable() {
  EventDispatcher::AddListener(EventKey::OnWaveChange, {this, &KnifePick::SetData});
  EventDispatcher::AddListener(EventKey::OnPlayerDeath, {this, &KnifePick::OnPlayerDeath});
}

void KnifePick::OnDisable() {
  EventDispatcher::RemoveListener(EventKey::OnWaveChange, {this, &KnifePick::SetData});
  EventDispatcher::RemoveListener(EventKey::OnPlayerDeath, {this, &KnifePick::OnPlayerDeath});
}

void KnifePick::Update() {
  const bool isStarted = Quendle::QuendleManager::instance->quendleState == Quendle::QuendleState::Started;
  dragHint->SetActive(isStarted && !hasEverDrawn);
  if (!isStarted) {
    // A touch under way when the round stops is dropped without a throw, and the resting knife
    // comes back.
    if (std::exchange(isTouch, false)) SetDrawn(false);
    return;
  }

  // The UI is checked only as the press begins, so a drag that started on the field can pass over
  // a button and still aim.
  if (Input::PointerDown() && !PointerOverUIChecker::IsOverUI()) isTouch = true;
  if (!isTouch) return;
  if (Input::PointerHeld()) {
    Aim(WorldPoint(Input::PointerPosition()));
  } else {
    isTouch = false;
    if (isInitedKnife) Fire();
  }
}

void KnifePick::Aim(Vec2 finger) {
  const Vec2 origin = GetTransform().Position();
  aim = finger - origin;
  // This also clears the dots of the previous frame, which is needed because drawing only adds to
  // them. A finger level with the launcher still aims; below it the knife goes back to rest while
  // the touch goes on.
  SetDrawn(aim.y >= 0);
  if (!isInitedKnife) return;
  hasEverDrawn = true;
  // The knife keeps its last rotation here, and no line is shown, as SetDrawn has just cleared it.
  if (glm::length(aim) < kLeastAim) return;

  knifeFollowMove->transform.SetPosition(origin);
  knifeFollowMove->transform.SetRotation(RotationUpAlong(aim));
  directionObj->transform.SetRotation(RotationUpAlong(aim));
  // aim is passed at its full length, so a finger farther away spreads the dots: at 3 units and a
  // gap of 0.1 they lie 0.3 apart.
  if (eyesItemUsed) {
    guideLine->UpdateGuideLine(origin, aim);
  } else {
    guideLine->SetGuideShort(targetGuide->transform.Position(), origin, aim);
  }
}

void KnifePick::SetDrawn(bool drawn) {
  isInitedKnife = drawn;
  knifeAvatarObj->SetActive(!drawn);
  knifeFollowMove->SetActive(drawn);
  directionObj->SetActive(drawn);
  guideLine->Release();
}

void KnifePick::ShowOutOfKnives() const {
  Norvo::ToastSystem::ToastMultiple::Show({.message = "Out of knives",
                                           .duration = kToastSeconds,
                                           .textColor = Color::Red(),
                                           .backgroundColor = Color::White()});
  Quendle::FlashRed(knifeCountText);
}

}  // namespace rq::QuendleInvaders
