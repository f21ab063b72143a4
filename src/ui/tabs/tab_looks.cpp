/*
 * Redraws tab buttons when their view reports a transition. Each handler asks IsSelected afresh
 * and sets the complete look, so repeated calls during one glide give the same result.
 */
#include "ui/tabs/tab_looks.h"

#include "engine/gui/image.h"
#include "engine/render/sprite.h"

namespace rq::Norvo::TabSystem {

void TabButtonWithImage::Describe(Fields& fields) {
  TabButton::Describe(fields);
  fields("imageBackground", imageBackground);
}

// The fallback is looked up on each call and not stored. One of the two images must exist, since
// the result is a reference.
Image& TabButtonWithImage::Background() const { return imageBackground ? *imageBackground : *GetComponent<Image>(); }

void TabButtonChangeColor::Describe(Fields& fields) {
  TabButtonWithImage::Describe(fields);
  fields("normalColor", normalColor);
  fields("selectedColor", selectedColor);
}

void TabButtonChangeColor::OnTabViewTransition() { Background().color = IsSelected() ? selectedColor : normalColor; }

void TabButtonChangeSprite::Describe(Fields& fields) {
  TabButtonWithImage::Describe(fields);
  fields("normalSprite", normalSprite);
  fields("selectedSprite", selectedSprite);
}

void TabButtonChangeSprite::OnTabViewTransition() {
  Background().SetSprite(IsSelected() ? selectedSprite : normalSprite);
}

void TabButtonChangeUI::Describe(Fields& fields) {
  TabButton::Describe(fields);
  fields("normalUI", normalUI);
  fields("selectedUI", selectedUI);
}

void TabButtonChangeUI::OnTabViewTransition() {
  // Both objects are required; exactly one is switched on, by opposite tests of the same state.
  selectedUI->SetActive(IsSelected());
  normalUI->SetActive(!IsSelected());
}

}  // namespace rq::Norvo::TabSystem
