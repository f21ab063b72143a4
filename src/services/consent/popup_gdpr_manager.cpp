/*
 * Shows the consent window and turns a press of its accept button into a token that callers wait
 * on. `OpenStatic` finds the window and calls `Open`, which creates the token; `Accept` finishes
 * it with true and closes the window. The two page buttons leave the token alone.
 */
#include "services/consent/popup_gdpr_manager.h"

#include "core/norvo_rx.h"
#include "engine/assets/asset_files.h"
#include "engine/gui/button.h"
#include "sdk/browser.h"
#include "ui/toasts/toast_multiple.h"
#include "ui/windows/window.h"
#include "ui/windows/window_manager.h"

namespace rq::GdprSystem {

WaitToken<bool> PopupGDPRManager::OpenStatic() {
  return Norvo::WindowSystem::WindowManager::GetWindow("popup gdpr")->GetComponent<PopupGDPRManager>()->Open();
}

WaitToken<bool> PopupGDPRManager::Open() {
  if (wtWaitAccept) {
    Log::Error("Popup GDPR đang show rồi");
  } else {
    // The token is made before the window opens, so that an `Accept` from then on finds one to
    // finish.
    wtWaitAccept.emplace();
    window->Open();
  }
  return *wtWaitAccept;
}

void PopupGDPRManager::Describe(Fields& fields) {
  fields("window", window);
  fields("buttonTermOfService", buttonTermOfService);
  fields("buttonPrivacyPolicy", buttonPrivacyPolicy);
  fields("buttonAccept", buttonAccept);
  fields("termOfServiceUrl", termOfServiceUrl);
  fields("privacyPolicyUrl", privacyPolicyUrl);
}

void PopupGDPRManager::Awake() {
  buttonTermOfService->onClick.Add(this, [this] { OpenPage(termOfServiceUrl); });
  buttonPrivacyPolicy->onClick.Add(this, [this] { OpenPage(privacyPolicyUrl); });
  buttonAccept->onClick.Add(this, &PopupGDPRManager::Accept);
}

void PopupGDPRManager::OpenPage(const std::string& address) {
  // The answer may come from another thread, after the window has gone; the toast is worth showing even so.
  Browser::Instance().Open(address, [address] { NorvoRx::RunAction([address] { ShowWherePageIs(address); }); });
}

void PopupGDPRManager::ShowWherePageIs(const std::string& address) {
  using Norvo::ToastSystem::ToastMultiple;
  // An address with "://" in it is shown as it stands; one without, such as `pages/terms.html`, is
  // looked up among the assets so that the toast can give a full path.
  const bool isAsset = address.find("://") == std::string::npos;
  const auto file = isAsset ? AssetFiles::Locate(address) : std::nullopt;
  auto message = ToastMultiple::CreateMessage();
  message.message = file ? fmt::format("No browser could open this page. It is in {}",
                                       std::filesystem::absolute(*file).lexically_normal().string())
                         : fmt::format("No browser could open {}", address);
  message.duration = kPageToastSeconds;
  message.position = kPageToastPosition;
  ToastMultiple::Show(message);
}

void PopupGDPRManager::Accept() {
  // A second press must not set the result again, and a press with no `Open` before it just closes
  // the window.
  if (wtWaitAccept && !wtWaitAccept->IsFinished()) wtWaitAccept->SetResult(true);
  window->Close();
}

}  // namespace rq::GdprSystem
