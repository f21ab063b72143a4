#pragma once

#include "ui/tabs/tab_module.h"

namespace rq {
class Image;
class Sprite;
}  // namespace rq

namespace rq::Norvo::TabSystem {

/// A tab button that changes `imageBackground`, by default the image on its own object.
class TabButtonWithImage : public TabButton {
 public:
  void Describe(Fields& fields) override;

 protected:
  Image& Background() const;

 private:
  Ref<Image> imageBackground;
};

/// Colours its image `selectedColor` or `normalColor`.
class TabButtonChangeColor final : public TabButtonWithImage {
 public:
  void Describe(Fields& fields) override;
  void OnTabViewTransition() override;

 private:
  Color normalColor = Color::White();
  Color selectedColor{0, 1, 0, 1};
};

/// Gives its image `selectedSprite` or `normalSprite`.
class TabButtonChangeSprite final : public TabButtonWithImage {
 public:
  void Describe(Fields& fields) override;
  void OnTabViewTransition() override;

 private:
  Ref<Sprite> normalSprite;
  Ref<Sprite> selectedSprite;
};

/// Shows either `selectedUI` or `normalUI`.
class TabButtonChangeUI final : public TabButton {
 public:
  void Describe(Fields& fields) override;
  void OnTabViewTransition() override;

 private:
  Ref<GameObject> normalUI;
  Ref<GameObject> selectedUI;
};

/// Opens its tab, and looks the same whether or not that is the current one.
class TabButtonDoNothing final : public TabButton {
 public:
  void OnTabViewTransition() override {}
};

/// Shows its page only while that is the current tab.
class TabContentChangeActive final : public TabContent {
 public:
  void OnTabViewTransition() override { Content().SetActive(IsSelected()); }
};

/// A page that stays active, as those of a strip do.
class TabContentDoNothing final : public TabContent {
 public:
  void OnTabViewTransition() override {}
};

}  // namespace rq::Norvo::TabSystem
