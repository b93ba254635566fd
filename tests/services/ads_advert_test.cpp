// The house advert: drawn over the game, takes all input, closes on its button, the back key,
// or by itself after 5 s.
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "services/ads/AdsManager.h"
#include "services/ads/HouseAdvert.h"
#include "services/ads/LocalAdNetwork.h"
#include "tests/services/ads_test_support.h"

namespace vurble::testing {
namespace {

// Counts the presses and back keys the game sees.
class InputProbe : public Behaviour {
 public:
  VURBLE_COMPONENT(InputProbe)
  static inline int presses = 0, backs = 0;
  void Update() override {
    if (Input::GetMouseButtonDown(0)) ++presses;
    if (Input::GetKeyDown(Key::Back)) ++backs;
  }
};

testkit::HeadlessGame::Registration WithProbe() {
  return StartScene([](Engine& e) { e.CreateObject("Probe")->AddComponent<InputProbe>(); });
}

void ShowAdvert(testkit::HeadlessGame& g) {
  g.RunSeconds(2);
  E().SendMessage("Komunikacija", "Reklame", "pocetak");
  g.RunFrames(3);
  ASSERT_NE(g.Find("HouseAdvert"), nullptr);
}

TEST(HouseAdvert, TakesAllInputAndClosesOnItsButton) {
  TestHub::shown.clear();
  InputProbe::presses = InputProbe::backs = 0;
  testkit::HeadlessGame g({}, WithProbe());
  g.Start();
  g.RunFrames(2);
  g.Tap(100, 700);
  g.RunFrames(2);
  ASSERT_EQ(InputProbe::presses, 1);  // the game sees input while no advert is up

  ASSERT_NO_FATAL_FAILURE(ShowAdvert(g));
  g.Tap(100, 700);  // on the advert's picture: a click, not a close
  g.RunFrames(3);
  EXPECT_NE(g.Find("HouseAdvert"), nullptr);
  EXPECT_EQ(InputProbe::presses, 1);
  g.TapObject("AdCloseDugme");
  g.RunFrames(3);
  EXPECT_EQ(g.Find("HouseAdvert"), nullptr);
  EXPECT_EQ(InputProbe::presses, 1);
  bool clicked = false;
  for (auto& f : localads::Network::Get().fired()) clicked |= f.callback == "clicked";
  EXPECT_TRUE(clicked);

  g.Tap(100, 700);  // at once: still the advert's (a tap meant for its close button)
  g.RunFrames(2);
  EXPECT_EQ(InputProbe::presses, 1);
  g.RunSeconds(localads::kAfterAdvertGuard);
  g.Tap(100, 700);
  g.RunFrames(2);
  EXPECT_EQ(InputProbe::presses, 2);  // input is back
}

TEST(HouseAdvert, ClosesOnTheBackKeyAndByItselfAfterFiveSeconds) {
  TestHub::shown.clear();
  InputProbe::presses = InputProbe::backs = 0;
  testkit::HeadlessGame g({}, WithProbe());
  g.Start();
  ASSERT_NO_FATAL_FAILURE(ShowAdvert(g));
  g.Key("back");
  g.RunFrames(3);
  EXPECT_EQ(g.Find("HouseAdvert"), nullptr);
  EXPECT_EQ(InputProbe::backs, 0);

  g.RunSeconds(61);
  E().SendMessage("Komunikacija", "Reklame", "pocetak");
  g.RunFrames(3);
  ASSERT_NE(g.Find("HouseAdvert"), nullptr);
  g.RunSeconds(4.8);
  EXPECT_NE(g.Find("HouseAdvert"), nullptr);
  g.RunSeconds(0.4);
  EXPECT_EQ(g.Find("HouseAdvert"), nullptr);
}

// The ad layer tells the game that a full-screen ad covers it from the show on (the scene loaded
// right after the show already knows it) until the ad has closed; a show that fails covers
// nothing for longer than its callback takes.
TEST(HouseAdvert, TheLayerKnowsWhileAFullScreenAdCoversTheGame) {
  {
    testkit::HeadlessGame g({}, StartScene());
    g.Start();
    g.RunSeconds(2);
    ASSERT_FALSE(AdsManager::Instance->FullScreenAdShowing());
    E().SendMessage("Komunikacija", "Reklame", "pocetak");
    EXPECT_TRUE(AdsManager::Instance->FullScreenAdShowing()) << "not at once with the show";
    g.RunSeconds(2);
    ASSERT_NE(g.Find("HouseAdvert"), nullptr);
    EXPECT_TRUE(AdsManager::Instance->FullScreenAdShowing());
    g.Key("back");
    g.RunFrames(3);
    EXPECT_EQ(g.Find("HouseAdvert"), nullptr);
    EXPECT_FALSE(AdsManager::Instance->FullScreenAdShowing());
  }
  {
    testkit::HeadlessGame g({"--ad-fail-show"}, StartScene());
    g.Start();
    g.RunSeconds(2);
    E().SendMessage("Komunikacija", "Reklame", "pocetak");
    g.RunFrames(3);
    EXPECT_TRUE(g.LogContains("Interstitial, ad failed to show with error: "));
    EXPECT_FALSE(AdsManager::Instance->FullScreenAdShowing());
  }
}

TEST(HouseAdvert, SurvivesTheSceneLoadThatFollowsTheContinueButton) {
  testkit::HeadlessGame g({}, [](Engine& e) {
    StartScene()(e);
    e.RegisterScene(2, "Soba", [](Engine& e) { e.CreateObject("Soba"); });
  });
  g.Start();
  ASSERT_NO_FATAL_FAILURE(ShowAdvert(g));
  g.engine().LoadScene(2);
  g.RunFrames(2);
  EXPECT_NE(g.Find("Soba"), nullptr);
  EXPECT_NE(g.Find("HouseAdvert"), nullptr);
  EXPECT_NE(AdsManager::Instance, nullptr);
}

TEST(HouseAdvert, Screenshots) {
  // Each creative on the 9:16 screen, and the first on a taller one (its sides cropped, the
  // close button, badge and time bar in the visible corners).
  for (int i = 0; i <= HouseAdvert::kCreativeCount; ++i) {
    const bool tall = i == HouseAdvert::kCreativeCount;
    std::vector<std::string> args{"--seed", "1"};
    if (tall) args.insert(args.end(), {"--screen", "720x1560"});
    testkit::HeadlessGame g(args, StartScene());
    g.Start();
    g.RunSeconds(2);
    GameAdInfo info(kMainUnit, GameAdInfo::AdType::Interstitial, 60);
    // Open the advert of each creative directly on a loaded network ad.
    std::shared_ptr<localads::Ad> ad;
    localads::Network::Get().Load(localads::AdFormat::Interstitial, "shot",
                                  [&](std::shared_ptr<localads::Ad> a, auto) { ad = a; });
    g.RunSeconds(1);
    ASSERT_TRUE(ad);
    GameObject* root = HouseAdvert::Open(g.engine(), localads::Network::Get(), ad, tall ? 0 : i);
    g.RunSeconds(1.5);
    std::string name = tall ? std::string("house_advert_tall_screen")
                            : std::string("house_advert_") + HouseAdvert::kCreatives[i].title;
    ASSERT_NE(root, nullptr);
    g.ExpectDrawn(g.Screenshot(name),
                  {"HouseAdvert", "HouseAdvertSlika", "HouseAdvertNaslov", "HouseAdvertIgraj"});
  }
}

}  // namespace
}  // namespace vurble::testing
