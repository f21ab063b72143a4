#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/animation/posed_object.h"
#include "engine/scene/component.h"

namespace rq {

/// An animation controller: it poses its object and those below it with clips, each of which is a state.
///
///     Animator:
///       clips:                                     # See `AnimationClip`; targets are paths below this object.
///         Open: {length: 0.3, alpha: {0: 0, 0.2: 1}, Content.scale: {0: 0.5, 0.3: 1}}
///       states: {Idle: {loop: true}, Fill: {time: progress}}      # A float parameter may be a state's time.
///       transitions: [{from: Open, to: Idle}, {trigger: hit, to: Shake, seconds: 0.1}]
///       layers: [{state: Open}, {state: Glow, weight: 0.5}]       # Each starts in its state; later ones lie on top.
///
/// A transition without a trigger fires when its clip has played; one without `from` leaves any state of its `layer`.
/// An unknown state or parameter throws `ArgumentError`, an unknown layer `OutOfRangeError`.
class Animator final : public Component {
 public:
  void Describe(Fields& fields) override;
  void AfterRead() override;
  int ExecutionOrder() const override { return kAnimationOrder; }

  /// Jumps to a state at a normalised time, where 1 is its clip's end. It shows with the next `Advance`.
  void Play(std::string_view state, float normalizedTime = 0, int layer = 0);

  /// Moves on by `seconds` times the speed and poses the objects. It does this itself in each frame while enabled.
  void Advance(float seconds);

  /// The state that a layer is in or is fading into; empty when there is none.
  std::string_view State(int layer = 0) const;
  /// Counts on past 1, whether the state loops or not.
  float NormalizedTime(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;

  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  float GetFloat(std::string_view parameter) const;
  void SetFloat(std::string_view parameter, float value);

  /// A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);
  /// The names of all that its transitions use.
  std::vector<std::string> Triggers() const;

  float speed = 1;
  bool ignoreTimeScale = false;

 private:
  struct StateOptions {
    void Describe(Fields& fields);

    bool loop = false;
    std::string time;
  };

  struct Transition {
    void Describe(Fields& fields);

    std::string from;
    std::string to;
    std::string trigger;
    float seconds = 0;
    int layer = 0;
  };

  struct StateLayer {
    void Describe(Fields& fields);

    std::string firstState;
    float weight = 1;
    ClipPlayer player;
    std::vector<Pose> poses;  ///< As last sampled, before the weight.
  };

  void Awake() override;
  void LateUpdate() override;

  void ReadClips();
  const AnimationClip& ClipOf(std::string_view state) const;
  const StateOptions& OptionsOf(std::string_view state) const;
  size_t CheckedLayer(int layer) const;
  void FollowTransition(int layer);
  void BindTargets();
  void Show();

  Data clipData;
  std::map<std::string, StateOptions, std::less<>> states;
  std::vector<Transition> transitions;
  std::vector<StateLayer> layers{1};

  std::vector<AnimationClip> clips;
  std::vector<std::string> targetPaths;
  std::vector<Ref<Sprite>> pictures;
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, bool, std::less<>> triggers;
  std::vector<PosedObject> targets;
  std::vector<Pose> poses;
};

}  // namespace rq
