#pragma once

#include "ui/norvo_setting.h"
#include "ui/windows/window.h"

namespace rq::Norvo::WindowSystem {

/// The templates that new windows start from, for authoring tools: each animation kind on each kind of canvas.
class LibraryWindowTemplate final : public NorvoSetting<LibraryWindowTemplate> {
 public:
  struct Templates {
    void Describe(Fields& fields) {
      fields("overlayCanvasPortrait", overlayCanvasPortrait);
      fields("overlayCanvasLandscape", overlayCanvasLandscape);
      fields("overlay", overlay);
      fields("nonOverlay", nonOverlay);
    }

    Ref<Window> overlayCanvasPortrait;
    Ref<Window> overlayCanvasLandscape;
    Ref<Window> overlay;
    Ref<Window> nonOverlay;
  };

  void Describe(Fields& fields) override {
    fields("animator", animator);
    fields("tween", tween);
  }

  Templates animator;
  Templates tween;
};

}  // namespace rq::Norvo::WindowSystem
