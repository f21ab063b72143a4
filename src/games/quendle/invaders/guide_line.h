#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rq {
struct CastHit;
class SpriteRenderer;
}  // namespace rq

namespace rq::Quendle {

/// One dot of the aiming line.
class Guide final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// A hidden dot stays taken from its pool.
  void SetShown(bool shown) const;

 private:
  Ref<SpriteRenderer> spriteRenderer;
};

/// The dotted aiming line, made of the pool's "Guide" copies. Its dots lie a fixed share of `dir` apart, so a longer
/// aiming vector spreads them out. Drawing adds to the dots that are already there.
class GuideLine final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Init() { Release(); }
  /// Gives all its dots back.
  void Release();
  /// Draws from `start` along `dir`, for as far as `target` is from `start`.
  void SetGuideShort(Vec2 target, Vec2 start, Vec2 dir);
  /// Draws from `ballPos` along `dir` up to the first wall, and on from there as a knife would bounce.
  void UpdateGuideLine(Vec2 ballPos, Vec2 dir);

 private:
  /// Draws up to the wall, and answers whether the dots were enough to get there.
  bool SetGuide(const CastHit& hit, Vec2 ballPos, Vec2 dir, Vec2 bouncePoint);
  void SetLastGuide(Vec2 bouncePoint, Vec2 bouncedDir);
  /// Places at most `limit` dots nearer to `start` than `reach`, and answers whether it came to that reach.
  bool PlaceRow(Vec2 start, Vec2 dir, float reach, int limit);
  Ref<Guide> Place(Vec2 point);

  float gap = 0.1F;
  float radius = 0.07F;  ///< Of the circle that feels for the wall.
  std::vector<Ref<Guide>> guideList;
};

}  // namespace rq::Quendle
