#pragma once

#include <string>
#include <vector>

#include "base/log.h"
#include "engine/scene/callback.h"

namespace rq {
class GameObject;
class Sprite;
}  // namespace rq

namespace rq::Norvo::AdsSystem {

/// One slot of a native advertisement, and the way into the widget that shows it.
template <class T>
class NativeElement {
 public:
  using SetContentAction = Callback<void(const T&)>;

  NativeElement() = default;
  explicit NativeElement(Ref<GameObject> object, SetContentAction action = nullptr)
      : object(object), setContentAction(std::move(action)) {}

  /// The object that presents the content, if any does.
  Ref<GameObject> Object() const { return object; }
  const T& Content() const { return content; }

  void RegisterSetContentAction(SetContentAction action) { setContentAction = std::move(action); }

  /// Keeps the content and hands it to the widget. What that throws is logged.
  void SetContent(T value) {
    content = std::move(value);
    Log::Guard([&] { setContentAction(content); });
  }

 private:
  Ref<GameObject> object;
  SetContentAction setContentAction;
  T content{};
};

/// The slots that a network fills when it shows a native advertisement.
struct NativeLayout {
  NativeElement<Ref<Sprite>> mainIcon;
  NativeElement<Ref<Sprite>> choicesIcon;
  NativeElement<std::string> textHeadline;
  NativeElement<std::string> textBody;
  NativeElement<std::string> textCallToAction;
  NativeElement<std::string> textAdvertiser;
  NativeElement<std::string> textStore;
  NativeElement<std::string> textPrice;
  NativeElement<float> starRating;
  /// The main image first.
  std::vector<NativeElement<Ref<Sprite>>> listImage;
};

}  // namespace rq::Norvo::AdsSystem
