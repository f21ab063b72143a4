#pragma once

#include "engine/scene/component.h"

namespace rq {

class Image;

/// What the stand-ins show in place of an advertisement. The application is paused behind it, as it would be on a
/// phone.
class TestAdCard final : public Component {
 public:
  /// From the next frame, shows the template that the settings name for that many real seconds. Any thread may call it.
  static void Show(double seconds);
  /// Opens, animates and closes the card. It must run in every frame, paused or not.
  static void RunFrame();

  void Describe(Fields& fields) override;

 private:
  void Animate(float elapsed);

  Ref<Image> progressBar;
  Ref<GameObject> popsIn;
  Ref<GameObject> turns;
  double openedAt = 0;
  double length = 0;
};

}  // namespace rq
