/*
 * Registers the analytics components with the engine's type registry, each under a text name.
 */
#include "services/analytics/install.h"

#include "engine/assets/types.h"
#include "services/analytics/ad_trackers.h"
#include "services/analytics/analytics_log_money_on_changed.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/engine_analytics_service.h"
#include "services/analytics/firebase_analytics_service.h"

namespace rq {

void InstallAnalytics() {
  // The text is the class name without its namespace. It is separate from the C++ name, so
  // renaming a class does not change it, and anything that uses the text depends on it.
  Types::Register<Norvo::AnalyticsSystem::AnalyticsManager>("AnalyticsManager");
  Types::Register<Norvo::AnalyticsSystem::EngineAnalyticsService>("EngineAnalyticsService");
  Types::Register<Norvo::AnalyticsSystem::FirebaseAnalyticsService>("FirebaseAnalyticsService");
  Types::Register<AnalyticsLogMoneyOnChanged>("AnalyticsLogMoneyOnChanged");
  Types::Register<AnalyticsSystem::Ovik_Tracking_AppsFlyer>("Ovik_Tracking_AppsFlyer");
  Types::Register<AnalyticsSystem::Ovik_Tracking_Firebase>("Ovik_Tracking_Firebase");
}

}  // namespace rq
