// Revenue tracking: milestones, the age gate, and the session reports on going to the
// background.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/ads/LocalAdNetwork.h"
#include "services/analytics/AnalitikaSve.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/UserEarningsController.h"
#include "tests/services/ads_test_support.h"

namespace vurble::testing {
namespace {

using localanalytics::Analytics;

// Keeps the order in which the events were recorded. The prefix also matches the session reports
// ltv_total and ltv_adrevenue, so the tests use this only where the game has not gone to the
// background.
std::vector<std::string> LtvEvents() {
  std::vector<std::string> out;
  for (auto& n : Analytics::Get().EventNames())
    if (n.rfind("ltv_", 0) == 0) out.push_back(n);
  return out;
}

// Shows one interstitial worth `micros` and closes it.
void PaidImpression(testkit::HeadlessGame& g, const char* reklame, int64_t micros) {
  localads::Network::Get().paidMicros = micros;
  // The 60 s pacing applies here too, so two calls in quick succession must name different
  // placements or the second shows nothing.
  E().SendMessage("Komunikacija", "Reklame", reklame);
  // The payment arrives from the worker thread, so it needs frames to reach the totals before the
  // ad is closed.
  g.RunFrames(4);
  ASSERT_NE(g.Find("AdCloseDugme"), nullptr);
  g.TapObject("AdCloseDugme");
  g.RunFrames(4);
}

// A single payment can pass several milestones: 0.2 USD sends two, and the next 1.0 USD brings the
// total to 1.2 and sends two more without repeating the first ones.
TEST(AnalyticsRevenue, MilestonesAreSentOnceInOrderAsTheTotalPassesThem) {
  TestHub::shown.clear();
  testkit::HeadlessGame g({}, StartScene());
  g.Start();
  g.RunSeconds(2);
  ASSERT_NO_FATAL_FAILURE(PaidImpression(g, "pocetak", 200000));  // 0.2 USD
  EXPECT_EQ(LtvEvents(), (std::vector<std::string>{"ltv_0005", "ltv_0010"}));
  EXPECT_EQ(Store::GetInt("logFloorPrefsKeyPrefix_ltv_0010"), 1);
  EXPECT_FALSE(Store::HasKey("logFloorPrefsKeyPrefix_ltv_0050"));

  ASSERT_NO_FATAL_FAILURE(PaidImpression(g, "KrajMiniIgrice", 1000000));  // the total is now 1.2 USD
  EXPECT_EQ(LtvEvents(),
            (std::vector<std::string>{"ltv_0005", "ltv_0010", "ltv_0050", "ltv_0100"}));
  EXPECT_NEAR(Store::GetFloat("USER_TOTAL_EARNINGS_PREFS_KEY"), 1.2f, 1e-5);
  auto props = Analytics::Get().UserProperties();
  // Each payment sets the property again and the record keeps both entries. The second is compared
  // by its first three characters, since a float sum may print further digits.
  ASSERT_EQ(props.size(), 2u);
  EXPECT_EQ(props[0], (std::pair<std::string, std::string>{"total_rev_property", "0.2"}));
  EXPECT_EQ(props[1].first, "total_rev_property");
  EXPECT_EQ(props[1].second.substr(0, 3), "1.2");
}

// The mark is stored before the services start, as if an earlier session had sent the event. A
// payment of 0.2 passes both milestones, but only the unmarked one goes out.
TEST(AnalyticsRevenue, AMilestoneAlreadyMarkedIsNeverSentAgain) {
  testkit::HeadlessGame g(
      {}, StartScene([](Engine&) { Store::SetInt("logFloorPrefsKeyPrefix_ltv_0005", 1); }));
  g.Start();
  g.RunSeconds(2);
  // The second argument says whether the money came from an ad. With false the total grows, but
  // the ad total is not even created.
  UserEarningsController::addNewUserEarningsEvent.Invoke(0.2f, false);
  EXPECT_EQ(LtvEvents(), (std::vector<std::string>{"ltv_0010"}));
  EXPECT_FALSE(Store::HasKey("USER_ADS_EARNINGS_PREFS_KEY"));  // not ad revenue
}

// The age gate stops the sending, not the counting. As the milestones are marked all the same,
// they will not be sent later either.
TEST(AnalyticsRevenue, AChildSendsNothingWhileTotalsAndMilestoneKeysStillMove) {
  TestHub::shown.clear();
  testkit::HeadlessGame g({}, StartScene(StoreAge(12)));
  g.Start();
  g.RunSeconds(2);
  ASSERT_NO_FATAL_FAILURE(PaidImpression(g, "pocetak", 200000));
  // Going to the background would send the session reports for an adult, so this covers that path
  // as well.
  g.engine().SetAppPaused(true);
  g.engine().SetAppPaused(false);
  EXPECT_TRUE(Analytics::Get().Events().empty());
  EXPECT_TRUE(Analytics::Get().UserProperties().empty());
  EXPECT_NEAR(Store::GetFloat("USER_TOTAL_EARNINGS_PREFS_KEY"), 0.2f, 1e-6);
  EXPECT_NEAR(Store::GetFloat("USER_ADS_EARNINGS_PREFS_KEY"), 0.2f, 1e-6);
  EXPECT_EQ(Store::GetInt("logFloorPrefsKeyPrefix_ltv_0005"), 1);
  EXPECT_EQ(Store::GetInt("logFloorPrefsKeyPrefix_ltv_0010"), 1);
}

// The session sums are 0.25 + 0.5 = 0.75 in total and 0.25 from ads. The first pause reports them
// and starts them again from zero; the second still sends both reports, with 0.
TEST(AnalyticsRevenue, TwoBackgroundsInARowSendZeroTheSecondTime) {
  testkit::HeadlessGame g({}, StartScene());
  g.Start();
  g.RunSeconds(2);
  UserEarningsController::addNewUserEarningsEvent.Invoke(0.25f, true);
  UserEarningsController::addNewUserEarningsEvent.Invoke(0.5f, false);
  g.engine().SetAppPaused(true);
  EXPECT_TRUE(g.LogContains("EFLOGS currentSessionRevenue: 0.75"));
  EXPECT_TRUE(g.LogContains("EFLOGS currentSessionRevenueForAds: 0.25"));
  g.engine().SetAppPaused(false);
  g.engine().SetAppPaused(true);

  std::vector<std::pair<std::string, double>> reports;
  // The milestone events share the ltv_ prefix, so the two reports are picked by their full names.
  for (auto& e : Analytics::Get().Events())
    if (e.name == "ltv_total" || e.name == "ltv_adrevenue") {
      ASSERT_EQ(e.params.size(), 2u);
      EXPECT_EQ(e.params[0].name, "value");
      EXPECT_EQ(e.params[1], localanalytics::Parameter("currency", "USD"));
      // std::get throws if the value is held as another type, so this also requires the amount to
      // be sent as a double.
      reports.emplace_back(e.name, std::get<double>(e.params[0].value));
    }
  ASSERT_EQ(reports.size(), 4u);
  EXPECT_EQ(reports[0].first, "ltv_total");
  EXPECT_NEAR(reports[0].second, 0.75, 1e-6);
  EXPECT_EQ(reports[1].first, "ltv_adrevenue");
  EXPECT_NEAR(reports[1].second, 0.25, 1e-6);
  EXPECT_EQ(reports[2], (std::pair<std::string, double>{"ltv_total", 0}));
  EXPECT_EQ(reports[3], (std::pair<std::string, double>{"ltv_adrevenue", 0}));
}

// Such a small amount could easily be printed as 5e-04 or 0.000500; the property must read 0.0005.
TEST(AnalyticsRevenue, TheTotalRevenuePropertyIsAPlainDecimalNumber) {
  testkit::HeadlessGame g({}, StartScene());
  g.Start();
  g.RunSeconds(2);
  UserEarningsController::addNewUserEarningsEvent.Invoke(0.0005f, true);  // 500 micros
  auto props = Analytics::Get().UserProperties();
  ASSERT_EQ(props.size(), 1u);
  EXPECT_EQ(props[0], (std::pair<std::string, std::string>{"total_rev_property", "0.0005"}));
}

TEST(AnalyticsRevenue, NothingIsSentBeforeThePlatformIsInitialised) {
  testkit::HeadlessGame g({}, StartScene());
  // No frame runs after the start, so the platform is still not initialised when the payment comes
  // in. The milestone is marked although its event is not sent.
  g.Start();
  ASSERT_FALSE(AnalitikaSve::platformInitialized);
  UserEarningsController::addNewUserEarningsEvent.Invoke(0.2f, true);
  EXPECT_TRUE(Analytics::Get().Events().empty());
  EXPECT_EQ(Store::GetInt("logFloorPrefsKeyPrefix_ltv_0010"), 1);
}

TEST(AnalyticsRevenue, ACorruptAnalyticsDatabaseIsMovedAsideWithALogLine) {
  // The file is written in a scope of its own, so it is flushed and closed before the game opens
  // it as a database.
  std::string dir = testkit::MakeTempDir();
  { std::ofstream(dir + "/analytics.db") << "this is not a database, just some words"; }
  {
    testkit::HeadlessGame g({"--data-dir", dir}, StartScene());
    g.Start();
    g.RunSeconds(2);
    UserEarningsController::addNewUserEarningsEvent.Invoke(0.2f, true);
    EXPECT_TRUE(g.LogContains("analytics.db is damaged; moved to"));
    // The events come from a fresh database, so recording goes on after the damaged one has been
    // moved.
    EXPECT_EQ(LtvEvents(), (std::vector<std::string>{"ltv_0005", "ltv_0010"}));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vurble::testing
