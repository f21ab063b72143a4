/*
 * Animates a number inside a text. Each overload picks a conversion and a time scale, and all end
 * in one helper that tweens a progress from 0 to 1, interpolates the number and formats it.
 */
#include "ui/extensions/text_renderer_extension.h"

#include "base/invariant_format.h"
#include "engine/animation/tweens.h"
#include "engine/gui/text.h"

namespace rq::TextRendererExtension {
namespace {

/// Counts in doubles, which hold every int exactly; `convert` gives the number to show.
template <class Convert>
Tween Count(Text& text, std::string format, double from, double to, float duration, Convert convert) {
  // The function runs long after the call returns, so it owns the format, but it refers to `text`
  // itself.
  const auto show = [=, &text, format = std::move(format)](float progress) {
    text.SetText(Invariant::Format(format, convert(std::lerp(from, to, double{progress}))));
  };
  return Tweens::Value(text, 0, 1, duration, show).SetEase(Ease::Linear);
}

}  // namespace

Tween DoTextNumber(Text& text, int from, int to, float duration) {
  // Rounds to the nearest: 2.6 shows as 3, where the overload with a format shows 2.
  return Count(text, "{0}", from, to, duration, [](double value) { return std::lround(value); });
}

Tween DoTextNumber(Text& text, float from, float to, float duration) {
  // The overload called here has switched to unscaled time, so this must come after it to switch
  // back.
  return DoTextNumber(text, "{0}", from, to, duration).SetUnscaled(false);
}

Tween DoTextNumber(Text& text, std::string format, int from, int to, float duration) {
  // The cast drops the fraction towards zero, so counting up from 0 to 3 shows 3 only at the very
  // end.
  const auto truncate = [](double value) { return static_cast<int>(value); };
  return Count(text, std::move(format), from, to, duration, truncate).SetUnscaled();
}

Tween DoTextNumber(Text& text, std::string format, float from, float to, float duration) {
  const auto narrow = [](double value) { return static_cast<float>(value); };
  return Count(text, std::move(format), from, to, duration, narrow).SetUnscaled();
}

}  // namespace rq::TextRendererExtension
