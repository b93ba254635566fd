#pragma once
// A start scene for the ad and analytics tests: the services' own objects plus a small hub
// named "Komunikacija" that builds and shows its two interstitial placements as the game's hub
// does, and records what its show callbacks report (and on which thread).
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Store.h"
#include "services/ads/AdServices.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GameAdInfo.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble::testing {

inline const std::string kMainUnit = "test-pub-1/1";
inline const std::string kMiniUnit = "test-pub-1/2";

class TestHub : public Behaviour {
 public:
  VURBLE_COMPONENT(TestHub)
  struct Shown {
    std::string placement;
    bool success;
    bool onMainThread;
  };
  static inline std::vector<Shown> shown;

  GameAdInfo interstitialInfo, interstitialMiniGameInfo;

  TestHub() {
    On("LoadInterstitial", [this] {
      interstitialInfo = GameAdInfo(kMainUnit, GameAdInfo::AdType::Interstitial, 60);
      AdsManager::Instance->LoadAd(&interstitialInfo);
    });
    On("LoadInterstitialMiniGames", [this] {
      interstitialMiniGameInfo = GameAdInfo(kMiniUnit, GameAdInfo::AdType::Interstitial, 60);
      AdsManager::Instance->LoadAd(&interstitialMiniGameInfo);
    });
    On("Reklame", [this](const std::string& s) {
      bool mini = s.find("MiniIgrice") != std::string::npos;
      AdsManager::Instance->ShowAd(
          mini ? &interstitialMiniGameInfo : &interstitialInfo, [mini](bool ok) {
            shown.push_back({mini ? "mini" : "normal", ok, E().IsMainThread()});
            Log::Info(
                std::string(mini ? "ShowInterstitialAd mini " : "ShowInterstitialAd normal ") +
                "success = " + (ok ? "True" : "False"));
          });
    });
  }
};

// Scene 0 with the services; `before` runs first (e.g. to store an age).
inline testkit::HeadlessGame::Registration StartScene(std::function<void(Engine&)> before = {}) {
  return [before](Engine& e) {
    e.RegisterScene(0, "Start", [before](Engine& e) {
      if (before) before(e);
      e.CreateObject("Komunikacija")->AddComponent<TestHub>();
      BuildAdsAndAnalytics(e);
    });
  };
}

inline std::function<void(Engine&)> StoreAge(int age) {
  return [age](Engine&) { Store::SetInt("userAgePrefsKey", age); };
}

}  // namespace vurble::testing
