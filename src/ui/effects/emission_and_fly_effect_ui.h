#pragma once

#include <cstdint>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "ui/extensions/animation_curve_extension.h"

namespace rq {
class Camera;
class RectTransform;
class Text;
}  // namespace rq

namespace rq::Norvo::AudioSystem {
class AudioAsset;
}

namespace rq::Norvo::UI {

/// Shows a reward arriving: cells burst out of a point, then fly one after another to a destination, on scaled time.
/// The total is split over them, and the last carries the remainder. Plays may overlap, and go on while this object is
/// inactive. When its cells are destroyed on their way, a play ends without their values and still calls `onFinished`.
class EmissionAndFlyEffectUI : public Component {
 public:
  using CellCallback = Callback<void(std::int64_t value)>;

  void Describe(Fields& fields) override;

  /// Between two world points, each as its camera sees it; no camera means an overlay. With nothing to show, it calls
  /// `onFinished` at once.
  void Play(Ref<Camera> emissionCamera, Vec3 emissionWorldPoint, Ref<Camera> destCamera, Vec3 destFlyWorldPoint,
            std::int64_t totalCellValue, int maxCell, CellCallback onCellFinished = {}, Action onFinished = {});

  /// Between two objects on canvases.
  void Play(Ref<GameObject> emissionPoint, Ref<GameObject> destFlyPoint, std::int64_t totalCellValue, int maxCell,
            CellCallback onCellFinished = {}, Action onFinished = {});
  void Play(Ref<GameObject> emissionPoint, Ref<GameObject> destFlyPoint, std::int64_t totalCellValue,
            CellCallback onCellFinished = {}, Action onFinished = {});

  /// From a point of the game's world to an object on a canvas.
  void Play(Ref<Camera> emissionCamera, Vec3 emissionWorldPoint, Ref<GameObject> destFlyPoint,
            std::int64_t totalCellValue, int maxCell, CellCallback onCellFinished = {}, Action onFinished = {});
  void Play(Ref<Camera> emissionCamera, Vec3 emissionWorldPoint, Ref<GameObject> destFlyPoint,
            std::int64_t totalCellValue, CellCallback onCellFinished = {}, Action onFinished = {});

  /// Between two objects, counting a text up from `fromValue` as the cells land.
  void Play(Ref<GameObject> emissionPoint, Ref<GameObject> destFlyPoint, std::int64_t totalCellValue,
            Ref<Text> textValue, std::int64_t fromValue, CellCallback onCellFinished = {}, Action onFinished = {});

  /// The camera of the canvas that the object is on; none for an overlay.
  static Ref<Camera> GetCanvasCamera(const GameObject& object);
  /// Where in the container's own space the point shows.
  Vec3 ConvertWorldPointToLocalPointInCellContainer(Ref<Camera> camera, Vec3 worldPoint) const;

 protected:
  /// A new cell, with no parent.
  virtual Ref<GameObject> CreateCell();

 private:
  void OnLoaded() override;

  Tween TweenCell(Ref<GameObject> cell, Vec3 destination, float pause) const;
  void PlayLandingSound();

  Ref<RectTransform> cellContainer;  ///< By default its own rectangle.
  Ref<GameObject> cellTemplate;
  int defaultMaxCell = 15;
  float minEmissionRadius = 50;
  float maxEmissionRadius = 200;
  float emissionDuration = 0.5F;
  Curve emissionEase = Extension::AnimationCurveExtension::OutSine(0, 0, 1, 1);
  Ref<AudioSystem::AudioAsset> emissionSfx;
  float delayFlyFromEmission = 0;
  float totalDelayFlyBetweenCell = 0.2F;  ///< From the first departure to the last.
  float flyDuration = 0.5F;
  Curve flyEase = Extension::AnimationCurveExtension::InSine(0, 0, 1, 1);
  Ref<AudioSystem::AudioAsset> cellFlyFinishedSfx;
  float cellFlyFinishedSfxRestTime = 0.075F;  ///< The least real time between two landing sounds.

  double lastTimePlayCellFlyFinishedSfx = -999;
};

}  // namespace rq::Norvo::UI
