/*
 * Emits particles, moves them and draws them as one mesh. Unless the system is driven, `Update`
 * calls `Simulate`, which ages the particles in flight, emits the burst and the steady flow, and
 * may destroy the object at the end. `Play` and `Stop` only set the state of the run that
 * `Simulate` acts on. `DrawParticles` changes no particle; it works out size, opacity and frame
 * from each one's age.
 */
#include "engine/render/particle_system.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace rq {
namespace {

std::uint32_t systemsStarted = 0;

}  // namespace

void ParticleSystem::Sheet::Describe(Fields& fields) {
  fields("columns", columns);
  fields("rows", rows);
  fields("row", row);
  fields("cycles", cycles);
  fields("frameOverTime", frameOverTime);
}

Rect ParticleSystem::Sheet::FrameAt(float life) const {
  const glm::ivec2 tiles = glm::max(glm::ivec2(columns, rows), 1);
  const int frames = row ? tiles.x : tiles.x * tiles.y;
  // With 4 columns, 2 rows and a linear curve, a life of 0.7 gives 0.7 * 8 = 5.6, so frame 5:
  // column 1 of the second row. The clamp catches a curve that reaches 1, which would give frame
  // 8.
  const int frame =
      std::clamp(static_cast<int>(frameOverTime.Evaluate(glm::fract(life * cycles)) * frames), 0, frames - 1);
  // Frames count from the top but the result counts from the bottom, so the row is flipped.
  const Vec2 cell(frame % tiles.x, tiles.y - 1 - row.value_or(frame / tiles.x));
  return {cell / Vec2(tiles), (cell + 1.0F) / Vec2(tiles)};
}

void ParticleSystem::Describe(Fields& fields) {
  Drawable::Describe(fields);
  fields("sprite", sprite);
  fields("material", material);
  fields("sheet", sheet);
  fields("playOnEnable", playOnEnable);
  fields("loop", loop);
  fields("destroyWhenDone", destroyWhenDone);
  fields("worldSpace", worldSpace);
  fields("duration", duration);
  fields("rate", rate);
  fields("burst", burst);
  fields("maxParticles", maxParticles);
  fields("area", area);
  fields("direction", direction);
  fields("spread", spread);
  fields("lifetime", lifetime);
  fields("speed", speed);
  fields("size", size);
  fields("angle", angle);
  fields("spin", spin);
  fields("tumble", tumble);
  fields("colors", colors);
  fields("gravity", gravity);
  fields("drag", drag);
  fields("sizeOverLife", sizeOverLife);
  fields("alphaOverLife", alphaOverLife);
  fields.Method("Play", [this] { Play(); });
  fields.Method("Stop", [this] { Stop(); });
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  // Each start gets its own seed, so systems enabled together do not move alike. The factor
  // spreads the seeds, as neighbouring ones give this linear generator similar first numbers.
  random.seed(++systemsStarted * 0x9e3779b1U);
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  Stop();
  // `Stop` leaves the particles in flight, so they are removed here.
  particles.clear();
}

void ParticleSystem::Update() {
  if (!driven) Simulate(Time::Delta());
}

void ParticleSystem::Play() {
  if (emitting) return;
  emitting = true;
  burstDue = true;
  elapsed = 0;
  owed = 0;
}

void ParticleSystem::Simulate(float seconds) {
  if (!IsAlive()) return;
  // Moving comes before emitting, so new particles are first drawn where they start.
  Advance(seconds);
  // The burst waits for this moment because whoever calls `Play`, or makes the object, often places it afterwards.
  if (std::exchange(burstDue, false)) Emit(burst);
  if (emitting) {
    // At a rate of 25 and steps of 0.1 seconds, 2.5 are owed: two come out and 0.5 waits, so the
    // next step emits three. A run that does not loop counts only the time it has left.
    owed += rate * (loop ? seconds : std::min(seconds, duration - elapsed));
    Emit(static_cast<int>(owed));
    owed = glm::fract(owed);
    elapsed += seconds;
    if (elapsed >= duration) {
      // A looping run goes straight on, with a new burst due at the next call and the surplus time
      // carried over. Otherwise both flags go down.
      emitting = burstDue = loop;
      elapsed -= duration;
    }
  }
  if (destroyWhenDone && !IsAlive()) Destroy(Object());
}

void ParticleSystem::Advance(float seconds) {
  const Vec2 pull = gravity * UnitScale() * seconds;
  // Exponential decay makes the loss from drag independent of the frame rate: two steps of 0.05
  // seconds keep as much speed as one of 0.1.
  const float speedKept = std::exp(-drag * seconds);
  for (Particle& particle : particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + pull) * speedKept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(int count) {
  const Mat4 toSpace = worldSpace ? GetTransform().Matrix() : Mat4(1);
  // Particles beyond the limit are dropped, not put off until there is room.
  for (; count > 0 && std::ssize(particles) < maxParticles; --count) {
    const Vec2 start = area * Vec2{Pick({-0.5F, 0.5F}), Pick({-0.5F, 0.5F})};
    const Vec2 heading = DirectionOf(direction + spread * Pick({-0.5F, 0.5F}));
    // The fourth component is 1 for the position, which takes on the object's place, and 0 for the
    // velocity, which only turns and scales. The picks run in the order written, so moving a field
    // changes what a given seed produces.
    particles.push_back({.position = toSpace * Vec4(start, 0, 1),
                         .velocity = toSpace * Vec4(heading * Pick(speed), 0, 0),
                         .size = Pick(size) * UnitScale(),
                         .angle = Pick(angle),
                         .spin = Pick(spin),
                         .tumble = Pick(tumble),
                         .age = 0,
                         .lifetime = Pick(lifetime),
                         .color = colors.empty() ? Color() : colors[random() % colors.size()]});
  }
}

float ParticleSystem::Pick(Vec2 range) {
  return Lerp(range[0], range[1], static_cast<float>(random()) / static_cast<float>(random.max()));
}

// Only the x scale counts. A mirrored object has a negative one, which must not make sizes
// negative.
float ParticleSystem::UnitScale() const { return worldSpace ? std::abs(GetTransform().WorldScale().x) : 1; }

void ParticleSystem::Draw(DrawList& list) {
  if (!driven) DrawParticles(list, {.material = material.Get()});
}

void ParticleSystem::DrawParticles(DrawList& list, const Paint& paint, bool tumbling) {
  if (particles.empty()) return;
  const Sprite* picture = sprite || !paint.material ? sprite.Get() : paint.material->mainTexture.Get();
  const Vec2 frameSize = picture ? picture->Size() * sheet.FrameAt(0).Size() : Vec2(1);
  mesh.clear();
  for (const Particle& particle : particles) {
    // A lifetime of zero counts as fully aged, which avoids dividing by it.
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    const Vec2 right = DirectionOf(particle.angle) * (particle.size * sizeOverLife.Evaluate(life) / 2);
    // The cosine of the tumble squashes the height: at 60 degrees half is left, and past 90 the
    // picture is upside down.
    const float facing = tumbling ? DirectionOf(particle.tumble * particle.age).x : 1;
    // `right` turned by a quarter and fitted to the frame's shape; a frame twice as wide as high
    // gets half the length.
    const Vec2 up = Vec2(-right.y, right.x) * (facing * frameSize.y / frameSize.x);
    const Rect frame = sheet.FrameAt(life);
    const Color color = particle.color.WithAlpha(particle.color.a * Clamp01(alphaOverLife.Evaluate(life)));
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
      mesh.push_back(
          {particle.position + right * (2 * corner.x - 1) + up * (2 * corner.y - 1), frame.At(corner), color});
    }
  }
  // Particles in world space were placed there by `Emit`, so the object's matrix must not apply
  // again.
  list.SetTransform(worldSpace ? Mat4(1) : GetTransform().Matrix());
  list.DrawMesh(picture, mesh, paint);
}

}  // namespace rq
