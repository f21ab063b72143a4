/*
 * Reads a puppet's data into numbered parts, rest poses, clips and skins. Parts and pictures are
 * looked up by name while loading and by index from then on. A picture gets its number when a part
 * or clip first names it, and that number indexes the plain skin and every named skin alike.
 */
#include "engine/animation/puppet_rig.h"

#include "base/errors.h"
#include "engine/assets/assets.h"
#include "engine/render/sprite.h"

namespace rq {
namespace {

/// A part as it is written, before its names are looked up.
struct PartRecord {
  void Describe(Fields& fields) {
    fields("parent", parent);
    fields("picture", picture);
    fields("at", part.at);
    fields("rotation", part.rotation);
    fields("scale", part.scale);
    fields("flip", part.flip);
    // Alpha goes to the rest pose, which clips are laid over; place, angle and size stay in the
    // part and are combined with the pose in Matrix.
    fields("alpha", rest.alpha);
  }

  PuppetRig::Part part;
  Pose rest;
  std::string parent;
  std::string picture;
};

}  // namespace

// Mirroring comes after the rotation and also turns the pose's offset round, but leaves the joint
// where it is: a flipped part at (-90, 160) with an offset of (5, 0) lands at (-95, 160).
Mat4 PuppetRig::Part::Matrix(const Pose& pose) const {
  const Vec2 mirror(flip ? -1 : 1, 1);
  const Vec2 size = scale * pose.scale;
  const Vec2 right = DirectionOf(rotation + pose.rotation);
  const Vec2 up(-right.y, right.x);
  return {Vec4(mirror * right * size.x, 0, 0), Vec4(mirror * up * size.y, 0, 0), Vec4(0, 0, 1, 0),
          Vec4(at + mirror * pose.offset, 0, 1)};
}

void PuppetRig::Describe(Fields& fields) {
  fields("pictures", folder);
  fields("preload", preload);
  fields("parts", partData);
  fields("skins", skinData);
  fields("clips", clipData);
}

// Puppets keep pointers to the clips returned here, so the list must stay as it is after loading.
const AnimationClip& PuppetRig::ClipNamed(std::string_view name) const {
  const AnimationClip* clip = AnimationClip::Find(clips, name);
  if (!clip) throw ArgumentError(fmt::format("{} has no animation '{}'", Path(), name));
  return *clip;
}

const PuppetRig::Skin& PuppetRig::SkinNamed(std::string_view name) const {
  if (name.empty()) return plainSkin;
  const auto skin = skins.find(name);
  if (skin == skins.end()) throw ArgumentError(fmt::format("{} has no skin '{}'", Path(), name));
  return skin->second;
}

// The order matters: clips look up parts and may add pictures, and the skins copy the plain skin,
// which must have all its pictures by then.
void PuppetRig::OnLoaded() {
  ReadParts();
  OrderParts();
  clips = AnimationClip::ReadAll(clipData, {.target = std::bind_front(&PuppetRig::PartNumber, this),
                                            .picture = std::bind_front(&PuppetRig::PictureNumber, this)});
  ReadSkins();
}

void PuppetRig::ReadParts() {
  for (const Data& entry : partData.Entries()) {
    PartRecord record;
    Fields::Read(entry, record, Linker());
    record.part.name = entry.Key();
    // Looks the name up in the raw entries, not in the parts read so far, so a part may name a
    // parent listed below it.
    if (!record.parent.empty()) record.part.parent = PartNumber(record.parent, entry);
    if (!record.picture.empty()) record.rest.picture = PictureNumber(record.picture, entry);
    parts.push_back(record.part);
    restPoses.push_back(record.rest);
  }
}

void PuppetRig::OrderParts() {
  const auto addChildrenOf = [&](int parent) {
    for (int i = 0; i < std::ssize(parts); ++i) {
      if (parts[i].parent == parent) parentsFirst.push_back(i);
    }
  };
  addChildrenOf(Part::kNoParent);
  // The list grows while it is walked, hence the index. With wing (0) under body (1) it starts as
  // [1] and becomes [1, 0].
  for (size_t i = 0; i < parentsFirst.size(); ++i) addChildrenOf(parentsFirst[i]);
  // Parts in a cycle are never reached from a root, so they are absent from the list and it comes
  // out short.
  if (parentsFirst.size() < parts.size()) partData.Fail("a part is its own ancestor");
}

void PuppetRig::ReadSkins() {
  for (const Data& entry : skinData.Entries()) {
    // Starts from the plain pictures, so a skin needs to list just the ones that it replaces.
    Skin& skin = skins[entry.Key()] = plainSkin;
    for (const Data& swap : entry.Entries()) {
      const auto replaced = pictureNumbers.find(swap.Key());
      if (replaced == pictureNumbers.end()) swap.Fail("no part or clip shows '" + swap.Key() + "'");
      skin[replaced->second] = LoadPicture(swap.Text(), swap);
    }
  }
}

int PuppetRig::PartNumber(const std::string& name, const Data& where) const {
  const std::vector<Data>& entries = partData.Entries();
  const auto part = std::ranges::find(entries, name, &Data::Key);
  if (part == entries.end()) where.Fail("there is no part '" + name + "'");
  return static_cast<int>(part - entries.begin());
}

int PuppetRig::PictureNumber(const std::string& name, const Data& where) {
  // The next number is the plain skin's size, so map and vector must grow together.
  const auto [entry, isNew] = pictureNumbers.emplace(name, plainSkin.size());
  if (isNew) plainSkin.push_back(LoadPicture(name, where));
  return entry->second;
}

Ref<Sprite> PuppetRig::LoadPicture(const std::string& name, const Data& where) const {
  const std::string file = (name.starts_with('/') ? name.substr(1) : folder + '/' + name) + ".svg";
  if (!AssetFiles::Locate(file)) where.Fail("there is no picture " + file);
  return Assets::Load<Sprite>(file);
}

}  // namespace rq
