// The ad network calls back on its worker thread; the game sees every callback on the main
// thread only.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "services/ads/LocalAdNetwork.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/ServiceWorker.h"
#include "services/analytics/UserEarningsController.h"
#include "tests/services/ads_test_support.h"

namespace vurble::testing {
namespace {

// Checks both sides of the thread change: the network's own record must show the worker's thread
// for each callback, while the subscribers and the hub's show callback must run on the main
// thread.
TEST(AdsThreads, CallbacksComeFromTheWorkerAndTouchTheGameOnlyOnTheMainThread) {
  TestHub::shown.clear();
  testkit::HeadlessGame g({}, StartScene());
  g.Start();
  // One frame is well before the loads start at 1 s, so the subscriptions below also catch the
  // loading state.
  g.RunFrames(1);
  const std::thread::id mainThread = std::this_thread::get_id();
  ASSERT_TRUE(g.engine().IsMainThread());

  // Every consumer of the layer's events and of the revenue event notes its thread.
  std::vector<bool> onMain;
  auto* m = AdsManager::Instance;
  m->AdStateChangedClassEvent.Subscribe(
      [&](const GameAdInfo&, BaseAd::AdState) { onMain.push_back(E().IsMainThread()); });
  m->adPaidEvent.Subscribe([&](const GameAdInfo&, const localads::AdValue&, const std::string&) {
    onMain.push_back(E().IsMainThread());
  });
  // This event is static and outlives the game, while the handler writes to a local vector. The
  // returned id is kept so that the handler can be removed at the end of the test.
  const int revenue = UserEarningsController::addNewUserEarningsEvent.Subscribe(
      [&](float, bool) { onMain.push_back(E().IsMainThread()); });

  g.RunSeconds(2);
  E().SendMessage("Komunikacija", "Reklame", "pocetak");
  g.RunFrames(4);
  g.TapObject("AdCloseDugme");
  g.RunSeconds(1);

  const auto& fired = localads::Network::Get().fired();
  std::set<std::string> names;
  for (auto& f : fired) {
    names.insert(f.callback);
    EXPECT_NE(f.thread, mainThread) << f.callback;
    EXPECT_EQ(f.thread, ServiceWorker::Get().threadId()) << f.callback;
  }
  // The loop above would also pass on an empty record, so each stage of an ad's life must be seen
  // at least once.
  for (const char* n : {"loaded", "opened", "impression", "paid", "closed"})
    EXPECT_TRUE(names.count(n)) << n;

  ASSERT_EQ(TestHub::shown.size(), 1u);
  EXPECT_TRUE(TestHub::shown[0].onMainThread);
  ASSERT_GE(onMain.size(), 6u);  // loading, loaded, presented, closed, paid, revenue, ...
  for (bool b : onMain) EXPECT_TRUE(b);
  UserEarningsController::addNewUserEarningsEvent.Unsubscribe(revenue);
}

// Follows one payment of 4500 micros from the network to the analytics event and the stored
// totals, where it becomes 4500 / 1000000 = 0.0045 USD.
TEST(AdsThreads, APaidImpressionReachesAnalyticsAndTheRevenueTracker) {
  TestHub::shown.clear();
  testkit::HeadlessGame g({}, StartScene());
  g.Start();
  g.RunSeconds(2);
  // Set before the show, because the payment is reported while the ad is on screen.
  localads::Network::Get().paidMicros = 4500;
  E().SendMessage("Komunikacija", "Reklame", "pocetak");
  g.RunFrames(4);
  EXPECT_TRUE(g.LogContains("AdsManager, adPaidEvent fired for gameAdInfo--> " + kMainUnit +
                            "with value--> 4500"));
  EXPECT_TRUE(
      g.LogContains("LogRoasEvent valuemicros: 4500 :currency  USD :precision Estimated "
                    ":adunitid " +
                    kMainUnit + " :adapterClassName " + localads::kHouseAdapterClassName));
  auto events = localanalytics::Analytics::Get().Events();
  ASSERT_FALSE(events.empty());
  const auto& paid = events.front();
  EXPECT_EQ(paid.name, "paid_ad_impression");
  using P = localanalytics::Parameter;
  // The comparison covers the order and the types too: the amount goes out as text, not as a
  // number.
  EXPECT_EQ(paid.params, (std::vector<P>{{"valuemicros", "4500"},
                                         {"currency", "USD"},
                                         {"precision", "Estimated"},
                                         {"adunitid", kMainUnit},
                                         {"network", localads::kHouseAdapterClassName}}));
  // The two totals are equal because the only revenue so far came from an ad.
  EXPECT_FLOAT_EQ(Store::GetFloat("USER_TOTAL_EARNINGS_PREFS_KEY"), 0.0045f);
  EXPECT_FLOAT_EQ(Store::GetFloat("USER_ADS_EARNINGS_PREFS_KEY"), 0.0045f);
}

}  // namespace
}  // namespace vurble::testing
