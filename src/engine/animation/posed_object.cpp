/*
 * Turns poses into writes on a scene object. The constructor asks the clips which channels they
 * animate for this target number and records how the object stands; Show adds a pose to that
 * record and writes just the flagged channels. Pictures travel as indices, so Show needs the list
 * that the constructor extended.
 */
#include "engine/animation/posed_object.h"

#include "engine/animation/view_color.h"
#include "engine/gui/image.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/sprite_renderer.h"

namespace rq {
namespace {

Ref<Sprite> PictureOf(const GameObject& object) {
  if (const auto* image = object.TryComponent<Image>()) return image->GetSprite();
  if (const auto* renderer = object.TryComponent<SpriteRenderer>()) return renderer->sprite;
  return nullptr;
}

void SetPicture(const GameObject& object, Ref<Sprite> picture) {
  if (PictureOf(object) == picture) return;
  if (auto* image = object.TryComponent<Image>()) image->SetSprite(picture);
  if (auto* renderer = object.TryComponent<SpriteRenderer>()) renderer->sprite = picture;
}

Vec2 PositionOf(const GameObject& object) {
  const auto* rect = object.TryComponent<RectTransform>();
  return rect ? rect->AnchoredPosition() : Vec2(object.transform.LocalPosition());
}

void SetPosition(GameObject& object, Vec2 position) {
  if (auto* rect = object.TryComponent<RectTransform>()) {
    rect->SetAnchoredPosition(position);
  } else {
    object.transform.SetLocalPosition(position);
  }
}

}  // namespace

PosedObject::PosedObject(Ref<GameObject> object, int number, std::span<const AnimationClip> clips,
                         std::vector<Ref<Sprite>>& pictures)
    : object(object) {
  // Without an object the flags stay false and no picture number is used up.
  if (!object) return;
  using enum AnimationClip::Channel;
  const auto animated = [&](AnimationClip::Channel channel) {
    return std::ranges::any_of(clips, [&](const AnimationClip& clip) { return clip.Animates(number, channel); });
  };
  moves = animated(X) || animated(Y);
  turns = animated(Rotation);
  scales = animated(ScaleX) || animated(ScaleY);
  fades = animated(Alpha);
  swapsPicture = animated(Picture);

  restPosition = PositionOf(*object);
  restAngle = object->transform.LocalAngle();
  restScale = object->transform.LocalScale();
  if (const float* alpha = AlphaOf(*object)) rest.alpha = *alpha;
  // The sprite at rest takes the next free number: after four pictures it becomes 4. It is added
  // even when null, so that the number always has an entry.
  rest.picture = static_cast<int>(pictures.size());
  pictures.push_back(PictureOf(*object));
}

void PosedObject::Show(const Pose& pose, std::span<const Ref<Sprite>> pictures) const {
  if (!object) return;
  // Each write starts from the rest values, not the current ones, so repeated calls do not add up:
  // a rest angle of 30 with a rotation of 10 gives 40 every time.
  if (moves) SetPosition(*object, restPosition + pose.offset);
  if (turns) object->transform.SetLocalAngle(restAngle + pose.rotation);
  if (scales) object->transform.SetLocalScale(restScale * Vec3(pose.scale, 1));
  // Alpha replaces the object's own instead of scaling it, which is why the rest pose carries the
  // alpha found at the start.
  if (float* alpha = fades ? AlphaOf(*object) : nullptr) *alpha = pose.alpha;
  if (swapsPicture) SetPicture(*object, pose.picture == Pose::kNoPicture ? nullptr : pictures[pose.picture]);
}

}  // namespace rq
