#pragma once

#include <optional>

#include "engine/scene/listed.h"

namespace rq {

/// Shows the world without perspective, looking along z from its object's position and turned by its angle.
class Camera final : public Listed<Camera> {
 public:
  /// What the art is drawn for, in design pixels.
  static constexpr Vec2 kDesignSize{720, 1280};
  static constexpr float kDesignPixelsPerUnit = 100;

  /// The enabled camera whose object is tagged "MainCamera"; empty without one.
  static Ref<Camera> Main();

  void Describe(Fields& fields) override;

  /// Half the visible height in world units. Until it is set, it is the least that shows the whole design size.
  float OrthographicSize() const;
  void SetOrthographicSize(float size) { orthographicSize = size; }
  /// The screen's width over its height.
  float Aspect() const;
  /// The visible width and height in world units.
  Vec2 ViewSize() const { return Vec2(Aspect(), 1) * (2 * OrthographicSize()); }

  /// Screen points are in pixels and viewport points from 0 to 1, both from the bottom left. Their z is the distance in
  /// front of the camera.
  Vec3 WorldToScreenPoint(Vec3 point) const { return WorldToScreen() * Vec4(point, 1); }
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  /// The point of the plane z = 0 that lies under a pixel.
  Vec2 ScreenToWorld(Vec2 pixel) const { return ScreenToWorldPoint(Vec3(pixel, 0)); }
  Mat4 WorldToScreen() const;

  float depth = 0;  ///< Cameras draw from the lowest depth to the highest.
  LayerMask cullingMask = LayerMask::All();
  /// Painted first. Without one, the camera draws over the picture of those before it.
  std::optional<Color> background;

 private:
  float PixelsPerUnit() const;

  std::optional<float> orthographicSize;
};

}  // namespace rq
