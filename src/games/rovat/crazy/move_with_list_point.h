#pragma once

#include <vector>

#include "base/enum_names.h"
#include "engine/scene/component.h"

namespace rq {
class Camera;
}

namespace rq::RovatCrazy {

/// Walks its object from one point of a list to another. The points are read every frame, so they may move.
class MoveWithListPoint final : public Component {
 public:
  /// Whether the points are objects of the world or of the UI.
  enum class PointSpace { WorldSpace, ScreenSpace };
  BOOST_DESCRIBE_NESTED_ENUM(PointSpace, WorldSpace, ScreenSpace)
  /// `Random` never takes the same point twice running, unless there is no other.
  enum class MoveType { Sequence, Random };
  BOOST_DESCRIBE_NESTED_ENUM(MoveType, Sequence, Random)

  static Ref<Camera> CameraForScreenSpace();
  static Ref<Camera> CameraForWorldSpace();

  void Describe(Fields& fields) override;

  void StartMove() { isMoving = true; }
  void StopMove() { isMoving = false; }
  /// Jumps to the first point and makes that the target.
  void ResetMove();
  /// The target keeps its place in the list if the new one is long enough.
  void SetListPoint(std::vector<Ref<GameObject>> points);

  bool IsReachTargetPoint() const;
  void GenerateNewTargetPoint();
  /// One frame's step.
  void MoveToTargetPoint();
  /// Throws `OutOfRangeError` when there are no points.
  Vec3 GetTargetWorldPos() const;
  Vec3 TransformPointToWorldPos(const GameObject& point) const;

  float moveSpeed = 3;  ///< World units per second.

 private:
  void Update() override;

  std::vector<Ref<GameObject>> listPoint;
  PointSpace pointSpace = PointSpace::WorldSpace;
  MoveType moveType = MoveType::Sequence;
  float thresholdReachPointDistance = 0.3F;
  bool isMoving = false;
  int targetPointIndex = 0;
};

}  // namespace rq::RovatCrazy
