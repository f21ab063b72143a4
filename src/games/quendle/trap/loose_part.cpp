/*
 * Replaces a part that is switched off with particles that look like it.
 */
#include "games/quendle/trap/loose_part.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"

namespace rq::QuendleTrap {

void LoosePart::OnDisable() {
  // Still active itself means that a parent was switched off, and then nothing should fly.
  if (Object().IsActiveSelf()) return;
  const auto part = GetComponent<SpriteRenderer>();
  const Rect bounds = part->LocalBounds();
  const auto particles =
      Instantiate(flight, GetTransform().ToWorld(Vec3(bounds.Center(), 0)))->GetComponent<ParticleSystem>();
  particles->sprite = part->sprite;
  // A sprite 2 units wide at scale 0.5 gives size 1.
  particles->size = Vec2(bounds.Size().x * GetTransform().WorldScale().x);
}

}  // namespace rq::QuendleTrap
