/*
 * Edits a line of text from the frame's keystrokes while it has focus. Typing and erasing both
 * build a whole new string and pass it to SetText, which filters it and refreshes the label,
 * placeholder and blink. The stored text stays plain even when dots are shown.
 */
#include "engine/gui/text_input.h"

#include "engine/gui/text.h"
#include "engine/input/input.h"
#include "engine/render/rich_text.h"

namespace rq {
namespace {

constexpr std::string_view kMask = "•";
constexpr double kBlinkPeriod = 1;

}  // namespace

void TextInput::Describe(Fields& fields) {
  Selectable::Describe(fields);
  fields("label", label);
  fields("placeholder", placeholder);
  fields("text", text);
  fields("masked", masked);
  fields("characterLimit", characterLimit);
  fields("onSubmit", onSubmit);
}

void TextInput::SetText(std::string_view value) {
  std::string kept;
  std::string dots;
  for (int length = 0; !value.empty() && length < characterLimit;) {
    const auto token = RichText::Take(value, false);
    // Skipped before the count goes up, so a line break uses none of the limit.
    if (token.character < U' ') continue;
    kept += token.source;
    dots += kMask;
    ++length;
  }
  text = std::move(kept);
  blinkStart = Time::UnscaledNow();
  label->SetText(masked ? dots : text);
  if (placeholder) placeholder->SetActive(text.empty());
}

void TextInput::Awake() {
  TextFormat format = label->Format();
  format.richText = false;
  format.wrap = false;
  label->SetFormat(format);
  SetText(text);
}

void TextInput::Update() {
  for (const auto& [key, typed] : Input::Keystrokes()) {
    // Checked for each key, because Enter or Escape drops the focus midway and the keys after it
    // must not be typed.
    if (!HasFocus()) break;
    if (key == Input::Key::Text) SetText(text + typed);
    if (key == Input::Key::Backspace) EraseLastCharacter();
    if (key == Input::Key::Enter || key == Input::Key::Escape) SetFocused(nullptr);
    if (key == Input::Key::Enter) onSubmit.Invoke();
  }
  // Lit for the first half second of each second since the last edit or focus change.
  label->showsCaret = HasFocus() && std::fmod(Time::UnscaledNow() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
}

void TextInput::OnFocusChanged(bool focused) {
  blinkStart = Time::UnscaledNow();
  if (label) label->showsCaret = focused;
}

void TextInput::EraseLastCharacter() {
  size_t lastLength = 0;
  // A character may take several bytes, so the walk from the front keeps the length of the last
  // one; empty text leaves it 0.
  for (std::string_view rest = text; !rest.empty();) lastLength = RichText::Take(rest, false).source.size();
  SetText(text.substr(0, text.size() - lastLength));
}

}  // namespace rq
