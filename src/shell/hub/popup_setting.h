#pragma once

#include "ui/windows/window.h"

namespace rq {
class Text;
}  // namespace rq

namespace rq::UI {

/// The settings window. Its controls look after themselves; this shows the version.
class PopupSetting final : public Component {
 public:
  static Ref<PopupSetting> Get();

  void Describe(Fields& fields) override;

  Ref<Norvo::WindowSystem::Window> Window() const { return window; }

 private:
  void Start() override;

  Ref<Norvo::WindowSystem::Window> window;
  Ref<Text> textVersion;
};

}  // namespace rq::UI
