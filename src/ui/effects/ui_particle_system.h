#pragma once

#include "engine/gui/graphic.h"

namespace rq {
class ParticleSystem;
}

namespace rq::Norvo::UI {

/// Runs the `ParticleSystem` on its object on unscaled time, and draws it as part of the canvas: additively, unless the
/// system has a material. Without a system it disables itself.
class UIParticleSystem final : public Graphic {
 public:
  UIParticleSystem() { raycastTarget = false; }
  void Describe(Fields& fields) override;

  void StartParticleEmission();
  /// The particles in flight finish.
  void StopParticleEmission();
  void PauseParticleEmission() { StopParticleEmission(); }

  /// Gives the system this graphic's material; the second also has each direct child do so.
  void SetPsRendererMaterialAsUIPsRendererMaterial();
  void SetPsRendererMaterialAsUIPsRendererMaterialIncludeChild();

 private:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void Draw(DrawList& list, const Paint& paint, const Mat4& toWorld) override;

  ParticleSystem& System() const;

  bool fixedTime = true;  ///< Advances in the late pass.
  bool use3dRotation = false;

  Ref<Material> additive;
};

}  // namespace rq::Norvo::UI
