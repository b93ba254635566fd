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
  GameObject* earnings = e.CreateObject("UserEarningsController");
  earnings->AddComponent<UserEarningsController>();
  earnings->AddComponent<EventLoggingController>();
}

void RegisterAdsAndAnalytics(Engine& e) {
  e.RegisterScene(0, "Start", [](Engine& e) {
    // The consent gate's build of the start scene has no hub yet: the services come with the
    // start scene proper, once the age is stored.
    if (e.FindIncludingInactive(obj::Komunikacija)) BuildAdsAndAnalytics(e);
  });
}

}  // namespace vurble
