#pragma once

#include <string>
#include <string_view>

#include "engine/gui/selectable.h"

namespace rq {

class Text;

/// A line that the player types into after pressing it. Fields: `label`, the text that shows it; `placeholder`, an
/// object that is active while it is empty; `text`; `masked`, which shows dots; `characterLimit`; and `onSubmit`.
class TextInput final : public Selectable {
 public:
  TextInput() { transition = Transition::None; }

  void Describe(Fields& fields) override;

  const std::string& GetText() const { return text; }
  /// Keeps the printable characters, up to the limit.
  void SetText(std::string_view value);

  /// Raised by the Enter key.
  Event<> onSubmit;

 private:
  void Awake() override;
  void Update() override;
  void OnFocusChanged(bool focused) override;

  void EraseLastCharacter();

  Ref<Text> label;
  Ref<GameObject> placeholder;
  std::string text;
  bool masked = false;
  int characterLimit = 32;

  double blinkStart = 0;
};

}  // namespace rq
