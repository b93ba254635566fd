// Flappy's best score and play counter never go backwards: not with a second copy of the game on
// the same data folder, not with a disk that fills in the middle of a game.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "games/arcade/flappy/FlappyKeys.h"
#include "localization/UklopiTekst.h"
#include "localization/XMLParser.h"
#include "platform/core/Store.h"
#include "platform/render/Text.h"
#include "services/common/SaveGuard.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "services/gamesservice/GamesServiceConfig.h"
#include "services/gamesservice/LocalGamesService.h"
#include "shell/Keys.h"
#include "tests/games/arcade/flappy_util.h"
#include "tests/testkit/FullDisk.h"

namespace vurble {
namespace {

using flappytest::Igra;

// What a store file holds, read by a connection of its own past any full disk of the test (key ->
// value as text).
std::map<std::string, std::string> NaDisku(const std::string& path) {
  std::map<std::string, std::string> out;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, "unix") == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, COALESCE(sval, ival) FROM prefs", -1, &st, nullptr) ==
        SQLITE_OK)
      while (sqlite3_step(st) == SQLITE_ROW)
        out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  return out;
}

void Zavrsi(Igra& t, int skor) {
  if (!t.k().PoceoIgru) {
    t.Tap();
    t.g.RunFrames(1);
  }
  for (int i = 0; i < skor; ++i) t.g.engine().SendMessage("Kontrola", "PovecajBroj");
  t.g.engine().SendMessage("Kontrola", "KrajIgre");
  t.g.RunFrames(2);
}

// One copy of the game in a process of its own: signs in, starts Flappy (a play is counted, the
// best read), says so, waits for the word, ends its game with `skor` and reports the best it
// shows. Exits 0 when every step went as it should.
[[noreturn]] void Kopija(const std::string& dir, int skor, int spreman, int kreni) {
  Log::SetMinLevel(LogLevel::Warning);
  int rc = 1;
  {
    Igra t({"--seed", "3", "--data-dir", dir, "--player", "Ana"},
           [](Engine& e) { e.SendMessage(obj::GPlaySkripta, "LogujSe"); });
    if (t.g.RunUntilOrTimeout([] { return GPlaySkripta::instance->Logovan; }, 3)) {
      char c = 'r';
      char go = 0;
      if (write(spreman, &c, 1) == 1 && read(kreni, &go, 1) == 1) {
        Zavrsi(t, skor);
        const int prikazan = std::stoi(t.k().HighScoreText->text);
        rc = write(spreman, &prikazan, sizeof prikazan) == sizeof prikazan ? 0 : 1;
      }
    }
  }
  _exit(rc);
}

// Two copies on one folder, both started before either ends (each read the best as 0): the
// first scores 11, then the second 4. The best stays 11 on disk, on the second copy's end
// screen and on the leaderboard; both plays are counted; the sign-in is kept.
TEST(FlappyRecords, TwoCopiesOnOneFolderKeepTheHigherBestAndEveryPlay) {
  const std::string dir = testkit::MakeTempDir();
  struct Kanal {
    int odKopije[2], kaKopiji[2];
    pid_t pid;
  } kopije[2];
  const int skorovi[2] = {11, 4};
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(pipe(kopije[i].odKopije), 0);
    ASSERT_EQ(pipe(kopije[i].kaKopiji), 0);
    kopije[i].pid = fork();
    if (kopije[i].pid == 0) Kopija(dir, skorovi[i], kopije[i].odKopije[1], kopije[i].kaKopiji[0]);
  }
  for (auto& k : kopije) {
    char c = 0;
    ASSERT_EQ(read(k.odKopije[0], &c, 1), 1) << "a copy did not start";
  }
  int prikazan[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const char go = 'g';
    ASSERT_EQ(write(kopije[i].kaKopiji[1], &go, 1), 1);
    ASSERT_EQ(read(kopije[i].odKopije[0], &prikazan[i], sizeof(int)), sizeof(int));
  }
  for (auto& k : kopije) {
    int status = 0;
    waitpid(k.pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (int fd : {k.odKopije[0], k.odKopije[1], k.kaKopiji[0], k.kaKopiji[1]}) close(fd);
  }
  EXPECT_EQ(prikazan[0], 11);
  EXPECT_EQ(prikazan[1], 11) << "the second copy shows the best kept, not its own copy of it";
  const auto disk = NaDisku(dir + "/settings.db");
  EXPECT_EQ(disk.at(keys::HighScoreFlappy), "11");
  EXPECT_EQ(disk.at(keys::BrojFlappy), "2");
  EXPECT_TRUE(disk.count(keys::LogovanSaGoogle));
  // The local leaderboard: the player's best is the 11.
  testkit::HeadlessGame g({"--data-dir", dir, "--player", "Ana"}, flappytest::Scenes);
  g.Start();
  auto own = localgames::LocalGamesService::Get().OwnEntry(gamesconfig::kLeaderboards[0].id);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->score, 11);
  std::filesystem::remove_all(dir);
}

// The disk fills in the middle of a run: the new best is shown and used by the next game, the
// player is told once in the game's language, and once there is room again the best is on disk.
TEST(FlappyRecords, AFullDiskMidGameKeepsTheBestInPlayAndOnDiskOnceThereIsRoom) {
  testkit::FullDisk::Install();
  Igra t({"--seed", "3"}, [](Engine&) {
    Store::SetInt(keys::HighScoreFlappy, 3);
    Store::SetString("jezik", "Nemacki");
    XMLParser::jezik = "Nemacki";
  });
  const std::string path = t.g.dataDir() + "/settings.db";
  {
    testkit::FullDisk full;
    Zavrsi(t, 9);
    EXPECT_EQ(t.k().HighScoreText->text, "9");
    EXPECT_EQ(Store::GetInt(keys::HighScoreFlappy), 9);
    EXPECT_TRUE(t.g.LogContains("GP Publish Score id:0 Score:9"));
    GameObject* poruka = t.g.engine().Find("ServisPoruka");
    ASSERT_NE(poruka, nullptr) << "the player is told";
    // (A long note may be put on two lines to stay readable.)
    EXPECT_EQ(poruka->Find("Tekst")->GetComponent<UklopiTekst>()->Izvorni(),
              "Dein Fortschritt kann nicht gespeichert werden");
    t.g.RunSeconds(0.5);  // slid in
    t.g.ExpectDrawn(t.g.Screenshot("save_notice_de"), {"ServisPoruka", "Ikona", "Tekst"});
    // The next game starts from the best in play; a new best there is kept too.
    t.g.engine().LoadScene(3);
    t.g.RunFrames(2);
    EXPECT_EQ(t.k().High, 9);
    Zavrsi(t, 12);
    EXPECT_EQ(t.k().HighScoreText->text, "12");
    t.g.RunSeconds(3);  // retried meanwhile, in vain
    EXPECT_EQ(NaDisku(path).at(keys::HighScoreFlappy), "3");
  }
  EXPECT_EQ(t.g.LogCount("SaveGuard, the player is told"), 1) << "told once";
  t.g.RunSeconds(1.5);
  EXPECT_FALSE(Store::Unsaved());
  const auto disk = NaDisku(path);
  EXPECT_EQ(disk.at(keys::HighScoreFlappy), "12");
  EXPECT_EQ(disk.at(keys::BrojFlappy), "2");
}

}  // namespace
}  // namespace vurble
