/*
 * Wraps the panel's widgets in slots, hands them to the native manager as a layout, and reveals
 * the panel when the request succeeds. Enabling the panel can start this by itself through
 * AutoShow, which first waits for the ads manager. Opacity is the only thing that hides the panel,
 * so it stays invisible after a failed request.
 */
#include "services/ads/widgets/native_panel.h"

#include "base/invariant_format.h"
#include "engine/gui/canvas_group.h"
#include "engine/gui/raw_image.h"
#include "engine/gui/text.h"
#include "engine/render/sprite.h"
#include "services/ads/ads_manager.h"
#include "services/ads/native_layout.h"

namespace rq::Norvo::AdsSystem {
namespace {

// A slot that fills `widget` for as long as that lives; an empty slot without a widget.
template <class Content, class Widget, class Fill>
NativeElement<Content> Slot(Ref<Widget> widget, Fill fill) {
  if (!widget) return {};
  // The fill captures the widget by value and gets the content later, when the slot is filled.
  return NativeElement<Content>(widget->Object(), {widget, [=](const Content& content) { fill(*widget, content); }});
}

NativeElement<Ref<Sprite>> Slot(Ref<RawImage> widget) {
  return Slot<Ref<Sprite>>(widget, [](RawImage& image, Ref<Sprite> texture) { image.texture = texture; });
}

NativeElement<std::string> Slot(Ref<Text> widget) {
  return Slot<std::string>(widget, [](Text& text, const std::string& content) { text.SetText(content); });
}

}  // namespace

void NativePanel::Show() {
  // True only while a request is pending, not while an advertisement is visible, so a later call
  // can ask for a new one.
  if (isShowing) return;
  const NativeLayoutPtr layout = BuildLayout();
  // Set before the request, so that if it finishes at once, the callback's false is not
  // overwritten.
  isShowing = true;
  SetOpacity(0);
  const auto ended = [this](const WaitToken<ShowNativeResult>& show) {
    isShowing = false;
    if (show.Result() != ShowNativeResult::Success) return;
    SetOpacity(1);
    Log::Info("Show Native Ads Success");
  };
  // Tied to this panel, because the callback writes to its fields.
  AdsManager::Native().Show(layout).OnFinish({this, ended});
}

void NativePanel::Describe(Fields& fields) {
  fields("autoShowOnEnable", autoShowOnEnable);
  fields("canvasGroup", canvasGroup);
  fields("imageMainIcon", imageMainIcon);
  fields("textHeadline", textHeadline);
  fields("textBody", textBody);
  fields("textCallToAction", textCallToAction);
  fields("textStarRating", textStarRating);
  fields("imageMainBg", imageMainBg);
  fields("imageChoicesIcon", imageChoicesIcon);
  fields("textAdvertiser", textAdvertiser);
  fields("textStore", textStore);
  fields("textPrice", textPrice);
  fields("listImageOptional", listImageOptional);
  fields.Method("Show", [this] { Show(); });
}

void NativePanel::OnEnable() {
  if (autoShowOnEnable) StartTimeline(AutoShow());
}

Timeline NativePanel::AutoShow() {
  // Hidden before the wait, so that the unfilled widgets are not seen while the ads manager starts
  // up.
  SetOpacity(0);
  while (!AdsManager::IsInitialized()) co_await RealSeconds(0.5);
  Show();
}

NativeLayoutPtr NativePanel::BuildLayout() const {
  // Gives one decimal whatever the device's language: 4 stars become "4.0".
  const auto rate = [](Text& text, float stars) { text.SetText(Invariant::Format("{0:0.0}", stars)); };
  auto layout = std::make_shared<NativeLayout>(NativeLayout{
      .mainIcon = Slot(imageMainIcon),
      .choicesIcon = Slot(imageChoicesIcon),
      .textHeadline = Slot(textHeadline),
      .textBody = Slot(textBody),
      .textCallToAction = Slot(textCallToAction),
      .textAdvertiser = Slot(textAdvertiser),
      .textStore = Slot(textStore),
      .textPrice = Slot(textPrice),
      .starRating = Slot<float>(textStarRating, rate),
      .listImage = {Slot(imageMainBg)},
  });
  // The main background is already first in listImage; optional images follow in their own order,
  // and unset ones are skipped, so no empty slots are added here.
  for (const Ref<RawImage> image : listImageOptional) {
    if (image) layout->listImage.push_back(Slot(image));
  }
  return layout;
}

// Without a canvas group the widgets keep the look they have.
void NativePanel::SetOpacity(float opacity) {
  if (canvasGroup) canvasGroup->alpha = opacity;
}

}  // namespace rq::Norvo::AdsSystem
