// The one way from the games, the room and the shell's screens to the services (links::): one
// answer to "is an advert on screen", one way a game's best score is kept and published, one way
// a play is counted.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "games/arcade/flappy/Flappy.h"
#include "games/arcade/fooddrop/FoodDrop.h"
#include "games/arcade/watchout/WatchOut.h"
#include "games/jump/Pudla.h"
#include "games/mastermind/Mastermind.h"
#include "games/spikes/Spikes.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Store.h"
#include "services/common/ServiceKeys.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/Komunikacija.h"
#include "shell/Scenes.h"
#include "shell/ServiceLinks.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;
using testkit::HeadlessGame;

// ---- adverts

// The room past the first session's explanation, its interstitial loaded.
void RoomWithAdvertLoaded(HeadlessGame& g) {
  testkit::ToRoom(g);
  if (Active(g, "ObjashnjenjeEkran")) {
    g.Tap(100, 100);
    g.RunFrames(2);
  }
  g.RunSeconds(2);
}

// Each of the three things that put a full-screen advert over the game, on its own: the answer
// is the same for every caller.
TEST(ServiceLinks, AnAdvertIsOnScreenWhicheverServiceShowsIt) {
  struct Case {
    const char* what;
    std::function<void(HeadlessGame&)> show, hide;
  };
  const int back = static_cast<int>(Key::Back);
  const std::vector<Case> cases = {
      {"the games service's flag", [](HeadlessGame&) { GPlaySkripta::ReklamaNaEkranu = true; },
       [](HeadlessGame&) { GPlaySkripta::ReklamaNaEkranu = false; }},
      {"the hub's flag (the native layer told the hub)",
       [](HeadlessGame& g) { testkit::Native(g, "Komunikacija ReklamaPrikazana x"); },
       [](HeadlessGame& g) { testkit::Native(g, "Komunikacija ReklamaSklonjena x"); }},
      {"an interstitial of the ad layer",
       [](HeadlessGame& g) {
         g.engine().SendMessage("Komunikacija", "Reklame", "pocetak");
         g.RunUntil([&] { return Active(g, "AdCloseDugme"); }, 3);
       },
       [back](HeadlessGame& g) {
         g.engine().input.KeyDown(back);  // the back key closes the advert
         g.RunFrames(2);
         g.engine().input.KeyUp(back);
         g.RunFrames(2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessGame g({"--seed", "1"}, testkit::WholeGame);
    g.Start();
    RoomWithAdvertLoaded(g);
    ASSERT_FALSE(links::ReklamaNaEkranu());
    c.show(g);
    EXPECT_TRUE(links::ReklamaNaEkranu());
    c.hide(g);
    EXPECT_FALSE(links::ReklamaNaEkranu());
  }
}

// The native layer may tell the hub alone that its advert covers the game: every back key of the
// room's screens waits for it all the same, and acts again once the advert has gone.
struct UnderTheHubsAdvert {
  const char* what;
  std::function<void(HeadlessGame&)> open;   // the screen whose back key is tried
  std::function<bool(HeadlessGame&)> stays;  // the screen is still there
};

void PrintTo(const UnderTheHubsAdvert& c, std::ostream* os) {
  *os << c.what;
}

class BackUnderTheHubsAdvert : public ::testing::TestWithParam<UnderTheHubsAdvert> {};

TEST_P(BackUnderTheHubsAdvert, WaitsForIt) {
  const UnderTheHubsAdvert& c = GetParam();
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  c.open(g);
  ASSERT_TRUE(c.stays(g));
  testkit::Native(g, "Komunikacija ReklamaPrikazana x");
  ASSERT_FALSE(GPlaySkripta::ReklamaNaEkranu) << "the advert must be the hub's alone";
  g.Key("back");
  g.RunFrames(3);
  EXPECT_TRUE(c.stays(g)) << "the back key acted under the advert";
  testkit::Native(g, "Komunikacija ReklamaSklonjena x");
  g.Key("back");
  g.RunFrames(3);
  EXPECT_FALSE(c.stays(g)) << "the back key does nothing once the advert has gone";
}

void RoomScreen(HeadlessGame& g, const char* index) {
  testkit::ToRoom(g);
  if (Active(g, "ObjashnjenjeEkran")) {
    g.Tap(100, 100);
    g.RunFrames(2);
  }
  g.engine().SendMessage("KontrolaSve", "UkljuciEkran", index);
  g.RunFrames(2);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackUnderTheHubsAdvert,
    ::testing::Values(UnderTheHubsAdvert{"Tutorial", [](HeadlessGame& g) { testkit::Continue(g); },
                                         [](HeadlessGame& g) {
                                           return g.engine().currentScene() == scene::Tutorial;
                                         }},
                      UnderTheHubsAdvert{
                          "Settings", [](HeadlessGame& g) { RoomScreen(g, "1"); },
                          [](HeadlessGame& g) { return Active(g, "SettingsEkran"); }},
                      UnderTheHubsAdvert{"Contact", [](HeadlessGame& g) { RoomScreen(g, "2"); },
                                         [](HeadlessGame& g) { return Active(g, "ContactEkran"); }},
                      UnderTheHubsAdvert{"HowTo", [](HeadlessGame& g) { RoomScreen(g, "3"); },
                                         [](HeadlessGame& g) { return Active(g, "HowToEkran"); }}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- best scores

// A value written by another copy of the game on the same data folder, through a connection of
// its own.
void AnotherCopyStores(const std::string& key, int value) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(Store::Path().c_str(), &other), SQLITE_OK);
  const std::string sql = "INSERT INTO prefs(key,kind,ival) VALUES('" + key + "',0," +
                          std::to_string(value) +
                          ") ON CONFLICT(key) DO UPDATE SET ival=" + std::to_string(value);
  EXPECT_EQ(sqlite3_exec(other, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
}

// What the games service was given, and what the device kept at that moment.
struct Published {
  std::string line;
  int storedThen;
};

struct GameBest {
  const char* game;
  links::ScoreBoard board;
  const char* key;  // kept as before
  int leaderboard;
  const char* hubLine;  // the hub's log line of a score sent through it; none: straight
};

void PrintTo(const GameBest& c, std::ostream* os) {
  *os << c.game;
}

class BestScoreOf : public ::testing::TestWithParam<GameBest> {};

// The best is kept before it is published, against the value stored at that moment: a lower
// score, or one lower than what another copy has stored since this game read its best, never
// brings it down, nor is published as the best.
TEST_P(BestScoreOf, IsStoredFirstAndNeverGoesDown) {
  const GameBest& c = GetParam();
  EXPECT_STREQ(c.board.key, c.key);
  EXPECT_EQ(c.board.leaderboard, c.leaderboard);
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ReachContinue(g);
  std::vector<Published> published;
  const std::string key = c.key;
  const int sink = Log::AddSink([&](LogLevel, std::string_view line, std::string_view) {
    if (line.find("GP Publish Score id:") != std::string_view::npos)
      published.push_back({std::string(line), Store::GetInt(key, -1)});
  });
  const std::string board = "GP Publish Score id:" + std::to_string(c.leaderboard) + " Score:";
  auto publishedAs = [&](int best) {
    return published.size() == 1 &&
           published[0].line.find(board + std::to_string(best)) != std::string::npos;
  };

  // The first score ever.
  links::BestScore b = links::RecordBestScore(c.board, 30, links::Publish::NewBest);
  EXPECT_EQ(b.best, 30);
  EXPECT_TRUE(b.isNew);
  EXPECT_EQ(Store::GetInt(key), 30);
  ASSERT_TRUE(publishedAs(30));
  EXPECT_EQ(published[0].storedThen, 30) << "published before it was stored";
  if (c.hubLine) {
    EXPECT_TRUE(g.LogContains(std::string(c.hubLine) + "30"));
  }
  published.clear();

  // This game read 30; another copy has kept 50 since. A 40 is not a new best.
  EXPECT_EQ(links::StoredBest(c.board), 30);
  AnotherCopyStores(key, 50);
  b = links::RecordBestScore(c.board, 40, links::Publish::NewBest);
  EXPECT_EQ(b.best, 50);
  EXPECT_FALSE(b.isNew);
  EXPECT_TRUE(published.empty()) << "a score that is not the best was published";
  b = links::RecordBestScore(c.board, 40, links::Publish::Best);
  EXPECT_EQ(b.best, 50);
  ASSERT_TRUE(publishedAs(50)) << "the best after a game is the stored one";
  EXPECT_EQ(Store::GetInt(key), 50);
  published.clear();

  // A new best beats the other copy's.
  b = links::RecordBestScore(c.board, 70, links::Publish::NewBest);
  EXPECT_EQ(b.best, 70);
  EXPECT_TRUE(b.isNew);
  ASSERT_TRUE(publishedAs(70));
  EXPECT_EQ(published[0].storedThen, 70) << "published before it was stored";
  EXPECT_EQ(links::StoredBest(c.board), 70);
  Log::RemoveSink(sink);
}

INSTANTIATE_TEST_SUITE_P(
    Games, BestScoreOf,
    ::testing::Values(
        GameBest{"Flappy", flappy::kRekord, "HighScoreFlappy", 0, nullptr},
        GameBest{"FoodDrop", fooddrop::kRekord, "HighScoreVocke", 1, nullptr},
        GameBest{"Jump", jump::kRekord, "PoeniBroj", 3, " Skor za ScorezaJump je:  "},
        GameBest{"Mastermind", mastermind::kRekord, "high", 4, " Skor za Master je:  "},
        GameBest{"WatchOut", watchout::kRekord, "HighScoreWatch", 5, nullptr},
        GameBest{"Spikes", spikes::kRekord, "score", 6, " Skor za ScorezaCatSpikes je:  "}),
    [](const auto& info) { return std::string(info.param.game); });

// The first score ever counts as the best, 0 too, where a game asks for that; otherwise a 0
// keeps nothing.
TEST(ServiceLinks, AFirstScoreOfNothingIsTheBestOnlyWhereTheGameSaysSo) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ReachContinue(g);
  links::BestScore b = links::RecordBestScore(flappy::kRekord, 0, links::Publish::NewBest);
  EXPECT_FALSE(b.isNew);
  EXPECT_FALSE(Store::HasKey(flappy::kRekord.key));
  b = links::RecordBestScore(watchout::kRekord, 0, links::Publish::NewBest, true);
  EXPECT_TRUE(b.isNew);
  EXPECT_TRUE(Store::HasKey(watchout::kRekord.key));
  EXPECT_TRUE(g.LogContains("GP Publish Score id:5 Score:0"));
  b = links::RecordBestScore(watchout::kRekord, 0, links::Publish::NewBest, true);
  EXPECT_FALSE(b.isNew) << "a 0 after a 0 is not a new best";
}

// ---- play counters

// Each counter goes up by one from the value stored now (another copy may have counted since),
// and a scene without the counters says so and counts nothing.
TEST(ServiceLinks, APlayIsCountedOnTheStoredCounter) {
  struct Case {
    links::Counter counter;
    const char* key;
  };
  const Case cases[] = {{links::Counter::TicTac, "brojTicTac"},
                        {links::Counter::Jump, "brojJump"},
                        {links::Counter::Spikes, "brojSpikes"},
                        {links::Counter::Flappy, "brojFlappy"},
                        {links::Counter::Food, "brojFood"}};
  HeadlessGame g(testkit::Args(), [](Engine& e) {
    testkit::AgeGiven();
    e.RegisterScene(0, "Brojaci", [](Engine& e) {
      BuildGamesServiceObject(e);
      BuildAchCounter(e);
    });
    e.RegisterScene(1, "Prazna", [](Engine&) {});
  });
  g.Start();
  g.RunFrames(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    links::CountPlay(c.counter);
    EXPECT_EQ(Store::GetInt(c.key), 1);
    AnotherCopyStores(c.key, 7);
    links::CountPlay(c.counter);
    EXPECT_EQ(Store::GetInt(c.key), 8);
  }
  g.engine().LoadScene(1);
  g.RunFrames(2);
  links::CountPlay(links::Counter::Flappy);
  EXPECT_EQ(Store::GetInt("brojFlappy"), 8);
  EXPECT_TRUE(g.LogContains("no AchCounter in the scene: the play is not counted"));
}

}  // namespace
}  // namespace vurble
