#pragma once

#include <string>

#include "engine/animation/tween.h"

namespace rq {
class Text;
}

/// Texts that count from one number to another at an even pace.
namespace rq::TextRendererExtension {

/// The plain number, on scaled time.
Tween DoTextNumber(Text& text, int from, int to, float duration);
Tween DoTextNumber(Text& text, float from, float to, float duration);

/// The number in a format such as "{0} coins", on unscaled time. Whole numbers are truncated.
Tween DoTextNumber(Text& text, std::string format, int from, int to, float duration);
Tween DoTextNumber(Text& text, std::string format, float from, float to, float duration);

}  // namespace rq::TextRendererExtension
