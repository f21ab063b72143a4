#pragma once

#include <optional>

#include "core/tokens/wait_token.h"
#include "engine/scene/component.h"

namespace rq {
class Button;
}
namespace rq::Norvo::WindowSystem {
class Window;
}

namespace rq::GdprSystem {

/// The controller of the consent window, "popup gdpr".
class PopupGDPRManager final : public Component {
 public:
  /// How long the toast stays that says where a page is: long enough to read a path.
  static constexpr float kPageToastSeconds = 8;
  /// Over the facts, clear of the title above and of the buttons below.
  static constexpr Vec2 kPageToastPosition{0, -140};

  /// Loads the window if need be, and opens it.
  static WaitToken<bool> OpenStatic();
  /// The token finishes with true when the player accepts. A second call is an error, and gives the same token.
  WaitToken<bool> Open();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  /// In the browser, or where none opens, a toast that says where the page's file is.
  static void OpenPage(const std::string& address);
  static void ShowWherePageIs(const std::string& address);
  void Accept();

  Ref<Norvo::WindowSystem::Window> window;
  Ref<Button> buttonTermOfService;
  Ref<Button> buttonPrivacyPolicy;
  Ref<Button> buttonAccept;
  std::string termOfServiceUrl;
  std::string privacyPolicyUrl;
  std::optional<WaitToken<bool>> wtWaitAccept;
};

}  // namespace rq::GdprSystem
