#pragma once
// The game's ad placements. The hub defines and uses the two interstitials it shows (the main
// one and the mini-games one); the placements of the table are defined
// for the other kinds, but no flow of the game loads or shows them.
#include "services/ads/GameAdInfo.h"

namespace vurble {

struct GameAds {
  // The one test device of the ad requests.
  static constexpr const char* TestDeviceId = "5F1C2B7A9E3D4C60A8B1E7F203D9C4AA";

  static const GameAdInfo InterstitialAdOnEntry;
  static const GameAdInfo InterstitialPlayAgain;
  static const GameAdInfo RewardedVideo;
  static const GameAdInfo AppOpen;
  static const GameAdInfo BottomBanner;
};

}  // namespace vurble
