#pragma once
// The ad layer: one long-lived behaviour object (it survives scene changes) between the game
// and the ad network. It keeps one ad object per ad unit id, configures the ad requests from the
// player's age, loads the hub's two interstitials a second after it starts, and reports every
// paid impression to analytics and to the revenue tracker.
//
// All operations are called on the main thread; the hub reaches them through
// AdsManager::Instance.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "services/ads/BaseAd.h"
#include "services/ads/GameAdInfo.h"
#include "services/analytics/ServiceEvent.h"

namespace vurble {

class AdsManager : public Behaviour {
 public:
  VURBLE_COMPONENT(AdsManager)
  AdsManager();
  ~AdsManager() override;

  static AdsManager* Instance;
  bool appOpenPresented = false;
  ServiceEvent<const GameAdInfo&, BaseAd::AdState> AdStateChangedClassEvent;
  // Placement, paid value (micros, currency, precision), mediation adapter class name.
  ServiceEvent<const GameAdInfo&, const localads::AdValue&, const std::string&> adPaidEvent;
  ServiceEvent<const GameAdInfo&> userReceivedReward;

  // A null placement is ignored.
  void LoadAd(const GameAdInfo* gameAdInfo);
  // adShownWithSuccess(true) once the ad opened on screen, (false) when it was refused or failed
  // to show; not called at all when pacing holds an interstitial back.
  void ShowAd(const GameAdInfo* gameAdInfo, std::function<void(bool)> adShownWithSuccess);
  void DestroyAd(const GameAdInfo* gameAdInfo);
  void DestroyAllAds();
  void HideBannerAd(const GameAdInfo* gameAdInfo);
  // Asks the hub to build and load its two interstitials.
  void LateInitAds();

  void LoadAd(const GameAdInfo& i) { LoadAd(&i); }
  void ShowAd(const GameAdInfo& i, std::function<void(bool)> cb) { ShowAd(&i, std::move(cb)); }
  void DestroyAd(const GameAdInfo& i) { DestroyAd(&i); }
  void HideBannerAd(const GameAdInfo& i) { HideBannerAd(&i); }

  // A full-screen ad of the layer covers the game (see BaseAd::fullScreenShowing).
  bool FullScreenAdShowing() const;

  // The ad object of an ad unit id, or null.
  BaseAd* FindAd(const std::string& adUnitId) const;
  size_t adCount() const { return _allGameAds ? _allGameAds->size() : 0; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void ConfigureRequests();
  void OnAdStateChanged(const GameAdInfo& info, BaseAd::AdState state);
  void OnAdPaid(const GameAdInfo& info, const localads::AdValue& value,
                const std::string& adapterClassName);
  void OnUserReceivedReward(const GameAdInfo& info);

  std::unique_ptr<std::map<std::string, std::shared_ptr<BaseAd>>> _allGameAds;
  bool duplicate_ = false;
  int subscriptions_[3] = {0, 0, 0};
};

}  // namespace vurble
