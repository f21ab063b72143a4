/*
 * Hides a box while its label has no visible text. Each late update compares the label with
 * `shown`, and `Show` acts on a change alone, recording the children it turns off.
 */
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
  // Equality means a mismatch: blank but shown, or filled but hidden.
  if (const bool blank = IsBlank(); blank == shown) Show(!blank, true);
}

bool HiddenWhileBlank::IsBlank() const {
  // Without a label nothing counts as blank, so the hiding branch of `Show` can rely on `label`.
  if (!label) return false;
  const std::string plain = RichText::Plain(label->GetText());
  return std::ranges::all_of(plain, [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n'; });
}

void HiddenWhileBlank::Show(bool value, bool animated) {
  if (std::exchange(shown, value) == value) return;
  if (const auto image = Object().GetComponent<Image>()) image->SetEnabled(value);
  if (!value) {
    for (const auto& child : Object().Children()) {
      if (child.get() == &label->Object() || !child->IsActiveSelf()) continue;
      child->SetActive(false);
      hidden.emplace_back(*child);
    }
    return;
  }
  for (const Ref<GameObject> child : std::exchange(hidden, {})) {
    // A child may have been destroyed while it was hidden.
    if (child) child->SetActive(true);
  }
  if (!animated) return;
  GetTransform().SetLocalScale(Vec3(kPopScale));
  Tweens::Scale(Object(), 1.0F, kPopSeconds);
}

}  // namespace rq::UI
