/*
 * Answers questions about the visible world rectangle and sets the camera's zoom. The bounds are
 * worked out anew from this object's position and the camera's orthographic size, so they follow
 * both, while the aspect ratio is the one Awake stored.
 */
#include "ui/screen/screen_in_world.h"

#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"

namespace rq {

void ScreenInWorld::Describe(Fields& fields) {
  fields("camera", camera);
  fields("minHorizontalCamSize", minHorizontalCamSize);
}

void ScreenInWorld::Awake() {
  // The first to wake keeps the role; a later one destroys its whole object.
  if (instance) return Destroy(Object());
  instance = this;
  if (!camera) camera = GetComponent<Camera>();
  // Must be stored before CameraSizeX is called, which multiplies by it. At size 5 and aspect 0.5
  // the half width is 2.5, below 3.6, so the size becomes 7.2.
  aspect = camera->Aspect();
  if (CameraSizeX() < minHorizontalCamSize) SetCamSizeX(minHorizontalCamSize);
}

float ScreenInWorld::CameraSizeY() const { return camera->OrthographicSize(); }

bool ScreenInWorld::IsInScreen(Vec2 position, Vec2 halfSize) const {
  return ScreenRect().Contains(position - halfSize) && ScreenRect().Contains(position + halfSize);
}

Vec2 ScreenInWorld::ClampPosInScreen(Vec2 position, Vec2 size) const {
  // The bounds move in by half the size, which must not exceed the screen's or they would cross.
  return glm::clamp(position, BottomLeft() + size / 2.0F, TopRight() - size / 2.0F);
}

Vec2 ScreenInWorld::ClampPosOutScreen(Vec2 position) const {
  // Chosen per axis: with edges at -3 and 3, x = -1 goes to -3, 2 goes to 3, and -5 stays.
  return glm::mix(glm::max(position, TopRight()), glm::min(position, BottomLeft()), glm::lessThan(position, Center()));
}

float ScreenInWorld::GetMaxDistanceTo4Corner(Vec2 position) const {
  // The farthest corner lies across the centre, so the offset adds to the half extents on both
  // axes.
  return glm::length(glm::abs(position - Center()) + BoxSizeInWorld() / 2.0F);
}

std::vector<Ref<Collider2D>> ScreenInWorld::OverlapInScreenAll(LayerMask layers) const {
  return Physics2D::OverlapBoxAll(Center(), BoxSizeInWorld(), 0, layers);
}

void ScreenInWorld::SetCamSizeX(float sizeX) { camera->SetOrthographicSize(sizeX / camera->Aspect()); }

void ScreenInWorld::SetBoxSizeInWorldEnvelopeScreen(Vec2 boxSize) {
  // The width is first turned into the height it needs: 8 by 6 at aspect 2 gives max(6, 4) / 2 =
  // 3.
  camera->SetOrthographicSize(std::max(boxSize.y, boxSize.x / camera->Aspect()) / 2);
}

}  // namespace rq
