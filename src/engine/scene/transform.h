#pragma once

#include "engine/math/vector.h"
#include "engine/scene/slabs.h"

namespace rq {

class GameObject;

/// Where an object is: relative to its parent ("local") and in the world. Angles are degrees, anticlockwise; Euler
/// angles turn about z, then x, then y. The world matrix is worked out only when it is asked for after a change.
class Transform : public InSlabs {
 public:
  explicit Transform(GameObject& object) : object(object) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  const Vec3& LocalPosition() const { return localPosition; }
  const Vec3& LocalScale() const { return localScale; }
  float LocalAngle() const { return localEuler.z; }
  Quat LocalRotation() const;

  void SetLocalPosition(Vec3 position) { Change(localPosition, position); }
  void SetLocalEuler(Vec3 angles) { Change(localEuler, angles); }
  void SetLocalScale(Vec3 scale) { Change(localScale, scale); }
  void SetLocalAngle(float degrees) { Change(localEuler.z, degrees); }
  void SetLocalRotation(Quat rotation);

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const;
  /// The world angle about z, from -180 to 180.
  float Angle() const;
  /// The product of its own and its ancestors' scales.
  Vec3 WorldScale() const;

  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetAngle(float degrees) { SetRotation(RotationZ(degrees)); }

  /// The two-dimensional setters keep z.
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, localPosition.z)); }
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }

  /// Its own axes in the world, at length 1.
  Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
  Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }

  Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
  /// An axis that is scaled to nothing maps to 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

  /// From its own space to the world.
  const Mat4& Matrix() const {
    if (stale) Refresh();
    return matrix;
  }

 private:
  friend class GameObject;

  template <class T>
  void Change(T& member, const T& value) {
    member = value;
    if (!stale) Invalidate();
  }

  /// Keeps the rule that everything below a stale transform is stale.
  void Invalidate();
  void Refresh() const;

  // What a pass that moves things reads comes first, in its first cache line; the matrix fills the second.
  Vec3 localPosition{0};
  Vec3 localEuler{0};
  mutable bool stale = true;
  Vec3 localScale{1};
  GameObject& object;
  const Transform* parent = nullptr;
  mutable Mat4 matrix{1};
};

}  // namespace rq
