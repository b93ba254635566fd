// Remote configuration: every branch of the fetch, driven by the local service's modes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

#include "services/analytics/AnalitikaSve.h"
#include "tests/services/ads_test_support.h"

namespace vurble::testing {
namespace {

// One mode of the service with the outcome it must have. The name does double duty: it labels the
// test, and a name starting with "ok" tells the test that a remote value must have been read.
struct RemoteCase {
  const char* name;
  std::vector<std::string> flags;
  const char* file;  // remote_config.txt, or null for none
  bool value;
  std::vector<const char*> logs;
};
void PrintTo(const RemoteCase& c, std::ostream* os) {
  *os << c.name << ", flags " << ::testing::PrintToString(c.flags);
}

class AnalyticsRemote : public ::testing::TestWithParam<RemoteCase> {};

TEST_P(AnalyticsRemote, FetchOutcome) {
  const RemoteCase& c = GetParam();
  std::string dir = testkit::MakeTempDir();
  // The temporary stream closes at the end of this statement, so the file is complete on disk
  // before the game starts.
  if (c.file) std::ofstream(dir + "/remote_config.txt") << c.file;
  std::vector<std::string> flags = c.flags;
  flags.insert(flags.end(), {"--data-dir", dir});
  {
    // The inner block ends the game before its data folder is removed.
    testkit::HeadlessGame g(flags, StartScene());
    g.Start();
    g.RunSeconds(2);
    EXPECT_TRUE(AnalitikaSve::platformInitialized);
    EXPECT_TRUE(g.LogContains("Fetching data..."));
    EXPECT_EQ(AnalitikaSve::revoke_consent_settings_required, c.value);
    for (const char* l : c.logs) EXPECT_TRUE(g.LogContains(l)) << l;
    // The line with the white tag is logged when the value is read. "pending" shows why this is
    // checked apart from the fetch: it logs a completed fetch but reads nothing.
    bool readValue = g.LogContains("<color=white>revoke_consent_settings_required ---->> ");
    // rfind with position 0 is a "starts with" test, so a new row that reads a value needs a name
    // beginning with "ok".
    EXPECT_EQ(readValue, std::string(c.name).rfind("ok", 0) == 0);
  }
  std::filesystem::remove_all(dir);
}

// A successful fetch without a file gives true, so ok_remote_false is the row that proves the file
// is read. The failing modes leave the value false, and "error" does so even though its file says
// true. In ok_bad_line both a line without "=" and one with an empty key come before a good line,
// which must still be taken.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnalyticsRemote,
    ::testing::Values(
        RemoteCase{"ok_no_file",
                   {},
                   nullptr,
                   true,
                   {"Fetch completed successfully!", "<color=red>Remote data loaded and ready",
                    "revoke_consent_settings_required ---->> True</color>"}},
        RemoteCase{"ok_remote_false",
                   {},
                   "# remote values\nrevoke_consent_settings_required = false\n",
                   false,
                   {"revoke_consent_settings_required ---->> False</color>"}},
        RemoteCase{"ok_bad_line",
                   {},
                   "this line has no equals sign\n= 3\nrevoke_consent_settings_required=true\n",
                   true,
                   {"expected \"key = value\", the line is skipped"}},
        RemoteCase{"offline",
                   {"--offline"},
                   nullptr,
                   false,
                   {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        RemoteCase{"error",
                   {"--remote-config", "error"},
                   "revoke_consent_settings_required = true\n",
                   false,
                   {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        RemoteCase{"throttled",
                   {"--remote-config", "throttled"},
                   nullptr,
                   false,
                   {"Fetch encountered an error.", "Fetch throttled until "}},
        RemoteCase{"pending",
                   {"--remote-config", "pending"},
                   nullptr,
                   false,
                   {"Fetch completed successfully!", "Latest Fetch call still pending."}}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder where the values file should be: named, and the defaults kept.
TEST(AnalyticsRemote, AFolderInPlaceOfTheFileIsNamed) {
  std::string dir = testkit::MakeTempDir();
  std::filesystem::create_directory(dir + "/remote_config.txt");
  {
    testkit::HeadlessGame g({"--data-dir", dir}, StartScene());
    g.Start();
    g.RunSeconds(2);
    EXPECT_TRUE(g.LogContains("remote_config.txt is not a file; no values are read from it"));
    // The same value as in the ok_no_file row: an unreadable file counts as no file and not as a
    // failed fetch.
    EXPECT_TRUE(AnalitikaSve::revoke_consent_settings_required);
  }
  std::filesystem::remove_all(dir);
}

// Falling back to "ok" with no values file gives true. The failing modes would leave false, so the
// value tells which mode ran.
TEST(AnalyticsRemote, AnUnknownModeIsLoggedAndOkUsed) {
  testkit::HeadlessGame g({"--remote-config", "sometimes"}, StartScene());
  g.Start();
  g.RunSeconds(2);
  EXPECT_TRUE(g.LogContains("--remote-config wants ok, error, throttled or pending"));
  EXPECT_TRUE(AnalitikaSve::revoke_consent_settings_required);
}

}  // namespace
}  // namespace vurble::testing
