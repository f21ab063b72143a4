/*
 * Registers the effect components by name with the engine's type registry. Each name is a string
 * of its own, without the namespace, so renaming a class in C++ does not change the name it is
 * registered under.
 */
#include "ui/effects/install.h"

#include "engine/assets/types.h"
#include "ui/effects/emission_and_fly_effect_ui.h"
#include "ui/effects/jump_scare.h"
#include "ui/effects/laser_material_offset.h"
#include "ui/effects/line_renderer_ui.h"
#include "ui/effects/particle_collision.h"
#include "ui/effects/ui_particle_system.h"

namespace rq {

void InstallEffects() {
  Types::Register<Norvo::UI::EmissionAndFlyEffectUI>("EmissionAndFlyEffectUI");
  Types::Register<Norvo::UI::LineRendererUI>("LineRendererUI");
  Types::Register<Norvo::UI::UIParticleSystem>("UIParticleSystem");
  Types::Register<ParticleCollision>("ParticleCollision");
  Types::Register<LaserMaterialOffset>("LaserMaterialOffset");
  Types::Register<JumpScare>("JumpScare");
}

}  // namespace rq
