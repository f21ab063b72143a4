#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace rq {
class Image;
class Text;
}  // namespace rq

namespace rq::QuendleIQTest::UI {

/// One answer, with its marks. It has none whenever it appears.
class AnswerButton final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetContent(std::string_view text);
  /// Marks it right or wrong, in place of a hint.
  void SetResult(bool result);
  void SetHint();

 private:
  void OnEnable() override { ShowOnly(nullptr); }
  void ShowOnly(Ref<Image> mark);

  Ref<Image> correctImage;
  Ref<Image> wrongImage;
  Ref<Image> hintImage;
  Ref<Text> contentAnswer;
};

}  // namespace rq::QuendleIQTest::UI
