/*
 * Sets up the local ad and analytics systems first and then creates the objects whose components
 * work with them.
 */
#include "services/ads/AdServices.h"

#include "services/ads/AdsManager.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/analytics/AnalitikaSve.h"
#include "services/analytics/EventLoggingController.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/UserEarningsController.h"
#include "services/common/ServiceMessages.h"

namespace vurble {

void BuildAdsAndAnalytics(Engine& e) {
  // The local services' systems, installed before anything calls them.
  localads::Network::Get();
  localanalytics::Analytics::Get();
  e.CreateObject("AdsManager")->AddComponent<AdsManager>();
  e.CreateObject("AnalitikaSve")->AddComponent<AnalitikaSve>();
  // The two components share one object, so they survive scene loads and are destroyed together.
  GameObject* earnings = e.CreateObject("UserEarningsController");
  earnings->AddComponent<UserEarningsController>();
  earnings->AddComponent<EventLoggingController>();
}

}  // namespace vurble
