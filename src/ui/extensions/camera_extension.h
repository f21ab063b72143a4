#pragma once

#include "engine/render/camera.h"

namespace rq::CameraExtension {

/// What the camera shows, in world units and at any distance; nothing when it is zoomed in to a point.
inline Vec2 GetScreenSizeInWorldCoords(const Camera& camera) {
  return camera.OrthographicSize() > 0.001F ? camera.ViewSize() : Vec2(0);
}

/// The other side of a box of the camera's shape.
inline float GetWidthCameraInWorldCoords(const Camera& camera, float height) { return height * camera.Aspect(); }
inline float GetHeightCameraInWorldCoords(const Camera& camera, float width) { return width / camera.Aspect(); }

/// The world x of the sides of such a box, centred on the camera.
inline float GetLeftLimitPoint(const Camera& camera, float height) {
  return camera.GetTransform().Position().x - GetWidthCameraInWorldCoords(camera, height) / 2;
}
inline float GetRightLimitPoint(const Camera& camera, float height) { return GetLeftLimitPoint(camera, -height); }

/// How far beyond the world's origin the position lies, in the direction in which the camera looks.
inline float CalculateDeptOfPos(const Camera& camera, Vec3 position) {
  return glm::dot(position, camera.GetTransform().Rotation() * Vec3(0, 0, 1));
}

}  // namespace rq::CameraExtension
