#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/data.h"
#include "engine/animation/pose.h"
#include "engine/math/curve.h"

namespace rq {

/// Keyframes for the poses of some targets: a puppet's parts, or the objects below an `Animator`.
///
///     Wave:
///       length: 1.2                       # Seconds.
///       like: Idle                        # Optional: starts out with the tracks of a clip written above.
///       loopFrom: 0.3                     # Optional: a loop plays what comes before this only once.
///       armL+armR.rotation: {0: 0, 0.2: 40, 0.4: 0, repeat: true}
///       mouth.picture: {0: open, 0.5: shut}
///       shadow.alpha: 0
///
/// A track is named `targets.channel`, or just `channel` for the target with the empty name. The channels are x, y,
/// rotation, scale, scaleX, scaleY, alpha and picture. It holds one value, or values by time, which are passed through
/// smoothly and without overshoot, or in straight lines with `linear: true`. With `repeat: true` it starts over at its
/// last key. The picture "none" shows nothing.
class AnimationClip {
 public:
  enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, Picture };

  /// How the owner numbers the names that clips use. Each may fail at `where`.
  struct Names {
    std::function<int(const std::string& name, const Data& where)> target;
    std::function<int(const std::string& name, const Data& where)> picture;
  };

  /// Reads a map of clips by name. Throws `DataError`.
  static std::vector<AnimationClip> ReadAll(const Data& clips, const Names& names);
  /// Null when none has that name.
  static const AnimationClip* Find(std::span<const AnimationClip> clips, std::string_view name);

  const std::string& Name() const { return name; }
  float Length() const { return length; }

  /// The place in the clip after it has played for `elapsed` seconds. Without a loop it stays at its end.
  float TimeAfter(double elapsed, bool loop) const;
  /// The played time at which the pass that is running after `elapsed` seconds of looping ends.
  double EndOfPass(double elapsed) const;

  bool Animates(int target, Channel channel) const;

  /// Writes the channels that it animates into the poses, which are indexed by target, and leaves the others alone.
  void Sample(float time, std::span<Pose> poses) const;

 private:
  struct Track {
    float ValueAt(float time) const;

    int target = 0;
    Channel channel = Channel::X;
    Curve keys;
    bool repeats = false;
  };

  AnimationClip(const Data& data, std::span<const AnimationClip> earlier, const Names& names);

  void ReadTracks(const Data& data, const Names& names);
  static Track ReadTrack(const Data& data, Channel channel, const Names& names);

  std::string name;
  float length = 0;
  float loopFrom = 0;
  std::vector<Track> tracks;
};

}  // namespace rq
