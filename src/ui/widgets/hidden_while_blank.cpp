#include "ui/widgets/hidden_while_blank.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/render/rich_text.h"

namespace rq::UI {
namespace {

constexpr float kPopScale = 0.6F;
constexpr float kPopSeconds = 0.2F;

}  // namespace

void HiddenWhileBlank::LateUpdate() {
  if (const bool blank = IsBlank(); blank == shown) Show(!blank, true);
}

bool HiddenWhileBlank::IsBlank() const {
  const std::string& text = label->GetText();
  return RichText::VisibleLength(text) == 0 ||
         std::ranges::all_of(text, [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n'; });
}

void HiddenWhileBlank::Show(bool value, bool animated) {
  shown = value;
  if (const auto image = Object().GetComponent<Image>()) image->SetEnabled(value);
  for (const auto& child : Object().Children()) {
    if (child.get() != &label->Object()) child->SetActive(value);
  }
  if (!value || !animated) return;
  GetTransform().SetLocalScale(Vec3(kPopScale));
  Tweens::Scale(Object(), 1.0F, kPopSeconds);
}

}  // namespace rq::UI
