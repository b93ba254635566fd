#pragma once
// Configuration of the app shell: links, the support address, ad unit ids and the maker's
// other apps shown in the games list. Everything that is a value of the publisher lives here.
#include <string>
#include <vector>

namespace vurble::config {

inline const std::string kAppName = "Vurble";
inline const std::string kSupportMail = "support@vurble-games.example";
inline const std::string kSocialHandle = "@VurbleGames";
// The store's app page; an app id is appended.
inline const std::string kStoreAppPage = "https://play.google.com/store/apps/details?id=";
inline const std::string kThisAppId = "com.vurblegames.vurble";
inline const std::string kMoreGamesPage =
    "https://play.google.com/store/apps/developer?id=Vurble+Games";
inline const std::string kPrivacyPage = "https://vurble-games.example/privacy";

// Ad unit ids of the hub's two interstitial placements.
inline const std::string kInterstitialAdUnit = "ca-app-pub-0000000000000000/1000000001";
inline const std::string kInterstitialMiniGamesAdUnit = "ca-app-pub-0000000000000000/1000000002";
inline constexpr float kSecondsBetweenInterstitials = 60;

// The maker's other apps, listed at the end of the games list (entry name "App_" + id).
struct PromoApp {
  std::string id;       // store id
  std::string title;    // shown on the entry
  std::string picture;  // under assets/
};
inline const std::vector<PromoApp> kPromoApps = {
    {"com.vurblegames.puzzlepals", "Puzzle Pals", "games/promo_puzzle.svg"},
    {"com.vurblegames.paintparty", "Paint Party", "games/promo_paint.svg"},
};

}  // namespace vurble::config
