#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/assets/asset.h"

namespace rq {

class Sprite;

/// A cut-out figure: a tree of parts, the clips that move them, and its skins. Lengths are design pixels, y up.
///
///     type: PuppetRig
///     pictures: puppets/owl          # "wing" is then puppets/owl/wing.svg; "/a/b" is a/b.svg.
///     preload: [puppets/owl]         # Folders that a scene load reads ahead, off the main thread.
///     parts:                         # Back to front. A picture's pivot lies on its part's joint.
///       wing: {parent: body, picture: wing, at: [-90, 160], rotation: 10, scale: 1, alpha: 1, flip: true}
///       body: {picture: body}
///     skins:                         # Each shows some pictures in the place of others.
///       snowy: {body: snowy/body}
///     clips: ...                     # See `AnimationClip`.
///
/// `flip` mirrors a part together with its movements, so that one track serves a left and a right limb.
class PuppetRig final : public Asset {
 public:
  struct Part {
    static constexpr int kNoParent = -1;

    /// From the part's space to its parent's.
    Mat4 Matrix(const Pose& pose) const;

    std::string name;
    int parent = kNoParent;
    Vec2 at{0};
    float rotation = 0;
    Vec2 scale{1};
    bool flip = false;
  };

  /// A sprite for each picture number.
  using Skin = std::vector<Ref<Sprite>>;

  void Describe(Fields& fields) override;

  /// Back to front.
  const std::vector<Part>& Parts() const { return parts; }
  /// The parts' numbers, each after its parent's.
  const std::vector<int>& ParentsFirst() const { return parentsFirst; }
  /// One for each part.
  const std::vector<Pose>& RestPoses() const { return restPoses; }
  const std::vector<AnimationClip>& Clips() const { return clips; }

  /// These throw `ArgumentError` for a name that it lacks. The empty skin name gives the pictures as they are.
  const AnimationClip& ClipNamed(std::string_view name) const;
  const Skin& SkinNamed(std::string_view name) const;

 private:
  void OnLoaded() override;

  void ReadParts();
  void OrderParts();
  void ReadSkins();
  int PartNumber(const std::string& name, const Data& where) const;
  /// Loads the picture when it is first named.
  int PictureNumber(const std::string& name, const Data& where);
  Ref<Sprite> LoadPicture(const std::string& name, const Data& where) const;

  std::string folder;
  Data preload;
  Data partData;
  Data skinData;
  Data clipData;

  std::vector<Part> parts;
  std::vector<int> parentsFirst;
  std::vector<Pose> restPoses;
  std::vector<AnimationClip> clips;
  std::map<std::string, int> pictureNumbers;
  Skin plainSkin;
  std::map<std::string, Skin, std::less<>> skins;
};

}  // namespace rq
