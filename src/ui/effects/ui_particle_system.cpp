/*
 * Advances a `ParticleSystem` by hand and draws its particles into the canvas. `Awake` marks the
 * system as driven and caps its particles; then one of the two update passes simulates it each
 * frame, and `Draw` shows the state that leaves. The steps use unscaled time, so the effect keeps
 * moving while game time is slowed or stopped.
 */
#include "ui/effects/ui_particle_system.h"

#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "ui/extensions/component_extension.h"

namespace rq::Norvo::UI {

void UIParticleSystem::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("fixedTime", fixedTime);
  fields("use3dRotation", use3dRotation);
  fields.Method("StartParticleEmission", [this] { StartParticleEmission(); });
  fields.Method("StopParticleEmission", [this] { StopParticleEmission(); });
}

void UIParticleSystem::StartParticleEmission() { System().Play(); }
void UIParticleSystem::StopParticleEmission() { System().Stop(); }

void UIParticleSystem::SetPsRendererMaterialAsUIPsRendererMaterial() {
  if (const auto system = GetComponent<ParticleSystem>()) system->material = material;
}

void UIParticleSystem::SetPsRendererMaterialAsUIPsRendererMaterialIncludeChild() {
  SetPsRendererMaterialAsUIPsRendererMaterial();
  for (const auto child : ComponentExtension::GetComponentsInChildrenFirstLayer<UIParticleSystem>(*this)) {
    child->SetPsRendererMaterialAsUIPsRendererMaterial();
  }
}

void UIParticleSystem::Awake() {
  constexpr int kMaxParticles = 14000;
  const auto system = GetComponent<ParticleSystem>();
  // `System()` dereferences its lookup without a test, so the component must not go on updating or
  // drawing without a system.
  if (!system) return SetEnabled(false);
  system->driven = true;
  // Only lowers the limit: 20000 becomes 14000, while 500 stays.
  system->maxParticles = std::min(system->maxParticles, kMaxParticles);
  // This component owns the fallback material, and `OnDestroy` releases it.
  additive = Material::Create(Shader::Additive);
}

// `fixedTime` chooses the pass, not the step: the two tests are opposites, so the system advances
// once a frame and not twice.
void UIParticleSystem::Update() {
  if (!fixedTime) System().Simulate(Time::UnscaledDelta());
}

void UIParticleSystem::LateUpdate() {
  if (fixedTime) System().Simulate(Time::UnscaledDelta());
}

void UIParticleSystem::OnDestroy() { Destroy(additive); }

void UIParticleSystem::Draw(DrawList& list, const Paint& paint, const Mat4& /*toWorld*/) {
  ParticleSystem& system = System();
  system.DrawParticles(list, {paint.color, (system.material ? system.material : additive).Get()}, use3dRotation);
}

ParticleSystem& UIParticleSystem::System() const { return *GetComponent<ParticleSystem>(); }

}  // namespace rq::Norvo::UI
