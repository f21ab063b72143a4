/*
 * Plays clips as states on layers and writes the blended result to scene objects. AfterRead turns
 * the data into clips, registers the parameters and starts the layers. LateUpdate calls Advance,
 * which moves the layers' players on, follows at most one transition per layer and ends in Show. A
 * target's number in a clip is its index in targetPaths, targets and the poses, and a picture's
 * number its index in pictures, so these lists must keep their order.
 */
#include "engine/animation/animator.h"

#include "base/errors.h"
#include "base/log.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"

namespace rq {
namespace {

// Gives an item its index in the list. A new item goes to the end, so numbers handed out earlier
// stay valid.
template <class T>
int NumberIn(std::vector<T>& list, const T& item) {
  const auto number = std::ranges::find(list, item) - list.begin();
  if (number == std::ssize(list)) list.push_back(item);
  return static_cast<int>(number);
}

// Looks up without inserting, so a misspelled name throws instead of making a new entry.
auto& Parameter(auto& parameters, std::string_view name) {
  const auto found = parameters.find(name);
  if (found == parameters.end()) throw ArgumentError(fmt::format("The animator has no parameter '{}'", name));
  return found->second;
}

}  // namespace

void Animator::StateOptions::Describe(Fields& fields) {
  fields("loop", loop);
  fields("time", time);
}

void Animator::Transition::Describe(Fields& fields) {
  fields("from", from);
  fields("to", to);
  fields("trigger", trigger);
  fields("seconds", seconds);
  fields("layer", layer);
}

void Animator::StateLayer::Describe(Fields& fields) {
  fields("state", firstState);
  fields("weight", weight);
}

void Animator::Describe(Fields& fields) {
  fields("clips", clipData);
  fields("states", states);
  fields("transitions", transitions);
  fields("layers", layers);
  fields("speed", speed);
  fields("ignoreTimeScale", ignoreTimeScale);
}

void Animator::AfterRead() {
  // Comes first, because ClipOf searches the clips read here.
  ReadClips();
  floats.clear();
  triggers.clear();
  for (const auto& [state, options] : states) {
    // Called for its exception: a state without a clip is reported on reading, not in the middle
    // of play.
    ClipOf(state);
    if (!options.time.empty()) floats[options.time] = 0;
  }
  for (const Transition& transition : transitions) {
    CheckedLayer(transition.layer);
    ClipOf(transition.to);
    if (!transition.from.empty()) ClipOf(transition.from);
    if (!transition.trigger.empty()) triggers[transition.trigger] = false;
  }
  for (int i = 0; i < std::ssize(layers); ++i) {
    // Starts afresh, since ReadClips has replaced the clips that the player may have been playing.
    layers[i].player = {};
    if (!layers[i].firstState.empty()) Play(layers[i].firstState, 0, i);
  }
}

void Animator::ReadClips() {
  targetPaths.clear();
  pictures.clear();
  targets.clear();
  clips = AnimationClip::ReadAll(
      clipData, {.target = [&](const std::string& path, const Data&) { return NumberIn(targetPaths, path); },
                 .picture = [&](const std::string& file,
                                const Data&) { return NumberIn(pictures, Assets::Load<Sprite>(file)); }});
}

void Animator::Play(std::string_view state, float normalizedTime, int layer) {
  const AnimationClip& clip = ClipOf(state);
  ClipPlayer& player = layers[CheckedLayer(layer)].player;
  player.Play(clip, OptionsOf(state).loop);
  player.elapsed = static_cast<double>(normalizedTime) * clip.Length();
}

void Animator::Advance(float seconds) {
  for (int i = 0; i < std::ssize(layers); ++i) {
    ClipPlayer& player = layers[i].player;
    player.Advance(seconds * speed);
    FollowTransition(i);
    // Looked up after the transition, so a state just entered gets its time at once. A parameter
    // of 0.25 puts a clip of 2 seconds at 0.5 seconds.
    const std::string& parameter = OptionsOf(State(i)).time;
    if (!parameter.empty()) player.elapsed = static_cast<double>(GetFloat(parameter)) * player.Clip()->Length();
  }
  Show();
}

std::string_view Animator::State(int layer) const {
  const AnimationClip* clip = layers[CheckedLayer(layer)].player.Clip();
  return clip ? std::string_view(clip->Name()) : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
  const ClipPlayer& player = layers[CheckedLayer(layer)].player;
  return player.Clip() ? static_cast<float>(player.elapsed / player.Clip()->Length()) : 0;
}

bool Animator::IsInTransition(int layer) const { return layers[CheckedLayer(layer)].player.IsFading(); }

float Animator::LayerWeight(int layer) const { return layers[CheckedLayer(layer)].weight; }

void Animator::SetLayerWeight(int layer, float weight) { layers[CheckedLayer(layer)].weight = weight; }

float Animator::GetFloat(std::string_view parameter) const { return Parameter(floats, parameter); }

void Animator::SetFloat(std::string_view parameter, float value) { Parameter(floats, parameter) = value; }

void Animator::SetTrigger(std::string_view trigger) { Parameter(triggers, trigger) = true; }

void Animator::ResetTrigger(std::string_view trigger) { Parameter(triggers, trigger) = false; }

std::vector<std::string> Animator::Triggers() const {
  std::vector<std::string> names;
  names.reserve(triggers.size());
  for (const auto& [name, isSet] : triggers) names.push_back(name);
  return names;
}

void Animator::Awake() { BindTargets(); }

void Animator::LateUpdate() { Advance(ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta()); }

const AnimationClip& Animator::ClipOf(std::string_view state) const {
  const AnimationClip* clip = AnimationClip::Find(clips, state);
  if (!clip) throw ArgumentError(fmt::format("The animator has no state '{}'", state));
  return *clip;
}

const Animator::StateOptions& Animator::OptionsOf(std::string_view state) const {
  // Stands in for states without an entry: no loop and no time parameter. It is static because a
  // reference to it is returned.
  static const StateOptions kPlain;
  const auto found = states.find(state);
  return found == states.end() ? kPlain : found->second;
}

size_t Animator::CheckedLayer(int layer) const {
  // Refuses negatives before the conversion to size_t, which would turn -1 into a huge index.
  if (layer < 0 || layer >= std::ssize(layers)) {
    throw OutOfRangeError(fmt::format("The animator has no layer {}", layer));
  }
  return layer;
}

void Animator::FollowTransition(int layer) {
  for (const Transition& transition : transitions) {
    // Tested before the trigger, so a transition that does not apply here leaves the trigger set.
    if (transition.layer != layer || (!transition.from.empty() && transition.from != State(layer))) continue;
    // Reading a trigger also clears it: the first fitting transition in written order uses it up,
    // and a lower layer gets it before a higher one. Looping states count past 1 too, so a
    // transition without a trigger leaves them after one pass.
    const bool isDue = transition.trigger.empty() ? NormalizedTime(layer) >= 1
                                                  : std::exchange(Parameter(triggers, transition.trigger), false);
    if (!isDue) continue;
    layers[layer].player.FadeTo(ClipOf(transition.to), OptionsOf(transition.to).loop, layers[layer].poses,
                                transition.seconds);
    return;
  }
}

void Animator::BindTargets() {
  // Starts after the targets already bound, so repeated calls add nothing. ReadClips empties the
  // list, and the next call binds it anew.
  for (int i = static_cast<int>(targets.size()); i < std::ssize(targetPaths); ++i) {
    const std::string& path = targetPaths[i];
    const Ref<GameObject> target = path.empty() ? Ref<GameObject>(Object()) : Object().Find(path);
    if (!target) Log::Error("The animator on {} finds no '{}'", Object().Path(), path);
    // Added even when nothing was found, so that later targets keep their numbers.
    targets.emplace_back(target, i, clips, pictures);
  }
}

void Animator::Show() {
  BindTargets();
  poses.clear();
  for (const PosedObject& target : targets) poses.push_back(target.Rest());
  for (StateLayer& layer : layers) {
    // The layer starts from the result of those below, so channels that its clip leaves alone keep
    // their values.
    layer.poses = poses;
    layer.player.Sample(layer.poses);
    // Skipped only after sampling, so a layer without weight still has fresh poses to hand to
    // FadeTo.
    if (layer.weight <= 0) continue;
    for (size_t i = 0; i < poses.size(); ++i) poses[i] = poses[i].Toward(layer.poses[i], layer.weight);
  }
  for (size_t i = 0; i < poses.size(); ++i) targets[i].Show(poses[i], pictures);
}

}  // namespace rq
