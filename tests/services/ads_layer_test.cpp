// The ad layer through a start scene with the services and a hub: loading, showing, pacing,
// the expiry reload, failures and the age-based request configuration.
#include <gtest/gtest.h>

#include <ostream>

#include "services/ads/AdObjects.h"
#include "services/ads/GameAds.h"
#include "services/ads/HouseAdvert.h"
#include "services/ads/LocalAdNetwork.h"
#include "tests/services/ads_test_support.h"

namespace vurble::testing {
namespace {

using State = BaseAd::AdState;

// The cast gives null both for a unit the manager does not know and for an ad of another kind. The
// tests dereference the result directly, so call this after the hub's loads have been asked for, 1
// s into the run.
InterstitialAdObject* Interstitial(const std::string& unit) {
  return dynamic_cast<InterstitialAdObject*>(AdsManager::Instance->FindAd(unit));
}

// Closes the advert on screen with its close button and lets the close reach the game.
void CloseAdvert(testkit::HeadlessGame& g) {
  // A fatal assertion in a void helper returns from the helper alone. Callers therefore wrap the
  // call in ASSERT_NO_FATAL_FAILURE, which stops the test as well.
  ASSERT_NE(g.Find("AdCloseDugme"), nullptr);
  g.TapObject("AdCloseDugme");
  g.RunFrames(4);
  ASSERT_EQ(g.Find("HouseAdvert"), nullptr);
}

TEST(AdsLayer, FirstReklameShowsOnceLoadedAndASecondWithinSixtySecondsShowsNothing) {
  // TestHub::shown is static and outlives a game, so reports from an earlier test in the same
  // process would upset the size checks below.
  TestHub::shown.clear();
  testkit::HeadlessGame g({}, StartScene());
  g.Start();
  g.RunSeconds(2);  // loads start 1 s after the layer starts and take 0.5 s
  ASSERT_TRUE(Interstitial(kMainUnit)->IsAdLoaded());

  // The hub looks for "MiniIgrice" in the message. "pocetak" does not contain it, so this asks for
  // the main placement.
  E().SendMessage("Komunikacija", "Reklame", "pocetak");
  g.RunFrames(3);
  ASSERT_EQ(TestHub::shown.size(), 1u);
  EXPECT_TRUE(TestHub::shown[0].success);
  EXPECT_TRUE(g.LogContains("ShowInterstitialAd normal success = True"));
  EXPECT_EQ(Interstitial(kMainUnit)->adState(), State::PresentedToUser);
  ASSERT_NE(g.Find("HouseAdvert"), nullptr);

  ASSERT_NO_FATAL_FAILURE(CloseAdvert(g));
  EXPECT_TRUE(g.LogContains("AdsManager, adClosedEvent fired for gameAdInfo--> " + kMainUnit));
  g.RunSeconds(1);  // the closed interstitial loads afresh
  ASSERT_TRUE(Interstitial(kMainUnit)->IsAdLoaded());

  // Starts the log afresh, so the refusal found below belongs to the second request.
  g.ClearLogs();
  // Another word for the same placement: "skip" lacks "MiniIgrice" too. The pacing goes by the ad,
  // not by the text that asked for it.
  E().SendMessage("Komunikacija", "Reklame", "skip");
  g.RunSeconds(1);
  EXPECT_TRUE(g.LogContains("Ad wont show, timeBetweenAds is less than: 60"));
  EXPECT_EQ(TestHub::shown.size(), 1u);  // no callback at all
  EXPECT_EQ(g.Find("HouseAdvert"), nullptr);
  // A refused request must not use up the loaded interstitial, since the later show needs it.
  EXPECT_TRUE(Interstitial(kMainUnit)->IsAdLoaded());

  // The two waits of 1 s above count as well: 1 + 1 + 59 = 61 s since the close, just past the
  // limit of 60.
  g.RunSeconds(59);  // more than 60 s after the close
  E().SendMessage("Komunikacija", "Reklame", "pocetak");
  g.RunFrames(3);
  ASSERT_EQ(TestHub::shown.size(), 2u);
  EXPECT_TRUE(TestHub::shown[1].success);
}

// Shows and closes the main interstitial, then asks for the mini-game one at once. If the two
// shared one clock, the second request would fall inside the first one's 60 s and be refused.
TEST(AdsLayer, TheTwoPlacementsKeepTheirOwnClocks) {
  TestHub::shown.clear();
  testkit::HeadlessGame g({}, StartScene());
  g.Start();
  g.RunSeconds(2);
  E().SendMessage("Komunikacija", "Reklame", "pocetak");
  g.RunFrames(3);
  ASSERT_NO_FATAL_FAILURE(CloseAdvert(g));

  E().SendMessage("Komunikacija", "Reklame", "KrajMiniIgrice");
  g.RunFrames(3);
  ASSERT_EQ(TestHub::shown.size(), 2u);
  EXPECT_EQ(TestHub::shown[1].placement, "mini");
  EXPECT_TRUE(TestHub::shown[1].success);
  EXPECT_EQ(Interstitial(kMiniUnit)->adState(), State::PresentedToUser);
  ASSERT_NO_FATAL_FAILURE(CloseAdvert(g));
  // Time for the closed ad to load again, so that the requests below are turned down for pacing
  // and not for a missing ad.
  g.RunSeconds(1);

  g.ClearLogs();
  E().SendMessage("Komunikacija", "Reklame", "KrajMiniIgrice6");
  E().SendMessage("Komunikacija", "Reklame", "pocetak");
  g.RunFrames(3);
  // One refusal per placement: "KrajMiniIgrice6" still contains "MiniIgrice" and goes to the mini
  // ad, "pocetak" to the main one.
  EXPECT_EQ(g.LogCount("Ad wont show, timeBetweenAds is less than: 60"), 2);
  EXPECT_EQ(TestHub::shown.size(), 2u);
}

TEST(AdsLayer, ReklameBeforeTheLoadReportsFalse) {
  TestHub::shown.clear();
  testkit::HeadlessGame g({}, StartScene());
  g.Start();
  // Loading runs from about 1.0 s to 1.5 s, so 1.2 s falls inside it. A change to either default
  // time moves this window.
  g.RunSeconds(1.2);  // the load has started, not finished
  ASSERT_EQ(Interstitial(kMainUnit)->adState(), State::InProcessOfLoading);
  E().SendMessage("Komunikacija", "Reklame", "pocetak");
  // No frame has run since the request, so the failure must be reported from within the ShowAd
  // call itself.
  ASSERT_EQ(TestHub::shown.size(), 1u);
  EXPECT_FALSE(TestHub::shown[0].success);
  EXPECT_TRUE(g.LogContains("Ad was not loaded, so we couldn't show it"));
  EXPECT_TRUE(g.LogContains("ShowInterstitialAd normal success = False"));
}

TEST(AdsLayer, UnknownPlacementAndNullPlacement) {
  TestHub::shown.clear();
  testkit::HeadlessGame g({}, StartScene());
  g.Start();
  g.RunFrames(2);
  // The starting values are the opposite of what is expected, so a callback that is not called and
  // one that reports true both fail the test.
  bool called = false, result = true;
  // This unit is not handed to LoadAd anywhere, so the manager has no entry for it. The request
  // must still answer its callback, with false.
  GameAdInfo never("test-pub-1/99", GameAdInfo::AdType::Interstitial, 60);
  AdsManager::Instance->ShowAd(&never, [&](bool ok) {
    called = true;
    result = ok;
  });
  EXPECT_TRUE(called);
  EXPECT_FALSE(result);
  EXPECT_TRUE(
      g.LogContains("Ad not found in dictionary, it was either destroyed or load was not called"));
  // Without an ad info there is nothing to report on: the callback must stay silent, and FAIL
  // trips if it is called.
  AdsManager::Instance->ShowAd(nullptr, [](bool) { FAIL(); });
  EXPECT_TRUE(g.LogContains("AdsManager, ShowAd gameAdInfo je null"));
  AdsManager::Instance->LoadAd(nullptr);
  // Type None has no ad object to build, so the load must leave no entry behind.
  GameAdInfo none("test-pub-1/98", GameAdInfo::AdType::None);
  AdsManager::Instance->LoadAd(&none);
  EXPECT_EQ(AdsManager::Instance->FindAd("test-pub-1/98"), nullptr);
}

TEST(AdsLayer, ALoadedInterstitialIsKeptForAnHourThenLoadedAfresh) {
  testkit::HeadlessGame g({}, StartScene());
  g.Start();
  g.RunSeconds(2);
  auto* ad = Interstitial(kMainUnit);
  ASSERT_TRUE(ad->IsAdLoaded());
  auto& net = localads::Network::Get();
  const size_t loads = net.loadRequests().size();
  std::vector<State> states;
  // Subscribed after the first load has finished, so the list holds just the changes caused by the
  // LoadAd calls below.
  AdsManager::Instance->AdStateChangedClassEvent.Subscribe(
      [&](const GameAdInfo&, State s) { states.push_back(s); });

  // Moves the clock by hand without running frames. The ad is now about 3000 s old, under the 3600
  // s limit, so LoadAd must neither change its state nor send a request.
  g.engine().realtimeSinceStartup += 3000;  // within the hour
  AdsManager::Instance->LoadAd(ad->gameAdInfo());
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(net.loadRequests().size(), loads);

  // 3000 + 700 = 3700 s, past the limit. LoadAd itself must then go through the three states in
  // this order, as no frame runs before the check.
  g.engine().realtimeSinceStartup += 700;  // now older than 3600 s
  AdsManager::Instance->LoadAd(ad->gameAdInfo());
  EXPECT_EQ(states,
            (std::vector<State>{State::Expired, State::Destroyed, State::InProcessOfLoading}));
  EXPECT_EQ(net.loadRequests().size(), loads + 1);
  g.RunSeconds(1);
  // The pointer taken before the expiry is read again, so the reload has to keep the same ad
  // object in spite of its Destroyed state.
  EXPECT_TRUE(ad->IsAdLoaded());
}

TEST(AdsLayer, AFailedShowReportsFalseClosesAndReloads) {
  TestHub::shown.clear();
  // The flag makes the show fail while loading still works, so the request gets past the loaded
  // check and fails later, in the advert itself.
  testkit::HeadlessGame g({"--ad-fail-show"}, StartScene());
  g.Start();
  g.RunSeconds(2);
  E().SendMessage("Komunikacija", "Reklame", "pocetak");
  g.RunFrames(3);
  ASSERT_EQ(TestHub::shown.size(), 1u);
  EXPECT_FALSE(TestHub::shown[0].success);
  EXPECT_TRUE(g.LogContains("Interstitial, ad failed to show with error: "));
  EXPECT_EQ(g.Find("HouseAdvert"), nullptr);
  g.RunSeconds(1);
  EXPECT_TRUE(Interstitial(kMainUnit)->IsAdLoaded());  // reloaded after the failure
}

TEST(AdsLayer, NoFillLeavesTheAdNotLoaded) {
  TestHub::shown.clear();
  testkit::HeadlessGame g({"--ad-fill", "0", "--ad-load-seconds", "0.25"}, StartScene());
  g.Start();
  // Loads start at 1 s and end 0.25 s later, so by 1.5 s the answer is in. NotLoaded therefore
  // means a refused load and not one still running.
  g.RunSeconds(1.5);
  EXPECT_EQ(Interstitial(kMainUnit)->adState(), State::NotLoaded);
  E().SendMessage("Komunikacija", "Reklame", "pocetak");
  ASSERT_EQ(TestHub::shown.size(), 1u);
  EXPECT_FALSE(TestHub::shown[0].success);
}

TEST(AdsLayer, BadFlagValuesAreLoggedAndTheDefaultsUsed) {
  // "lots" is no number at all, while "-3" is one but negative; both must be refused. With the
  // default of 0.5 s the ad is loaded by the 2 s mark.
  testkit::HeadlessGame g({"--ad-fill", "lots", "--ad-load-seconds", "-3"}, StartScene());
  g.Start();
  g.RunSeconds(2);
  EXPECT_TRUE(g.LogContains("--ad-fill wants a number"));
  EXPECT_TRUE(g.LogContains("--ad-load-seconds wants a number"));
  EXPECT_TRUE(Interstitial(kMainUnit)->IsAdLoaded());
}

// One row per stored age, with the request settings it must lead to. underAge is the word the log
// prints, not a flag.
struct AgeCase {
  int age;  // -1: no age stored
  localads::TagForChildDirectedTreatment child;
  localads::MaxAdContentRating rating;
  const char* underAge;
};
// GoogleTest finds this by argument-dependent lookup and uses it to name the row in a failure;
// without it the struct is printed as raw bytes.
void PrintTo(const AgeCase& c, std::ostream* os) {
  *os << (c.age < 0 ? std::string("no age stored") : "age " + std::to_string(c.age))
      << ", under age " << c.underAge;
}

class AdsAge : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AdsAge, RequestConfigurationFollowsTheStoredAge) {
  const AgeCase c = GetParam();
  // A null function makes StartScene skip its first step, so no age is stored at all. Otherwise
  // the age is stored before the ad layer is built.
  testkit::HeadlessGame g({}, StartScene(c.age >= 0 ? StoreAge(c.age) : nullptr));
  g.Start();
  g.RunSeconds(2);
  const auto& config = localads::Network::Get().requestConfiguration();
  EXPECT_EQ(config.tagForChildDirectedTreatment, c.child);
  EXPECT_EQ(config.maxAdContentRating, c.rating);
  EXPECT_EQ(config.TestDeviceIds.size(), 1u);
  // With no stored age the layer works with 19, which is why the -1 row expects the same settings
  // as age 18.
  EXPECT_TRUE(g.LogContains("GDPR_TAG UserAge--->  " + std::to_string(c.age >= 0 ? c.age : 19)));
  EXPECT_TRUE(g.LogContains(std::string("GDPR_TAG User is under age---> ") + c.underAge));
  // The hub's loads went out with that configuration.
  ASSERT_FALSE(localads::Network::Get().loadRequests().empty());
  // The request keeps the rating it was sent with, so this fails if the configuration were set
  // after the hub's loads.
  EXPECT_EQ(localads::Network::Get().loadRequests().back().maxAdContentRating, c.rating);
}

using Child = localads::TagForChildDirectedTreatment;
using Rating = localads::MaxAdContentRating;
// The ages sit on both sides of each change: 12 is tagged as a child, 13 and 15 get PG, 16 and 17
// get T, and 18 has no rating limit.
INSTANTIATE_TEST_SUITE_P(
    Ages, AdsAge,
    ::testing::Values(AgeCase{12, Child::True, Rating::Unspecified, "True"},
                      AgeCase{13, Child::Unspecified, Rating::PG, "False"},
                      AgeCase{15, Child::Unspecified, Rating::PG, "False"},
                      AgeCase{16, Child::Unspecified, Rating::T, "False"},
                      AgeCase{17, Child::Unspecified, Rating::T, "False"},
                      AgeCase{18, Child::Unspecified, Rating::Unspecified, "False"},
                      AgeCase{-1, Child::Unspecified, Rating::Unspecified, "False"}),
    [](const auto& info) {
      // Test names may hold letters, digits and underscores, so -1 needs a word of its own:
      // "Age-1" would be refused.
      int a = info.param.age;
      return a < 0 ? std::string("NoAge") : "Age" + std::to_string(a);
    });

TEST(AdsLayer, TheOtherKindsLoadAndShowAsTheirTablesSay) {
  testkit::HeadlessGame g({}, StartScene());
  g.Start();
  g.RunFrames(2);
  auto* m = AdsManager::Instance;
  GameAdInfo banner = GameAds::BottomBanner, rewarded = GameAds::RewardedVideo,
             appOpen = GameAds::AppOpen;
  GameAdInfo second("test-pub-2/1", GameAdInfo::AdType::SecondNetworkInterstitial);
  m->LoadAd(&banner);
  m->LoadAd(&rewarded);
  m->LoadAd(&appOpen);
  m->LoadAd(&second);
  EXPECT_TRUE(g.LogContains("LoadAdImplementation RewardedVideoAdObject ad"));
  g.RunSeconds(1);
  EXPECT_TRUE(g.LogContains("Banner view loaded an ad with response : "));
  EXPECT_TRUE(g.LogContains("App open ad loaded with response : "));
  for (auto* info : {&banner, &rewarded, &appOpen, &second})
    EXPECT_TRUE(m->FindAd(info->adUnitID)->IsAdLoaded()) << info->adUnitID;

  bool bannerShown = false;
  m->ShowAd(&banner, [&](bool ok) { bannerShown = ok; });
  EXPECT_TRUE(bannerShown);
  // Hidden in the same frame as it was shown; the impression and the payment must still arrive in
  // the frames that follow.
  m->HideBannerAd(&banner);
  g.RunFrames(3);
  EXPECT_TRUE(g.LogContains("Banner view recorded an impression."));
  EXPECT_TRUE(g.LogContains("Banner view paid 4500 USD."));

  // A null callback is allowed here. appOpenPresented must be true while the advert is up and
  // false again after it closes.
  m->ShowAd(&appOpen, nullptr);
  g.RunFrames(3);
  EXPECT_TRUE(g.LogContains("Showing app open ad."));
  EXPECT_TRUE(g.LogContains("App open ad full screen content opened."));
  EXPECT_TRUE(g.LogContains("App open ad paid 4500 USD."));
  EXPECT_TRUE(m->appOpenPresented);
  g.RunSeconds(5.5);  // closes by itself
  EXPECT_TRUE(g.LogContains("App open ad full screen content closed."));
  EXPECT_FALSE(m->appOpenPresented);

  m->ShowAd(&rewarded, nullptr);
  g.RunSeconds(5.5);  // watched to the end: the reward is granted
  EXPECT_TRUE(g.LogContains("HandleRewarded HandleUserEarnedReward"));
  EXPECT_TRUE(
      g.LogContains("AdsManager, userReceivedRewrad fired for gameAdInfo--> " + rewarded.adUnitID));

  m->DestroyAd(&banner);
  EXPECT_EQ(m->FindAd(banner.adUnitID), nullptr);
  // Also clears the two interstitials that the hub loaded, so the count must reach zero and not
  // merely drop by the ads made here.
  m->DestroyAllAds();
  EXPECT_EQ(m->adCount(), 0u);
}

}  // namespace
}  // namespace vurble::testing
