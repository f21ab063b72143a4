/*
 * Turns clip data into keyframe tracks and samples them into poses. ReadAll builds the clips in
 * written order, and each clip reads its entries into tracks for one target and one channel, with
 * names turned into the owner's numbers. TimeAfter maps played time to a place in the clip, and
 * Sample writes the tracks' values at that place into the poses.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "base/chars.h"

namespace rq {
namespace {

using Channel = AnimationClip::Channel;

std::vector<Channel> ChannelsNamed(std::string_view name, const Data& where) {
  if (name == "x") return {Channel::X};
  if (name == "y") return {Channel::Y};
  if (name == "rotation") return {Channel::Rotation};
  if (name == "scale") return {Channel::ScaleX, Channel::ScaleY};
  if (name == "scaleX") return {Channel::ScaleX};
  if (name == "scaleY") return {Channel::ScaleY};
  if (name == "alpha") return {Channel::Alpha};
  if (name == "picture") return {Channel::Picture};
  where.Fail("a clip has no channel '" + std::string(name) + "'");
}

float TimeOf(const Data& key) {
  const std::string& text = key.Key();
  const char* last = text.data() + text.size();
  float time = 0;
  const auto [end, error] = FromChars(text.data(), last, time);
  // The whole key must be a number: "0.5s" gives 0.5 but stops before the end. Infinity and NaN
  // would break the order of the keys and their slopes.
  if (error != std::errc() || end != last || !std::isfinite(time)) key.Fail("'" + text + "' is not a time");
  return time;
}

// Divides by the time between the keys, which ReadTrack keeps above 0 by making the times rise.
float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
  return (to.value - from.value) / (to.time - from.time);
}

void JoinStraight(std::vector<Curve::Key>& keys) {
  for (size_t i = 1; i < keys.size(); ++i) keys[i - 1].outSlope = keys[i].inSlope = SlopeBetween(keys[i - 1], keys[i]);
}

// Motion comes to rest at the ends and at turning points. Elsewhere the harmonic mean keeps it from overshooting.
void JoinSmoothly(std::vector<Curve::Key>& keys) {
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    const float before = SlopeBetween(keys[i - 1], keys[i]);
    const float after = SlopeBetween(keys[i], keys[i + 1]);
    // The product is above 0 when both slopes have the same sign and neither is 0, so the divisor
    // cannot be 0. Slopes 1 and 3 give 2 * 1 * 3 / 4 = 1.5, less than their average of 2.
    if (before * after > 0) keys[i].inSlope = keys[i].outSlope = 2 * before * after / (before + after);
  }
}

}  // namespace

std::vector<AnimationClip> AnimationClip::ReadAll(const Data& clips, const Names& names) {
  std::vector<AnimationClip> all;
  for (const Data& clip : clips.Entries()) all.push_back(AnimationClip(clip, all, names));
  return all;
}

const AnimationClip* AnimationClip::Find(std::span<const AnimationClip> clips, std::string_view name) {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? nullptr : &*found;
}

AnimationClip::AnimationClip(const Data& data, std::span<const AnimationClip> earlier, const Names& names)
    : name(data.Key()) {
  // Handled before the other entries wherever it stands, so the clip's own tracks replace the
  // copied ones. Length and loopFrom are not copied.
  if (const Data* like = data.Find("like")) {
    const AnimationClip* model = Find(earlier, like->Text());
    if (!model) like->Fail("no clip '" + like->Text() + "' is written above this one");
    tracks = model->tracks;
  }
  for (const Data& entry : data.Entries()) {
    if (entry.Key() == "length") {
      length = static_cast<float>(entry.Number());
    } else if (entry.Key() == "loopFrom") {
      loopFrom = static_cast<float>(entry.Number());
    } else if (entry.Key() != "like") {
      ReadTracks(entry, names);
    }
  }
  // Checked after the loop, as entries may come in any order. The negated form also refuses NaN.
  // Together the two checks keep the divisor in TimeAfter above 0.
  if (!(length > 0)) data.Fail("a clip needs a length above 0");
  if (!(loopFrom >= 0 && loopFrom < length)) data.Fail("loopFrom must lie within the clip");
}

void AnimationClip::ReadTracks(const Data& data, const Names& names) {
  const std::string& key = data.Key();
  // The last dot splits off the channel, so a target's name may itself contain dots.
  const size_t dot = key.rfind('.');
  const bool hasTargets = dot != std::string::npos;
  const std::string targets = hasTargets ? key.substr(0, dot) : "";

  for (const Channel channel : ChannelsNamed(hasTargets ? key.substr(dot + 1) : key, data)) {
    Track track = ReadTrack(data, channel, names);
    // With `<=`, an empty text still runs once and yields the empty name. "armL+armR" has 9
    // characters: the passes start at 0 and 5, and the next start, 10, ends the loop.
    for (size_t start = 0; start <= targets.size();) {
      const size_t end = std::min(targets.find('+', start), targets.size());
      track.target = names.target(targets.substr(start, end - start), data);
      // A later entry wins over an earlier or copied one: `scaleX` after `scale` replaces that
      // half alone.
      std::erase_if(tracks, [&](const Track& old) { return old.target == track.target && old.channel == channel; });
      tracks.push_back(track);
      start = end + 1;
    }
  }
}

AnimationClip::Track AnimationClip::ReadTrack(const Data& data, Channel channel, const Names& names) {
  const auto valueOf = [&](const Data& value) {
    if (channel != Channel::Picture) return static_cast<float>(value.Number());
    return static_cast<float>(value.Text() == "none" ? Pose::kNoPicture : names.picture(value.Text(), value));
  };
  if (!data.Is(Data::Kind::Map)) return {.channel = channel, .keys = Curve({{.value = valueOf(data)}})};

  std::vector<Curve::Key> keys;
  bool repeats = false;
  bool linear = false;
  for (const Data& entry : data.Entries()) {
    if (entry.Key() == "repeat") {
      repeats = entry.Bool();
    } else if (entry.Key() == "linear") {
      linear = entry.Bool();
    } else {
      const float time = TimeOf(entry);
      if (!keys.empty() && time <= keys.back().time) entry.Fail("the keys' times must rise");
      keys.push_back({time, valueOf(entry)});
    }
  }
  if (keys.empty()) data.Fail("a track needs a key");
  // ValueAt takes the time modulo the last key's time, which therefore must not be 0.
  if (repeats && keys.back().time <= 0) data.Fail("a track that repeats needs a key after 0");
  (linear ? JoinStraight : JoinSmoothly)(keys);
  return {.channel = channel, .keys = Curve(std::move(keys)), .repeats = repeats};
}

float AnimationClip::TimeAfter(double elapsed, bool loop) const {
  if (!loop || elapsed < length) return std::clamp(static_cast<float>(elapsed), 0.0F, length);
  // With length 1.2 and loopFrom 0.3, 2 seconds give 0.3 + fmod(1.7, 0.9) = 1.1.
  return static_cast<float>(loopFrom + std::fmod(elapsed - loopFrom, length - loopFrom));
}

// For a clip of length 1.2 that loops from 0.3, 2 seconds give 2 + 1.2 - 1.1 = 2.1, the end of the
// second pass.
double AnimationClip::EndOfPass(double elapsed) const { return elapsed + length - TimeAfter(elapsed, true); }

bool AnimationClip::Animates(int target, Channel channel) const {
  return std::ranges::any_of(tracks,
                             [&](const Track& track) { return track.target == target && track.channel == channel; });
}

float AnimationClip::Track::ValueAt(float time) const {
  const std::vector<Curve::Key>& all = keys.Keys();
  if (repeats) time = std::fmod(time, all.back().time);
  if (channel != Channel::Picture) return keys.Evaluate(time);
  // Pictures switch without blending: this takes the last key at or before the time. The search
  // starts at the second key, so a time before the first key still gives the first picture.
  return std::prev(std::ranges::upper_bound(all.begin() + 1, all.end(), time, {}, &Curve::Key::time))->value;
}

// Needs a pose for each target number in the tracks. Their order does not matter, as no two share
// both target and channel.
void AnimationClip::Sample(float time, std::span<Pose> poses) const {
  for (const Track& track : tracks) {
    Pose& pose = poses[track.target];
    const float value = track.ValueAt(time);
    switch (track.channel) {
      case Channel::X:
        pose.offset.x = value;
        break;
      case Channel::Y:
        pose.offset.y = value;
        break;
      case Channel::Rotation:
        pose.rotation = value;
        break;
      case Channel::ScaleX:
        pose.scale.x = value;
        break;
      case Channel::ScaleY:
        pose.scale.y = value;
        break;
      case Channel::Alpha:
        pose.alpha = value;
        break;
      case Channel::Picture:
        pose.picture = static_cast<int>(value);
        break;
    }
  }
}

}  // namespace rq
