#include "services/consent/popup_gdpr_manager.h"

#include "engine/gui/button.h"
#include "sdk/browser.h"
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
  buttonTermOfService->onClick.Add(this, [this] { Browser::Instance().Open(termOfServiceUrl); });
  buttonPrivacyPolicy->onClick.Add(this, [this] { Browser::Instance().Open(privacyPolicyUrl); });
  buttonAccept->onClick.Add(this, &PopupGDPRManager::Accept);
}

void PopupGDPRManager::Accept() {
  if (wtWaitAccept && !wtWaitAccept->IsFinished()) wtWaitAccept->SetResult(true);
  window->Close();
}

}  // namespace rq::GdprSystem
