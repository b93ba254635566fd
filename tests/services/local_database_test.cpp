// The services' local databases keep the settings store's rules: a damaged file is set aside under
// a name of its own, anything else leaves the file alone and the run goes on in memory.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "services/common/LocalDatabase.h"
#include "tests/testkit/FullDisk.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

const char* kSchema = "CREATE TABLE IF NOT EXISTS t (v INTEGER);";

int SetAside(const std::string& dir) {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind("games.db.corrupt-", 0) == 0) ++n;
  return n;
}

// Writes a real database, then garbles one page in the middle: it still opens, but the check
// finds the damage.
void DamagedDatabase(const std::string& path) {
  {
    LocalDatabase db(std::filesystem::path(path).parent_path().string(), "games.db", kSchema);
    db.Exec("CREATE TABLE big (b BLOB)");
    for (int i = 0; i < 40; ++i) db.Exec("INSERT INTO big VALUES (randomblob(3000))");
  }
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(4096 * 5 + 100);
  for (int i = 0; i < 3000; ++i) f.put(static_cast<char>(0xA5));
}

TEST(LocalDatabase, ADamagedFileIsSetAsideEachTimeUnderANewName) {
  const std::string dir = testkit::MakeTempDir();
  const std::string path = dir + "/games.db";
  for (int round = 1; round <= 2; ++round) {
    DamagedDatabase(path);
    LocalDatabase db(dir, "games.db", kSchema);
    ASSERT_TRUE(db.ok());
    EXPECT_EQ(db.path(), path);
    EXPECT_TRUE(db.Exec("INSERT INTO t VALUES (1)"));
    EXPECT_EQ(SetAside(dir), round) << "an earlier set-aside copy was overwritten";
  }
  std::filesystem::remove_all(dir);
}

// A start on a full disk: the file is left as it is, and the run goes on in memory from what it
// holds (a leaderboard still shows its scores).
TEST(LocalDatabase, AFullDiskLeavesTheFileAndRunsInMemory) {
  const std::string dir = testkit::MakeTempDir();
  {
    LocalDatabase db(dir, "games.db", kSchema);
    for (int i = 0; i < 5; ++i) db.Exec("INSERT INTO t VALUES (?1)", {int64_t{i}});
  }
  {
    testkit::FullDisk full;
    LocalDatabase db(dir, "games.db", kSchema);
    EXPECT_TRUE(db.ok());
    EXPECT_EQ(db.path(), ":memory:");
    EXPECT_EQ(db.Query("SELECT count(*) FROM t").at(0).Int(0), 5) << "what the file holds";
    EXPECT_TRUE(db.Exec("INSERT INTO t VALUES (9)"));  // the run goes on
    EXPECT_EQ(db.Query("SELECT count(*) FROM t").at(0).Int(0), 6);
  }
  EXPECT_EQ(SetAside(dir), 0);
  LocalDatabase db(dir, "games.db", kSchema);
  EXPECT_EQ(db.Query("SELECT count(*) FROM t").at(0).Int(0), 5);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vurble
