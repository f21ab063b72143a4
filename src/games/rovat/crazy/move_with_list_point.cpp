/*
 * Walks an object along a list of points at constant speed. While it is moving, each frame checks
 * whether the target is reached, picks another if so, and takes one step. The target is kept as an
 * index, and its position is worked out anew at every use, in world or UI space.
 */
#include "games/rovat/crazy/move_with_list_point.h"

#include "base/errors.h"
#include "base/random.h"
#include "games/rovat/common/screen_point.h"
#include "ui/screen/gui_camera.h"

namespace rq::RovatCrazy {

Ref<Camera> MoveWithListPoint::CameraForScreenSpace() { return Norvo::UI::GUICamera::Instance()->GetCamera(); }

Ref<Camera> MoveWithListPoint::CameraForWorldSpace() { return Camera::Main(); }

void MoveWithListPoint::Describe(Fields& fields) {
  fields("listPoint", listPoint);
  fields("pointSpace", pointSpace);
  fields("moveType", moveType);
  fields("moveSpeed", moveSpeed);
  fields("thresholdReachPointDistance", thresholdReachPointDistance);
  fields("isMoving", isMoving);
}

void MoveWithListPoint::Update() {
  // An empty list has to stop here, because asking for the target's position would throw.
  if (!isMoving || listPoint.empty()) return;
  if (IsReachTargetPoint()) GenerateNewTargetPoint();
  MoveToTargetPoint();
}

void MoveWithListPoint::ResetMove() {
  targetPointIndex = 0;
  GetTransform().SetPosition(GetTargetWorldPos());
}

void MoveWithListPoint::SetListPoint(std::vector<Ref<GameObject>> points) {
  listPoint = std::move(points);
  // Keeps the index inside the new list: target 4 becomes 0 in a list of three, while target 2
  // stays.
  if (targetPointIndex >= std::ssize(listPoint)) targetPointIndex = 0;
}

bool MoveWithListPoint::IsReachTargetPoint() const {
  // The margin keeps a step from jumping past the point unnoticed. At the default speed of 3 and
  // 60 frames per second a step is 0.05, well under the default margin of 0.3.
  return glm::distance(GetTransform().Position(), GetTargetWorldPos()) <= thresholdReachPointDistance;
}

void MoveWithListPoint::GenerateNewTargetPoint() {
  const int count = static_cast<int>(listPoint.size());
  // With a single point there is nowhere else to go, and the random range below would be empty.
  if (count < 2) return;
  switch (moveType) {
    case MoveType::Sequence:
      targetPointIndex = (targetPointIndex + 1) % count;
      return;
    case MoveType::Random:
      // The offset runs from 1 to count - 1, so it can never lead back to the same point. With
      // four points and target 2 it gives 3, 0 or 1.
      targetPointIndex = (targetPointIndex + Random::Range(1, count)) % count;
      return;
  }
  Log::Error("Not code for moveType: {}", EnumName(moveType));
}

void MoveWithListPoint::MoveToTargetPoint() {
  const Vec3 position = GetTransform().Position();
  GetTransform().SetPosition(position + Normalized(GetTargetWorldPos() - position) * (moveSpeed * Time::Delta()));
}

Vec3 MoveWithListPoint::GetTargetWorldPos() const {
  if (listPoint.empty()) throw OutOfRangeError("The path has no points");
  return TransformPointToWorldPos(*listPoint[targetPointIndex]);
}

Vec3 MoveWithListPoint::TransformPointToWorldPos(const GameObject& point) const {
  switch (pointSpace) {
    case PointSpace::WorldSpace:
      return point.transform.Position();
    case PointSpace::ScreenSpace:
      return Rovat::WorldPointUnder(point);
  }
  Log::Error("Not code for point space: {}", EnumName(pointSpace));
  return Vec3(0);
}

}  // namespace rq::RovatCrazy
