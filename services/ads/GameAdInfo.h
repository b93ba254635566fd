#pragma once
// One ad placement: the ad network's ad unit id (also the key of its ad object), the kind of
// ad and, for interstitials, the shortest time between the end of one show and the next.
#include <string>

namespace vurble {

struct GameAdInfo {
  enum class AdType {
    None = 0,
    Interstitial = 1,
    RegularBanner = 2,
    RewardedVideo = 3,
    AppOpenAd = 4,
    AdaptiveBanner = 5,
    // The second ad network: its ad objects only record the loading state.
    SecondNetworkInterstitial = 6,
    SecondNetworkRewardedVideo = 7,
  };

  std::string adUnitID;
  AdType adType = AdType::None;
  float timeBetweenAds = 0;

  GameAdInfo() = default;
  GameAdInfo(std::string id, AdType type, float between = 0)
      : adUnitID(std::move(id)), adType(type), timeBetweenAds(between) {}
};

// "Interstitial", "RewardedVideo", ...; the number for a value outside the list.
std::string AdTypeName(GameAdInfo::AdType t);

}  // namespace vurble
