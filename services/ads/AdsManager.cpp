/*
 * Keeps one ad object per ad unit id and routes load, show, hide and destroy requests to it. Only
 * the first manager counts: it claims Instance, survives scene loads and configures the network by
 * the user's age before any placement is loaded. Events from the ad objects are posted to the main
 * thread and end in the On handlers, which reload closed full-screen ads and pass revenue to
 * analytics and the earnings tracker. LoadAd must come before ShowAd for the same id.
 */
#include "services/ads/AdsManager.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "services/ads/AdObjects.h"
#include "services/ads/GameAds.h"
#include "services/analytics/AnalitikaSve.h"
#include "services/analytics/Format.h"
#include "services/analytics/UserEarningsController.h"
#include "services/common/ServiceMessages.h"
#include "services/consent/GDPRController.h"

namespace vurble {

AdsManager* AdsManager::Instance = nullptr;

namespace {
[[maybe_unused]] const bool kReset =
    StaticReset::Add("AdsManager", [] { AdsManager::Instance = nullptr; });
}  // namespace

using AdType = GameAdInfo::AdType;
using State = BaseAd::AdState;

AdsManager::AdsManager()
    : _allGameAds(std::make_unique<std::map<std::string, std::shared_ptr<BaseAd>>>()) {
  // Claimed in the constructor, so that Awake and Start already know whether this manager is the
  // duplicate.
  if (!Instance)
    Instance = this;
  else
    duplicate_ = true;
  On(msg::LateInitAds, [this] { LateInitAds(); });
}

AdsManager::~AdsManager() {
  // Only the owner clears the pointer; a duplicate being destroyed must leave the first manager
  // reachable.
  if (Instance == this) Instance = nullptr;
}

void AdsManager::Awake() {
  if (duplicate_) {
    // The start scene was loaded again: the layer of the first start stays (with its ads) and
    // loads the hub's placements once more, for a hub made by this load.
    if (Instance) Instance->Invoke(msg::LateInitAds, 1);
    E().Destroy(gameObject());
    return;
  }
  E().DontDestroyOnLoad(gameObject());
}

void AdsManager::Start() {
  // A duplicate must not configure the network or subscribe, or each event would be handled twice.
  if (duplicate_) return;
  Log::Error("GDPR_TAG UserAge--->  " + std::to_string(GDPRController::UserAge()));
  // The age limits have to be in place before the network is initialized and the first ads are
  // requested.
  ConfigureRequests();
  localads::Network::Get().Initialize(nullptr);
  Invoke(msg::LateInitAds, 1);

  // Every event reaches the game on the main thread, at the next frame.
  Ref<AdsManager> self(this);
  // The info and state are copied into the posted task, because the references end with the event.
  // The task checks self again, as the manager may be gone by the time it runs.
  subscriptions_[0] = AdStateChangedClassEvent.Subscribe([self](const GameAdInfo& i, State s) {
    E().PostToMainThread([self, i, s] {
      if (self) self->OnAdStateChanged(i, s);
    });
  });
  subscriptions_[1] = adPaidEvent.Subscribe(
      [self](const GameAdInfo& i, const localads::AdValue& v, const std::string& adapter) {
        E().PostToMainThread([self, i, v, adapter] {
          if (self) self->OnAdPaid(i, v, adapter);
        });
      });
  subscriptions_[2] = userReceivedReward.Subscribe([self](const GameAdInfo& i) {
    E().PostToMainThread([self, i] {
      if (self) self->OnUserReceivedReward(i);
    });
  });
}

void AdsManager::OnDestroy() {
  AdStateChangedClassEvent.Clear();
  adPaidEvent.Clear();
  userReceivedReward.Clear();
}

void AdsManager::ConfigureRequests() {
  localads::RequestConfiguration config;
  config.TestDeviceIds = {GameAds::TestDeviceId};
  const bool underAge = GDPRController::IsUserUnderAge();
  const int age = GDPRController::UserAge();
  // The under-age flag is tested first, so the ratings below apply only to users it does not
  // cover. Age 15 gets PG, 16 and 17 get T, and from 18 no limit is set.
  if (underAge) {
    config.tagForChildDirectedTreatment = localads::TagForChildDirectedTreatment::True;
    Log::Error("GDPR_TAG User is under 13, ad requests are child-directed");
  } else if (age <= 15) {
    config.maxAdContentRating = localads::MaxAdContentRating::PG;
    Log::Error("GDPR_TAG User is 13 to 15, max ad content rating PG");
  } else if (age <= 17) {
    config.maxAdContentRating = localads::MaxAdContentRating::T;
    Log::Error("GDPR_TAG User is 16 or 17, max ad content rating T");
  } else {
    Log::Error("GDPR_TAG User is an adult, no ad content restriction");
  }
  localads::Network::Get().SetRequestConfiguration(config);
  Log::Info(std::string("GDPR_TAG User is under age---> ") + FormatBool(underAge));
}

void AdsManager::LateInitAds() {
  // Which ad units these are is decided by the receiver, not here.
  E().SendMessage(obj::Komunikacija, msg::LoadInterstitial);
  E().SendMessage(obj::Komunikacija, msg::LoadInterstitialMiniGames);
}

void AdsManager::LoadAd(const GameAdInfo* gameAdInfo) {
  if (!gameAdInfo) return;
  Log::Info("AdsManager, LoadAd : " + AdTypeName(gameAdInfo->adType) + " : " +
            gameAdInfo->adUnitID);
  if (!_allGameAds)
    _allGameAds = std::make_unique<std::map<std::string, std::shared_ptr<BaseAd>>>();
  // The ad unit id alone is the key. A second load with the same id reuses the first object, and a
  // different adType passed with it has no effect until the ad is destroyed.
  auto it = _allGameAds->find(gameAdInfo->adUnitID);
  if (it == _allGameAds->end()) {
    std::shared_ptr<BaseAd> ad;
    switch (gameAdInfo->adType) {
      case AdType::Interstitial:
        ad = std::make_shared<InterstitialAdObject>(*gameAdInfo);
        break;
      case AdType::RewardedVideo:
        ad = std::make_shared<RewardedVideoAdObject>(*gameAdInfo);
        break;
      case AdType::AppOpenAd:
        ad = std::make_shared<AppOpenAdObject>(*gameAdInfo);
        break;
      case AdType::RegularBanner:
      case AdType::AdaptiveBanner:
        ad = std::make_shared<BannerAdObject>(*gameAdInfo);
        break;
      case AdType::SecondNetworkInterstitial:
        ad = std::make_shared<SecondNetworkInterstitialAdObject>(*gameAdInfo);
        break;
      case AdType::SecondNetworkRewardedVideo:
        ad = std::make_shared<SecondNetworkRewardedVideoAdObject>(*gameAdInfo);
        break;
      // An unknown type leaves before the map is touched, so no null entry can get in.
      default:
        return;
    }
    it = _allGameAds->emplace(gameAdInfo->adUnitID, std::move(ad)).first;
  }
  auto ad = it->second;  // the object stays alive through its own load call
  ad->LoadAd();
}

void AdsManager::ShowAd(const GameAdInfo* gameAdInfo,
                        std::function<void(bool)> adShownWithSuccess) {
  if (!_allGameAds) {
    Log::Info("AdsManager, ShowAd _allGameAds je null");
    return;
  }
  if (!gameAdInfo) {
    Log::Info("AdsManager, ShowAd gameAdInfo je null");
    return;
  }
  auto it = _allGameAds->find(gameAdInfo->adUnitID);
  // An id that is missing or not loaded is answered with false at once. Otherwise the callback
  // goes to the ad object, which answers when the ad opens or fails to show.
  if (it == _allGameAds->end()) {
    if (adShownWithSuccess) adShownWithSuccess(false);
    Log::Error("Ad not found in dictionary, it was either destroyed or load was not called");
    return;
  }
  // A shared copy, so the ad outlives this call even if a callback destroys the placement.
  auto ad = it->second;
  if (!ad->IsAdLoaded()) {
    if (adShownWithSuccess) adShownWithSuccess(false);
    Log::Error("Ad was not loaded, so we couldn't show it");
    return;
  }
  // Logged before the call below, because the move leaves the function empty.
  Log::Info(std::string("AdsManager, ShowAd ") +
            (adShownWithSuccess ? "adShownWithSuccess(bool)" : "null"));
  ad->ShowAd(std::move(adShownWithSuccess));
}

void AdsManager::DestroyAd(const GameAdInfo* gameAdInfo) {
  if (!gameAdInfo || !_allGameAds) return;
  auto it = _allGameAds->find(gameAdInfo->adUnitID);
  if (it == _allGameAds->end()) return;
  auto ad = it->second;
  // Erased before it is destroyed, so code reacting to the Destroyed state no longer finds it and
  // a new LoadAd builds a fresh object. The local copy keeps the ad alive until then.
  _allGameAds->erase(it);
  ad->DestroyAd();
}

void AdsManager::DestroyAllAds() {
  if (_allGameAds) {
    // The ads are moved out first, so a handler that loads or destroys an ad during the loop
    // cannot change the map being walked.
    auto all = std::move(*_allGameAds);
    for (auto& [id, ad] : all) ad->DestroyAd();
  }
  _allGameAds = std::make_unique<std::map<std::string, std::shared_ptr<BaseAd>>>();
}

void AdsManager::HideBannerAd(const GameAdInfo* gameAdInfo) {
  if (!gameAdInfo || !_allGameAds) return;
  auto it = _allGameAds->find(gameAdInfo->adUnitID);
  if (it == _allGameAds->end()) return;
  // The cast gives null for the kinds that are not banners, and the request is then ignored.
  if (auto* banner = dynamic_cast<AdaptiveBannerInterface*>(it->second.get()))
    banner->HideAdImplementation();
}

bool AdsManager::FullScreenAdShowing() const {
  if (!_allGameAds) return false;
  for (const auto& [id, ad] : *_allGameAds)
    if (ad->fullScreenShowing()) return true;
  return false;
}

// The map keeps ownership. The returned pointer is valid only until the ad is destroyed, so it
// should not be stored; an unknown id gives null.
BaseAd* AdsManager::FindAd(const std::string& adUnitId) const {
  if (!_allGameAds) return nullptr;
  auto it = _allGameAds->find(adUnitId);
  return it == _allGameAds->end() ? nullptr : it->second.get();
}

void AdsManager::OnAdStateChanged(const GameAdInfo& info, State state) {
  if (state == State::Closed) {
    Log::Info("AdsManager, adClosedEvent fired for gameAdInfo--> " + info.adUnitID);
    // The closed ad's entry is normally still in the map, so the same object loads again and the
    // next showing is ready in advance. Other kinds wait for an explicit load.
    if (info.adType == AdType::RewardedVideo || info.adType == AdType::Interstitial) LoadAd(&info);
  }
  // Any state other than PresentedToUser clears the flag, so a failed show or a destroy resets it
  // as well as a normal close.
  if (info.adType == AdType::AppOpenAd) appOpenPresented = state == State::PresentedToUser;
}

void AdsManager::OnAdPaid(const GameAdInfo& info, const localads::AdValue& value,
                          const std::string& adapterClassName) {
  Log::Info("AdsManager, adPaidEvent fired for gameAdInfo--> " + info.adUnitID + "with value--> " +
            std::to_string(value.Value));
  // Analytics gets the value undivided, as text, together with its currency and precision.
  AnalitikaSve::LogRoasEvent(std::to_string(value.Value), value.CurrencyCode,
                             localads::PrecisionName(value.Precision), info.adUnitID,
                             adapterClassName);
  UserEarningsController::addNewUserEarningsEvent.Invoke(
      static_cast<float>(value.Value) / 1000000.0f, true);
}

// Only logs; the manager itself grants nothing for a reward.
void AdsManager::OnUserReceivedReward(const GameAdInfo& info) {
  Log::Info("AdsManager, userReceivedRewrad fired for gameAdInfo--> " + info.adUnitID);
}

}  // namespace vurble
