/*
 * Defines the game's table of ad placements as constants, and turns an ad kind into the text that
 * AdsManager writes to its log when it loads an ad.
 */
#include "services/ads/GameAds.h"

namespace vurble {

using T = GameAdInfo::AdType;
// The ids in this table have to differ, because AdsManager keys its ad objects by id: two
// placements sharing one would share the object created by the first load.
const GameAdInfo GameAds::InterstitialAdOnEntry{"vurble-pub-4172093385/1003", T::Interstitial, 0};
const GameAdInfo GameAds::InterstitialPlayAgain{"vurble-pub-4172093385/1004", T::Interstitial, 0};
const GameAdInfo GameAds::RewardedVideo{"vurble-pub-4172093385/2001", T::RewardedVideo, 0};
const GameAdInfo GameAds::AppOpen{"vurble-pub-4172093385/3001", T::AppOpenAd, 0};
const GameAdInfo GameAds::BottomBanner{"vurble-pub-4172093385/4001", T::RegularBanner, 0};

std::string AdTypeName(GameAdInfo::AdType t) {
  switch (t) {
    case T::None:
      return "None";
    case T::Interstitial:
      return "Interstitial";
    case T::RegularBanner:
      return "RegularBanner";
    case T::RewardedVideo:
      return "RewardedVideo";
    case T::AppOpenAd:
      return "AppOpenAd";
    case T::AdaptiveBanner:
      return "AdaptiveBanner";
    case T::SecondNetworkInterstitial:
      return "SecondNetworkInterstitial";
    case T::SecondNetworkRewardedVideo:
      return "SecondNetworkRewardedVideo";
  }
  return std::to_string(static_cast<int>(t));
}

}  // namespace vurble
