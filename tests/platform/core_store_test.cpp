// The settings store: durable writes, a killed process, corrupt files; and the XML reader.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Store.h"
#include "platform/runner/Runner.h"
#include "tests/testkit/FullDisk.h"
#include "tests/testkit/HeadlessGame.h"

using namespace vurble;

namespace {

TEST(Store, KeysKeepTheirKindAndDefaults) {
  std::string dir = testkit::MakeTempDir();
  ASSERT_TRUE(Store::Open(dir + "/settings.db"));
  Store::SetInt("Sesija", 3);
  Store::SetFloat("sens", 0.5f);
  Store::SetString("jezik", "Srpski");
  EXPECT_EQ(Store::GetInt("Sesija"), 3);
  EXPECT_FLOAT_EQ(Store::GetFloat("sens"), 0.5f);
  EXPECT_EQ(Store::GetString("jezik"), "Srpski");
  EXPECT_EQ(Store::GetInt("jezik", -1), -1);  // asked as the wrong kind: the default
  EXPECT_EQ(Store::GetString("nema", "x"), "x");
  Store::SetString("jezik", "Engleski");  // overwrite
  Store::DeleteKey("Sesija");
  EXPECT_FALSE(Store::HasKey("Sesija"));
  auto all = Store::All();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].key, "jezik");
  EXPECT_EQ(all[0].value, "Engleski");
  Store::Close();
  ASSERT_TRUE(Store::Open(dir + "/settings.db"));
  EXPECT_EQ(Store::GetString("jezik"), "Engleski");
  Store::Close();
  std::filesystem::remove_all(dir);
}

TEST(Store, AWriteSurvivesAProcessKilledRightAfterIt) {
  std::string dir = testkit::MakeTempDir();
  std::string path = dir + "/settings.db";
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  if (pid == 0) {
    Store::Open(path);
    for (int i = 0; i < 50; ++i) Store::SetInt("k" + std::to_string(i), i);
    char c = 1;
    (void)!write(fds[1], &c, 1);  // acknowledged: now die without closing anything
    pause();
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(fds[0], &c, 1), 1);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  ASSERT_TRUE(Store::Open(path));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Store::GetInt("k" + std::to_string(i), -1), i);
  Store::Close();
  std::filesystem::remove_all(dir);
}

TEST(Store, ACorruptFileIsMovedAsideAndAFreshStoreUsed) {
  std::string dir = testkit::MakeTempDir();
  std::string path = dir + "/settings.db";
  {
    std::ofstream f(path, std::ios::binary);
    f << "this is not a database, just some bytes that happen to be here";
  }
  std::vector<std::string> lines;
  int sink =
      Log::AddSink([&](LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
  ASSERT_TRUE(Store::Open(path));
  Log::RemoveSink(sink);
  Store::SetInt("Sesija", 1);
  EXPECT_EQ(Store::GetInt("Sesija"), 1);
  bool aside = false;
  for (auto& e : std::filesystem::directory_iterator(dir))
    aside |= e.path().filename().string().rfind("settings.db.corrupt-", 0) == 0;
  EXPECT_TRUE(aside);  // the old bytes are kept, not lost
  bool told = false;
  for (auto& l : lines) told |= l.find("moved aside") != std::string::npos;
  EXPECT_TRUE(told);
  Store::Close();
  std::filesystem::remove_all(dir);
}

std::map<std::string, std::string> Keys(const std::string& path) {
  std::map<std::string, std::string> out;
  Store::OpenReadOnly(path);
  for (auto& e : Store::All()) out[e.key] = e.value;
  Store::Close();
  return out;
}

// A start on a full disk keeps every setting: the file is left as it is, the run keeps its
// settings in memory with a log line, and neither a second failing start nor printing the store
// moves or empties it.
TEST(Store, AFullDiskLosesNoSetting) {
  const std::string dir = testkit::MakeTempDir();
  const std::string path = dir + "/settings.db";
  ASSERT_TRUE(Store::Open(path));
  for (int i = 0; i < 5; ++i) Store::SetInt("k" + std::to_string(i), i);
  Store::Close();
  const auto before = Keys(path);
  ASSERT_EQ(before.size(), 5u);
  {
    testkit::FullDisk full;
    for (int start = 0; start < 2; ++start) {
      std::vector<std::string> lines;
      int sink = Log::AddSink(
          [&](LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
      EXPECT_FALSE(Store::Open(path));
      Log::RemoveSink(sink);
      bool told = false;
      for (auto& l : lines) {
        told |= l.find("left as it is") != std::string::npos;
        EXPECT_EQ(l.find("moved aside"), std::string::npos) << l;
      }
      EXPECT_TRUE(told);
      Store::SetInt("Sesija", 7);  // the run goes on, in memory
      EXPECT_EQ(Store::GetInt("Sesija"), 7);
      Store::Close();
    }
    // Printing the store on the full disk reads it and changes nothing.
    Runner r({"--data-dir", dir, "--print-store"}, nullptr);
    (void)r.Init();
  }
  for (auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
  EXPECT_EQ(Keys(path), before);
  std::filesystem::remove_all(dir);
}

// Another copy of the game writing the same file: a record raised or counted here is compared
// with, or added to, what is stored at the moment of writing, never with what this copy read.
TEST(Store, RecordsAreRaisedAndCountedAgainstTheValueStoredNow) {
  const std::string dir = testkit::MakeTempDir();
  const std::string path = dir + "/settings.db";
  ASSERT_TRUE(Store::Open(path));
  EXPECT_EQ(Store::RaiseInt("HighScoreFlappy", 4), 4);  // absent: the value itself
  EXPECT_EQ(Store::AddInt("brojFlappy"), 1);
  // The other copy, through a connection of its own.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other,
                         "UPDATE prefs SET ival = 11 WHERE key = 'HighScoreFlappy';"
                         "UPDATE prefs SET ival = 5 WHERE key = 'brojFlappy';"
                         "INSERT INTO prefs(key,kind,rval) VALUES('LongestPlayTime',1,30.5);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);
  struct Case {
    const char* what;
    std::function<double()> write;
    double kept;
  };
  const Case cases[] = {
      {"a lower best leaves the stored one", [] { return Store::RaiseInt("HighScoreFlappy", 6); },
       11},
      {"a higher best replaces it", [] { return Store::RaiseInt("HighScoreFlappy", 12); }, 12},
      {"a count goes on from the stored one", [] { return Store::AddInt("brojFlappy"); }, 6},
      {"a shorter time leaves the longest",
       [] { return Store::RaiseFloat("LongestPlayTime", 3.f); }, 30.5},
      {"a total adds up", [] { return Store::AddFloat("TotalPlayTime", 2.5f); }, 2.5},
      {"a count stops at the largest number",
       [] {
         Store::SetInt("Sesija", std::numeric_limits<int>::max() - 1);
         Store::AddInt("Sesija", 5);
         return Store::AddInt("Sesija");
       },
       std::numeric_limits<int>::max()},
      {"a key of another kind is replaced by the record",
       [] {
         Store::SetString("score", "x");
         return Store::RaiseInt("score", 3);
       },
       3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.write(), c.kept) << c.what;
  }
  Store::Close();
  const auto keys = Keys(path);
  EXPECT_EQ(keys.at("HighScoreFlappy"), "12");
  EXPECT_EQ(keys.at("brojFlappy"), "6");
  EXPECT_EQ(keys.at("LongestPlayTime"), "30.5");
  std::filesystem::remove_all(dir);
}

// Processes opening one new file at the same moment, then counting and raising on it at the same
// time, lose no increment and keep the higher best.
TEST(Store, ProcessesOnOneFileLoseNoIncrement) {
  const std::string dir = testkit::MakeTempDir();
  const std::string path = dir + "/settings.db";
  constexpr int kEach = 200, kCopies = 4;
  std::vector<pid_t> kids;
  for (int k = 0; k < kCopies; ++k) {
    pid_t pid = fork();
    if (pid == 0) {
      if (!Store::Open(path)) _exit(2);
      for (int i = 0; i < kEach; ++i) {
        Store::AddInt("brojJump");
        Store::RaiseInt("PoeniBroj", k == 0 ? i : kEach - i);
      }
      Store::Close();
      _exit(0);
    }
    kids.push_back(pid);
  }
  for (pid_t pid : kids) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const auto keys = Keys(path);
  EXPECT_EQ(keys.at("brojJump"), std::to_string(kCopies * kEach));
  EXPECT_EQ(keys.at("PoeniBroj"), std::to_string(kEach));
  std::filesystem::remove_all(dir);
}

// A disk that fills in the middle of a run: every value written meanwhile is read back from
// memory, written again at each retry, and on disk once there is room; a record raised
// meanwhile by another copy is kept.
TEST(Store, AFailedWriteIsKeptInMemoryAndWrittenOnceThereIsRoom) {
  testkit::FullDisk::Install();
  const std::string dir = testkit::MakeTempDir();
  const std::string path = dir + "/settings.db";
  ASSERT_TRUE(Store::Open(path));
  Store::SetInt("HighScoreFlappy", 3);
  Store::SetString("jezik", "Srpski");
  Store::SetString("tutWatch", "aa");
  EXPECT_EQ(Store::FailedWrites(), 0);
  std::vector<std::string> lines;
  int sink =
      Log::AddSink([&](LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
  {
    testkit::FullDisk full;
    EXPECT_EQ(Store::RaiseInt("HighScoreFlappy", 9), 9);
    EXPECT_EQ(Store::AddInt("brojFlappy"), 1);
    EXPECT_EQ(Store::AddInt("brojFlappy"), 2);
    Store::SetString("jezik", "Engleski");
    Store::DeleteKey("tutWatch");
    EXPECT_GT(Store::FailedWrites(), 0);
    EXPECT_TRUE(Store::Unsaved());
    EXPECT_FALSE(Store::Retry());
    // Every reader sees the values in play.
    EXPECT_EQ(Store::GetInt("HighScoreFlappy"), 9);
    EXPECT_EQ(Store::GetInt("brojFlappy"), 2);
    EXPECT_EQ(Store::GetString("jezik"), "Engleski");
    EXPECT_FALSE(Store::HasKey("tutWatch"));
    std::map<std::string, std::string> all;
    for (auto& e : Store::All()) all[e.key] = e.value;
    EXPECT_EQ(all, (std::map<std::string, std::string>{
                       {"HighScoreFlappy", "9"}, {"brojFlappy", "2"}, {"jezik", "Engleski"}}));
  }
  Log::RemoveSink(sink);
  int told = 0;
  for (auto& l : lines) told += l.find("kept in memory") != std::string::npos;
  EXPECT_EQ(told, 1) << "one line for the failure, not one per write";
  // Meanwhile another copy raised the best further.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "UPDATE prefs SET ival = 20 WHERE key = 'HighScoreFlappy'", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(Store::Retry());
  EXPECT_FALSE(Store::Unsaved());
  Store::Close();
  const auto keys = Keys(path);
  EXPECT_EQ(keys, (std::map<std::string, std::string>{
                      {"HighScoreFlappy", "20"}, {"brojFlappy", "2"}, {"jezik", "Engleski"}}));
  std::filesystem::remove_all(dir);
}

// A store that cannot be opened for writing at start is read for its values, never replaced by
// an empty one; what the run writes waits in memory and reaches the file once it can be written.
TEST(Store, AStoreThatCannotBeWrittenAtStartIsReadAndWrittenLater) {
  testkit::FullDisk::Install();
  const std::string dir = testkit::MakeTempDir();
  const std::string path = dir + "/settings.db";
  ASSERT_TRUE(Store::Open(path));
  Store::SetInt("userAgePrefsKey", 25);
  Store::SetString("PokrenuoIkada", "aaa");
  Store::SetInt("HighScoreVocke", 7);
  Store::Close();
  {
    testkit::FullDisk full;
    EXPECT_FALSE(Store::Open(path));
    EXPECT_TRUE(Store::ReadOnly());
    EXPECT_EQ(Store::GetInt("userAgePrefsKey", 19), 25);  // no age gate again
    EXPECT_TRUE(Store::HasKey("PokrenuoIkada"));
    EXPECT_EQ(Store::RaiseInt("HighScoreVocke", 5), 7);
    EXPECT_EQ(Store::AddInt("Sesija"), 1);
    EXPECT_FALSE(Store::Retry());
  }
  EXPECT_TRUE(Store::Retry());  // room again: opened for writing, the run's values written
  EXPECT_FALSE(Store::ReadOnly());
  Store::SetInt("FoodStart", 2);
  Store::Close();
  const auto keys = Keys(path);
  EXPECT_EQ(keys.at("userAgePrefsKey"), "25");
  EXPECT_EQ(keys.at("HighScoreVocke"), "7");
  EXPECT_EQ(keys.at("Sesija"), "1");
  EXPECT_EQ(keys.at("FoodStart"), "2");
  std::filesystem::remove_all(dir);
}

// The store file reached through a planted symbolic link is not followed: the link's target is
// left as it is.
TEST(Store, ASymbolicLinkInPlaceOfTheStoreIsNotFollowed) {
  const std::string dir = testkit::MakeTempDir();
  const std::string target = dir + "/elsewhere.db";
  std::ofstream(target) << "the player's own file";
  std::filesystem::create_symlink(target, dir + "/settings.db");
  EXPECT_FALSE(Store::Open(dir + "/settings.db"));
  Store::SetInt("Sesija", 1);
  EXPECT_EQ(Store::GetInt("Sesija"), 1);
  Store::Close();
  std::ifstream in(target);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "the player's own file");
  std::filesystem::remove_all(dir);
}

// A row without a key (written by something else) is skipped with a log line, not a crash.
TEST(Store, ARowWithoutAKeyIsSkipped) {
  const std::string dir = testkit::MakeTempDir();
  const std::string path = dir + "/settings.db";
  ASSERT_TRUE(Store::Open(path));
  Store::SetString("jezik", "Engleski");
  Store::Close();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "INSERT INTO prefs(key,kind,ival) VALUES(NULL,0,3)", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  const auto keys = Keys(path);
  EXPECT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys.at("jezik"), "Engleski");
  std::filesystem::remove_all(dir);
}

// Damaged files get names of their own: two in one second keep both copies.
TEST(Store, DamagedFilesAreSetAsideUnderNewNames) {
  const std::string dir = testkit::MakeTempDir();
  const std::string path = dir + "/settings.db";
  for (int i = 0; i < 2; ++i) {
    Store::Close();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a database " << i;
    ASSERT_TRUE(Store::Open(path));
    Store::Close();
  }
  int copies = 0;
  for (auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind("settings.db.corrupt-", 0) == 0) {
      ++copies;
      EXPECT_GT(std::filesystem::file_size(e.path()), 0u);
    }
  EXPECT_EQ(copies, 2);
  std::filesystem::remove_all(dir);
}

TEST(Xml, ChildrenByPositionCountCommentsAndInnerTextJoinsDescendants) {
  XmlDocument doc;
  ASSERT_TRUE(
      doc.Load("<root><a>one</a><!-- note --><b x=\"1.5\">t<i>wo</i></b>\n  <c/></root>", "test"));
  XmlNode root = doc.FirstChild();
  EXPECT_EQ(root.Name(), "root");
  ASSERT_EQ(root.ChildCount(), 4);
  EXPECT_EQ(root.Child(0).InnerText(), "one");
  EXPECT_EQ(root.Child(1).Name(), "#comment");
  EXPECT_EQ(root.Child(2).InnerText(), "two");
  EXPECT_EQ(root.Child(2).Attribute("x"), "1.5");
  EXPECT_FALSE(root.Child(2).HasAttribute("y"));
  EXPECT_EQ(root.Child(3).InnerText(), "");
  EXPECT_FALSE(root.Child(4).valid());
  EXPECT_EQ(root.Child(4).InnerText(), "");  // out of range reads as empty, never crashes
}

TEST(Xml, MalformedOrMissingResourceGivesEmptyDocumentAndALogLine) {
  std::vector<std::string> lines;
  int sink =
      Log::AddSink([&](LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
  XmlDocument doc;
  EXPECT_FALSE(doc.Load("<root><a>one</root>", "broken.xml"));
  EXPECT_FALSE(doc.FirstChild().valid());
  EXPECT_EQ(doc.FirstChild().Child(3).InnerText(), "");
  EXPECT_FALSE(doc.LoadResource("NoSuchLanguage/nothing"));
  EXPECT_FALSE(doc.LoadResource("../../etc/passwd"));
  Log::RemoveSink(sink);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("broken.xml: malformed XML"), std::string::npos);
  EXPECT_NE(lines[1].find("NoSuchLanguage/nothing not found"), std::string::npos);
  EXPECT_NE(lines[2].find("may not leave"), std::string::npos);
}

}  // namespace

namespace {

// A text resource nested 100,000 deep is refused with a line naming it (no stack overflow); a
// document nested a little is read as before.
TEST(Xml, DeepNestingIsRefusedWithALogLineAndShallowTextStillReads) {
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  deep += "x";
  for (int i = 0; i < 100000; ++i) deep += "</a>";
  std::vector<std::string> lines;
  int sink =
      Log::AddSink([&](LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
  XmlDocument doc;
  EXPECT_FALSE(doc.Load(deep, "text resource Engleski/deep.xml"));
  Log::RemoveSink(sink);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("Engleski/deep.xml: nested deeper than"), std::string::npos);

  std::string some;
  for (int i = 0; i < 100; ++i) some += "<a>t";
  for (int i = 0; i < 100; ++i) some += "</a>";
  ASSERT_TRUE(doc.Load(some, "some"));
  EXPECT_EQ(doc.FirstChild().InnerText(), std::string(100, 't'));
}

}  // namespace
