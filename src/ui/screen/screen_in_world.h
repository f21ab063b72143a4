#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rq {

class Camera;
class Collider2D;

/// The part of the world that the game's camera shows, taken to be centred on this object. One per scene; it zooms the
/// camera out when that would show less than `minHorizontalCamSize` to each side.
class ScreenInWorld final : public Component {
 public:
  static Ref<ScreenInWorld> Instance() { return instance; }

  void Describe(Fields& fields) override;

  /// Half of the visible height and width. The screen's shape counts as it was when this woke.
  float CameraSizeY() const;
  float CameraSizeX() const { return CameraSizeY() * aspect; }
  float Width() const { return 2 * CameraSizeX(); }
  float Height() const { return 2 * CameraSizeY(); }
  Vec2 BoxSizeInWorld() const { return {Width(), Height()}; }
  Rect ScreenRect() const { return Rect::Around(Center(), BoxSizeInWorld()); }

  float MinPosX() const { return ScreenRect().min.x; }
  float MaxPosX() const { return ScreenRect().max.x; }
  float MinPosY() const { return ScreenRect().min.y; }
  float MaxPosY() const { return ScreenRect().max.y; }

  Vec2 TopLeft() const { return {MinPosX(), MaxPosY()}; }
  Vec2 TopMiddle() const { return {Center().x, MaxPosY()}; }
  Vec2 TopRight() const { return {MaxPosX(), MaxPosY()}; }
  Vec2 MiddleLeft() const { return {MinPosX(), Center().y}; }
  Vec2 Center() const { return GetTransform().Position(); }
  Vec2 MiddleRight() const { return {MaxPosX(), Center().y}; }
  Vec2 BottomLeft() const { return {MinPosX(), MinPosY()}; }
  Vec2 BottomMiddle() const { return {Center().x, MinPosY()}; }
  Vec2 BottomRight() const { return {MaxPosX(), MinPosY()}; }

  /// Whether a point, a box or a circle lies wholly inside; edges count.
  bool IsInScreen(Vec2 position, Vec2 halfSize = Vec2(0)) const;
  bool IsInScreen(Vec2 position, float radius) const { return IsInScreen(position, Vec2(radius)); }

  /// The nearest position at which a point, a box of that whole size or a circle lies inside.
  Vec2 ClampPosInScreen(Vec2 position, Vec2 size = Vec2(0)) const;
  Vec2 ClampPosInScreen(Vec2 position, float radius) const { return ClampPosInScreen(position, Vec2(2 * radius)); }
  /// Moves each coordinate that is inside out to its nearer edge; from the centre, to the right or top.
  Vec2 ClampPosOutScreen(Vec2 position) const;

  float GetMaxDistanceTo4Corner(Vec2 position) const;
  std::vector<Ref<Collider2D>> OverlapInScreenAll(LayerMask layers) const;

  /// Zooms so that half the visible width is `sizeX`.
  void SetCamSizeX(float sizeX);
  /// Zooms so that a box of that size just fits.
  void SetBoxSizeInWorldEnvelopeScreen(Vec2 boxSize);

 private:
  void Awake() override;

  static inline Ref<ScreenInWorld> instance;

  Ref<Camera> camera;  ///< By default its own object's.
  float minHorizontalCamSize = 3.6F;
  float aspect = 1;
};

}  // namespace rq
