#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

#include "engine/scene/listed.h"

namespace rq {

class Camera;
class DrawList;

/// The bands in which a camera draws, from the back to the front.
BOOST_DEFINE_ENUM_CLASS(SortingLayer, Background, Default, Foreground, UI)

/// What the `SpriteMask`s of the same sorting group, or of none, do to a drawable.
BOOST_DEFINE_ENUM_CLASS(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask)

/// A component that is drawn while it is enabled. Drawables go by sorting layer, then by sorting order, then from the
/// greatest world z to the least, and last in the order in which they were made.
///
/// A subclass that overrides `Describe`, `OnEnable` or `OnDisable` calls this class's too.
class Drawable : public Listed<Drawable> {
 public:
  Drawable();
  void Describe(Fields& fields) override;

  /// Adds its shapes. Called once for each camera that sees it, and only in frames that are drawn.
  virtual void Draw(DrawList& list) = 0;
  /// Whether that camera draws it: by default, when the object's layer is in its culling mask.
  virtual bool IsSeenBy(const Camera& camera) const;
  /// Whether it is drawn over what all cameras have drawn, in `Screen` pixels, and by no camera.
  virtual bool IsOverlay() const { return false; }

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;

 protected:
  /// For a `SortingGroup`, which draws nothing itself but orders what lies below it.
  struct AsGroup {};
  explicit Drawable(AsGroup);

 private:
  friend class DrawQueue;

  std::uint64_t serial;
  bool isGroup = false;
};

}  // namespace rq
