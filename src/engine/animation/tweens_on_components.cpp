/*
 * Builds tweens for components: position, colour, opacity, volume and typed text. Plain fields go
 * through `Member`, while values behind accessors pass their own getter and setter to `To`. `Type`
 * runs a linear `Value` over the number of visible characters.
 */
#include "engine/animation/tweens.h"
#include "engine/audio/audio_source.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/text.h"
#include "engine/render/rich_text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

namespace rq::Tweens {
namespace {

/// Tweens the member of the target that `pick` gives.
template <class Target, class Pick, class T>
Tween Member(Ref<Target> target, Pick pick, T to, float seconds) {
  // `pick` must return a reference to the field, because the same call both reads it and stands on
  // the left of the assignment.
  return To(target, [=] { return pick(*target); }, [=](T value) { pick(*target) = value; }, to, seconds);
}

constexpr auto kColor = [](auto& view) -> Color& { return view.color; };
// `Tint` writes the whole colour with its alpha, so it competes with a `Fade` of the same view.
constexpr auto kAlpha = [](auto& view) -> float& { return view.color.a; };

}  // namespace

Tween AnchoredMove(Ref<RectTransform> rect, Vec2 to, float seconds) {
  const auto set = [=](Vec2 at) { rect->SetAnchoredPosition(at); };
  return To(rect, [=] { return rect->AnchoredPosition(); }, set, to, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color to, float seconds) { return Member(graphic, kColor, to, seconds); }
Tween Tint(Ref<SpriteRenderer> renderer, Color to, float seconds) { return Member(renderer, kColor, to, seconds); }
Tween Tint(Ref<WorldText> text, Color to, float seconds) { return Member(text, kColor, to, seconds); }

Tween Fade(Ref<CanvasGroup> group, float to, float seconds) {
  return Member(group, std::mem_fn(&CanvasGroup::alpha), to, seconds);
}

Tween Fade(Ref<Graphic> graphic, float to, float seconds) { return Member(graphic, kAlpha, to, seconds); }
Tween Fade(Ref<SpriteRenderer> renderer, float to, float seconds) { return Member(renderer, kAlpha, to, seconds); }

Tween Volume(Ref<AudioSource> source, float to, float seconds) {
  return To(source, [=] { return source->Volume(); }, [=](float volume) { source->SetVolume(volume); }, to, seconds);
}

Tween Type(Ref<Text> text, std::string content, float seconds) {
  const int length = RichText::VisibleLength(content);
  text->SetText(content);
  // Hides the characters at once, without waiting for the tween's first step.
  if (length > 0 && seconds > 0) text->ShowFirst(0);
  auto reveal = [text, length, shown = -1](float typed) mutable {
    const auto count = static_cast<int>(std::lround(typed));
    // 3.4 shows 3 characters and 3.6 shows 4. As `shown` starts at -1, the first call gets through
    // even with a count of 0.
    if (count == std::exchange(shown, count)) return;
    if (count < length) return text->ShowFirst(count);
    // The closure does not hold `content`, so the full text comes from the component.
    text->SetText(text->GetText());
  };
  return Value(text, 0, static_cast<float>(length), seconds, std::move(reveal)).SetEase(Ease::Linear);
}

}  // namespace rq::Tweens
