/*
 * Registers the Firebase manager and the consent window's controller under their string names,
 * then has advertising, analytics and remote configuration add their own parts.
 */
#include "services/install.h"

#include "engine/assets/types.h"
#include "services/ads/install.h"
#include "services/analytics/install.h"
#include "services/consent/popup_gdpr_manager.h"
#include "services/firebase/firebase_manager.h"
#include "services/remoteconfig/install.h"

namespace rq {

void InstallServices() {
  Types::Register<Norvo::FirebaseSystem::FirebaseManager>("FirebaseManager");
  Types::Register<GdprSystem::PopupGDPRManager>("PopupGDPRManager");
  InstallAds();
  InstallAnalytics();
  InstallRemoteConfig();
}

}  // namespace rq
