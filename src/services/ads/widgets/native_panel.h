#pragma once

#include "engine/scene/component.h"
#include "services/ads/ads_formats.h"

namespace rq {
class CanvasGroup;
class RawImage;
class Text;
}  // namespace rq

namespace rq::Norvo::AdsSystem {

/// Widgets that a native advertisement fills; invisible until one has. Only `imageMainBg` must be set.
class NativePanel final : public Component {
 public:
  /// Asks for an advertisement, unless a request is under way.
  void Show();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;

  Timeline AutoShow();
  NativeLayoutPtr BuildLayout() const;
  void SetOpacity(float opacity);

  bool autoShowOnEnable = true;
  Ref<CanvasGroup> canvasGroup;
  Ref<RawImage> imageMainIcon;
  Ref<Text> textHeadline;
  Ref<Text> textBody;
  Ref<Text> textCallToAction;
  Ref<Text> textStarRating;
  Ref<RawImage> imageMainBg;
  Ref<RawImage> imageChoicesIcon;
  Ref<Text> textAdvertiser;
  Ref<Text> textStore;
  Ref<Text> textPrice;
  std::vector<Ref<RawImage>> listImageOptional;
  bool isShowing = false;
};

}  // namespace rq::Norvo::AdsSystem
