// The ad layer with the game's own hub: the continue button's "Reklame" shows the main
// interstitial over the next scene once it has loaded.
#include <gtest/gtest.h>

#include "platform/core/Store.h"
#include "services/ads/AdsManager.h"
#include "shell/ShellScenes.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

TEST(AdsHub, ContinueShowsTheMainInterstitialOverTheNextScene) {
  testkit::HeadlessGame g({}, [](Engine& e) {
    // An age is stored, so the consent gate goes straight to its consent request.
    e.RegisterScene(0, "Pocetna", [](Engine&) { Store::SetInt("userAgePrefsKey", 30); });
    RegisterShellScenes(e);
  });
  g.Start();
  // The gate continues, the start scene proper shows its continue button 1 s later, the
  // interstitials load 1.5 s after the ad layer starts.
  g.RunUntil([&] { return g.Find("ContinueDugme") != nullptr; }, 10);
  g.RunSeconds(1);
  EXPECT_TRUE(g.LogContains("AdsManager, LoadAd : Interstitial : "));
  g.TapObject("ContinueDugme");
  g.RunFrames(4);
  EXPECT_TRUE(g.LogContains("ShowInterstitialAd normal success = true"));
  EXPECT_NE(g.Find("HouseAdvert"), nullptr);
  g.ExpectDrawn(g.Screenshot("house_advert_over_game"), {"HouseAdvert", "HouseAdvertIgraj"});
  g.Key("back");
  g.RunFrames(3);
  EXPECT_EQ(g.Find("HouseAdvert"), nullptr);
}

}  // namespace
}  // namespace vurble
