/*
 * Maps world units to screen pixels and back by one scale, derived from the visible height and
 * computed anew on each call, so a resized screen needs no notification.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/host/screen.h"

namespace rq {

Ref<Camera> Camera::Main() {
  for (Camera* camera : Enabled()) {
    if (camera->Object().tag == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::Describe(Fields& fields) {
  fields("orthographicSize", orthographicSize);
  fields("depth", depth);
  fields("cullingMask", cullingMask);
  fields("background", background);
}

float Camera::OrthographicSize() const {
  // On a screen of aspect 0.45, 720 / 0.45 = 1600 exceeds 1280, giving 8 units; at 0.5625 or
  // wider, 6.4.
  return orthographicSize.value_or(std::max(kDesignSize.y, kDesignSize.x / Aspect()) / kDesignPixelsPerUnit / 2);
}

float Camera::Aspect() const { return Screen::Size().x / Screen::Size().y; }

float Camera::PixelsPerUnit() const { return Screen::Size().y / (2 * OrthographicSize()); }

Mat4 Camera::WorldToScreen() const {
  // Applied to a point last to first: subtract the position, turn back, scale, then centre. Z
  // stays unscaled, as a distance.
  Mat4 matrix = glm::translate(Mat4(1), Vec3(Screen::Size() / 2.0F, 0));
  matrix = glm::scale(matrix, Vec3(Vec2(PixelsPerUnit()), 1));
  matrix *= glm::mat4_cast(RotationZ(-GetTransform().Angle()));
  return glm::translate(matrix, -GetTransform().Position());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  // Undoes `WorldToScreen` step by step, so change both together.
  const Vec3 offset((Vec2(point) - Screen::Size() / 2.0F) / PixelsPerUnit(), point.z);
  return GetTransform().Position() + RotationZ(GetTransform().Angle()) * offset;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const { return ScreenToWorldPoint(point * Vec3(Screen::Size(), 1)); }

}  // namespace rq
