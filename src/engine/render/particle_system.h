#pragma once

#include <optional>
#include <random>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace rq {

/// Throws out small copies of a sprite and moves them, on scaled time. Lengths are in its object's own units and angles
/// in degrees. A field that holds `[least, most]` is drawn afresh for each particle; one number stands for both.
class ParticleSystem final : public Drawable {
 public:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float angle;
    float spin;
    float tumble;
    float age;
    float lifetime;
    Color color;
  };

  /// Cuts the sprite into frames that a particle runs through as it ages, row by row from the top left.
  struct Sheet {
    void Describe(Fields& fields);
    /// The part of the sprite to show at that share of a particle's life.
    Rect FrameAt(float life) const;

    int columns = 1;
    int rows = 1;
    std::optional<int> row;  ///< Plays only this one.
    float cycles = 1;
    Curve frameOverTime = Curve::Linear(0, 0, 1, 1);
  };

  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;

  /// Starts a run of `duration` seconds with a burst, unless one is under way.
  void Play();
  /// Ends the run; the particles in flight finish.
  void Stop() { emitting = burstDue = false; }
  /// Whether it is emitting or has particles in flight.
  bool IsAlive() const { return emitting || !particles.empty(); }
  std::span<const Particle> Particles() const { return particles; }

  /// Lets that many seconds pass.
  void Simulate(float seconds);
  /// Draws the particles, under a transform of its own. They tumble only with `tumbling`.
  void DrawParticles(DrawList& list, const Paint& paint, bool tumbling = true);

  Ref<Sprite> sprite;  ///< Without one, the material's main texture or else a plain square.
  Ref<Material> material;
  Sheet sheet;

  bool playOnEnable = true;
  bool loop = true;
  bool destroyWhenDone = false;  ///< Destroys its object once a run has ended and the last particle is gone.
  bool worldSpace = false;       ///< Particles stay behind when the object moves on.
  bool driven = false;           ///< Another component calls `Simulate` and `DrawParticles`; this one does neither.
  float duration = 1;
  float rate = 0;  ///< Particles per second.
  int burst = 0;   ///< Particles at the start of each run.
  int maxParticles = 1000;

  Vec2 area{0};          ///< The size of the box in which they start.
  float direction = 90;  ///< From the object's x axis.
  float spread = 360;    ///< The width of the fan around `direction`.
  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec2 size{0.2F};  ///< The width; the height follows the picture's shape.
  Vec2 angle{0};
  Vec2 spin{0};               ///< Degrees per second.
  Vec2 tumble{0};             ///< Degrees per second about its own x axis, as confetti falls.
  std::vector<Color> colors;  ///< Each particle takes one; white without any.

  Vec2 gravity{0};
  float drag = 0;  ///< The rate, per second, at which speed is lost.
  Curve sizeOverLife = Curve::Linear(0, 1, 1, 1);
  Curve alphaOverLife = Curve::Through({{0, 1}, {0.6F, 1}, {1, 0}});

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Advance(float seconds);
  void Emit(int count);
  float Pick(Vec2 range);
  /// The size of one of its own units in the space of the particles.
  float UnitScale() const;

  std::vector<Particle> particles;
  std::vector<MeshVertex> mesh;
  std::minstd_rand random;  ///< Its own, so that decoration has no say in the game's luck.
  bool emitting = false;
  bool burstDue = false;
  float elapsed = 0;
  float owed = 0;  ///< The fraction of a particle that `rate` has not yet brought forth.
};

}  // namespace rq
