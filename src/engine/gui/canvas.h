#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/gui/canvas_element.h"
#include "engine/render/drawable.h"

namespace rq {

/// How a root canvas is shown.
/// - `Overlay`: over all that cameras draw. Its world coordinates are `Screen` pixels.
/// - `Camera`: filling its camera's view, sorted among that camera's sprites. An overlay while it has no camera.
/// - `World`: wherever its own transform and `RectTransform` put it, for every camera that sees its layer.
BOOST_DEFINE_ENUM_CLASS(RenderMode, Overlay, Camera, World)

/// Draws the elements below it in the order of the tree. A root canvas that fills the screen is scaled so that it
/// always shows at least the design size, 720 x 1280.
///
///     Canvas: {mode: Camera, camera: Main Camera, sortingLayer: Background, sortingOrder: -5}
///
/// A canvas below another is just a part of that one, unless `overrideSorting` gives it its own place in the order.
class Canvas final : public Drawable {
 public:
  /// The nearest canvas on or above the object.
  static Ref<Canvas> Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }
  /// Every canvas in the scene, active or not, oldest first. Some may have been destroyed.
  static const std::vector<Ref<Canvas>>& All();
  /// The engine's own step: fits the root canvases to the screen and their cameras.
  static void FitAll();

  Canvas() { sortingLayer = SortingLayer::UI; }
  void Describe(Fields& fields) override;

  /// The topmost canvas above it, or itself. The mode, the camera and the scale are always the root's.
  Canvas& Root() const;
  bool IsRoot() const { return &Root() == this; }
  /// Whether it has its own place in the drawing order.
  bool IsSortedAlone() const { return overrideSorting || IsRoot(); }

  RenderMode Mode() const { return Root().mode; }
  Ref<Camera> WorldCamera() const { return Root().camera; }
  void SetWorldCamera(Ref<Camera> value);
  /// The camera between its world and the screen: none for an overlay, the main one for a world canvas without its own.
  Ref<Camera> RenderCamera() const;
  /// `Screen` pixels per canvas unit; 1 for a world canvas.
  float ScaleFactor() const;

  /// Appends the objects that stop the pointer at that pixel, the topmost first.
  void Raycast(Vec2 pixel, std::vector<Ref<GameObject>>& hits);

  void Draw(DrawList& list) override;
  bool IsSeenBy(const Camera& viewer) const override;
  bool IsOverlay() const override;

 private:
  /// An enabled element, in the order of drawing.
  struct Entry {
    CanvasElement* element;
    int previous;  ///< The entry whose state it starts from, or -1.
    bool isOwn;    ///< False for those above a nested canvas, which only pass their state down.
    CanvasState state;
  };

  void OnLoaded() override;
  void OnParentChanged(bool stayedInWorld) override;

  void Fit();
  /// Brings `entries` and their states up to date.
  void Refresh();
  int CollectElements(const GameObject& object, int previous, bool isOwn);
  int CollectAbove(const GameObject& object);
  void CollectTree(const GameObject& object, int previous);

  RenderMode mode = RenderMode::Overlay;
  Ref<Camera> camera;
  bool overrideSorting = false;

  bool fillsScreen = false;
  std::vector<Entry> entries;
  std::optional<std::uint32_t> entriesVersion;
  mutable Canvas* root = nullptr;
  mutable std::optional<std::uint32_t> rootVersion;
};

}  // namespace rq
