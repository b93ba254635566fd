/*
 * Declares how each ad kind fills in BaseAd's hooks. The Implementation methods act on the
 * network's ad, and the Handle methods receive its answers and turn them into states and reports.
 * Each object owns its ad through a shared pointer that is released on destroy.
 */
#pragma once
// The ad objects by kind: interstitial, rewarded video, app-open, banner, and the second
// network's interstitial and rewarded video, which only record their loading state.
#include <memory>
#include <string>

#include "services/ads/BaseAd.h"

namespace vurble {

// Full-screen ad with a minimum gap between showings, measured from the last opening or closing,
// whichever came later.
class InterstitialAdObject : public BaseAd {
 public:
  explicit InterstitialAdObject(const vurble::GameAdInfo& info);
  void LoadAdImplementation() override;
  void ShowAdImplementation() override;
  void DestroyAdImplementation() override;

  // Empty until the first payment, when HandlePaid reads it from the ad.
  std::string mediationAdapterClassName;
  float timeBetweenAds = 0;
  // Null until HandleLoaded. Closing does not reset it; the next load replaces it and a destroy
  // clears it.
  std::shared_ptr<localads::Ad> interstitialAd;
  localads::AdValue lastAdValue;
  // Starts far in the past so that the first ad is not held back: at time 5 the elapsed time is
  // 1005, which passes a gap of 30.
  float timeLastInterstitialShown = -1000;

  void HandleLoaded(std::shared_ptr<localads::Ad> ad) override;
  void HandleLoadFailed(const localads::AdError& error) override;
  void HandleOpened() override;
  void HandleClosed() override;
  void HandleFailedToShow(const localads::AdError& error) override;
  void HandlePaid(const localads::AdValue& value) override;
};

// The one kind here that overrides HandleReward.
class RewardedVideoAdObject : public BaseAd {
 public:
  explicit RewardedVideoAdObject(const vurble::GameAdInfo& info);
  void LoadAdImplementation() override;
  void ShowAdImplementation() override;
  void DestroyAdImplementation() override;

  std::string mediationAdapterClassName;
  std::shared_ptr<localads::Ad> rewardedAd;
  localads::AdValue lastAdValue;

  void HandleLoaded(std::shared_ptr<localads::Ad> ad) override;
  void HandleLoadFailed(const localads::AdError& error) override;
  void HandleOpened() override;
  void HandleClosed() override;
  void HandleFailedToShow(const localads::AdError& error) override;
  void HandlePaid(const localads::AdValue& value) override;
  void HandleReward(const localads::Reward& reward) override;
};

class AppOpenAdObject : public BaseAd {
 public:
  explicit AppOpenAdObject(const vurble::GameAdInfo& info);
  void LoadAdImplementation() override;
  void ShowAdImplementation() override;
  void DestroyAdImplementation() override;

  std::string mediationAdapterClassName;
  std::shared_ptr<localads::Ad> appOpenAd;
  localads::AdValue lastAdValue;

  void HandleLoaded(std::shared_ptr<localads::Ad> ad) override;
  void HandleLoadFailed(const localads::AdError& error) override;
  void HandleOpened() override;
  void HandleClosed() override;
  void HandleFailedToShow(const localads::AdError& error) override;
  void HandlePaid(const localads::AdValue& value) override;
};

// The second base is how AdsManager::HideBannerAd recognises a banner: it casts to
// AdaptiveBannerInterface, and kinds without it are skipped.
class BannerAdObject : public BaseAd, public AdaptiveBannerInterface {
 public:
  explicit BannerAdObject(const vurble::GameAdInfo& info);
  void LoadAdImplementation() override;
  void ShowAdImplementation() override;
  void DestroyAdImplementation() override;
  void HideAdImplementation() override;

  // Copied from the placement on construction; it selects the adaptive or the standard size at
  // each load.
  vurble::GameAdInfo::AdType bannerType;
  std::string mediationAdapterClassName;
  // Set when a load is requested, not when it succeeds, so a non-null view does not mean an ad has
  // arrived.
  std::shared_ptr<localads::Ad> bannerView;

  void HandleLoaded(std::shared_ptr<localads::Ad> ad) override;
  void HandleLoadFailed(const localads::AdError& error) override;
  void HandleOpened() override;
  void HandleClosed() override;
  void HandleImpression() override;
  void HandleClicked() override;
  void HandlePaid(const localads::AdValue& value) override;
};

// The second ad network's kinds: they load and record the state, and never show anything.
class SecondNetworkAdObject : public BaseAd {
 public:
  using BaseAd::BaseAd;
  void LoadAdImplementation() override;
  void ShowAdImplementation() override {}
  void DestroyAdImplementation() override;
  void HandleLoaded(std::shared_ptr<localads::Ad> ad) override;
  void HandleLoadFailed(const localads::AdError& error) override;

 private:
  std::shared_ptr<localads::Ad> ad_;
};
// This class and the next add no behaviour: the base picks the format from adType, so the
// placement must carry the matching type.
class SecondNetworkInterstitialAdObject : public SecondNetworkAdObject {
 public:
  using SecondNetworkAdObject::SecondNetworkAdObject;
};
class SecondNetworkRewardedVideoAdObject : public SecondNetworkAdObject {
 public:
  using SecondNetworkAdObject::SecondNetworkAdObject;
};

}  // namespace vurble
