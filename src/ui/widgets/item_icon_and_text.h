/*
 * Passes icon and text through to an image and a label, and keeps no copy of either.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/gui/image.h"
#include "engine/gui/text.h"
#include "engine/render/sprite.h"

namespace rq {

/// A cell that shows a picture with a label.
class ItemIconAndText final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields("imageIcon", imageIcon);
    fields("txtText", txtText);
  }

  // These accessors dereference their targets directly, so both references must be set before the
  // first call.
  Ref<Sprite> Icon() const { return imageIcon->GetSprite(); }
  void SetIcon(Ref<Sprite> icon) { imageIcon->SetSprite(icon); }
  const std::string& GetText() const { return txtText->GetText(); }
  void SetText(std::string_view text) { txtText->SetText(text); }

 private:
  Ref<Image> imageIcon;
  Ref<Text> txtText;
};

}  // namespace rq
