// The games service: play counters, sign-in, scores and the leaderboard screen.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "platform/core/Camera.h"
#include "platform/core/Store.h"
#include "platform/render/Sprite.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "services/gamesservice/GamesServiceConfig.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "services/gamesservice/LocalGamesService.h"
#include "shell/Komunikacija.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

using localgames::LocalGamesService;
using testkit::HeadlessGame;

// Runs the games service in headless games and reads the outcome from the log, the Store and
// LocalGamesService. Plays reach AchCounter as messages. It counts them in the Store and sends an
// unlock request to the object named obj::GPlaySkripta, which is either the real service or a
// recorder. Sign-in, scores and the leaderboard go through GPlaySkripta::instance, and sign-in
// takes simulated time, so the tests run on before they check it. Runs that must share stored data
// are given the same --data-dir. The score ids 3 and 4 used below are indexes into kLeaderboards,
// matching these two constants.
const std::string kJumpBoard = gamesconfig::kLeaderboards[3].id;
const std::string kMastermindBoard = gamesconfig::kLeaderboards[4].id;

// Registers a start scene with the real service object and the counters, plus a camera and a
// backdrop so that screenshots have a scene under the overlays. Tests that only need to see the
// unlock requests register their own scene with UnlockRecorder instead.
HeadlessGame::Registration WithGamesService() {
  return [](Engine& e) {
    e.RegisterScene(0, "Pocetna", [](Engine& e) {
      GameObject* cam = e.CreateObject("Main Camera");
      cam->tag = "MainCamera";
      cam->localPosition = {0, 0, -10};
      cam->AddComponent<Camera>();
      e.CreateObject("Pozadina")->AddComponent<SpriteRenderer>("services/gate_bg.svg")->size = {
          7.2f, 12.8f};
      BuildGamesServiceObject(e);
      BuildAchCounter(e);
    });
  };
}

// Stands where the games-service object is and records what it is sent.
class UnlockRecorder : public Behaviour {
 public:
  VURBLE_COMPONENT(UnlockRecorder)
  std::vector<int> unlocks;
  UnlockRecorder() {
    // Repeats are kept in order of arrival, so a test can tell one request from two.
    On("OtkljucajAch", [this](int a) { unlocks.push_back(a); });
  }
};

TEST(GamesService, TheFiftiethJumpPlayUnlocksAndEveryLaterOneAsksAgain) {
  HeadlessGame g({}, [](Engine& e) {
    e.RegisterScene(0, "T", [](Engine& e) {
      e.CreateObject(obj::GPlaySkripta)->AddComponent<UnlockRecorder>();
      BuildAchCounter(e);
    });
  });
  g.Start();
  g.RunFrames(1);
  auto* rec = g.Find(obj::GPlaySkripta)->GetComponent<UnlockRecorder>();
  // The run starts from an empty store, so these 49 plays stop one short of the unlock at 50.
  for (int i = 0; i < 49; ++i) g.engine().SendMessage("AchCounter", "PovecajJump");
  EXPECT_TRUE(rec->unlocks.empty());
  EXPECT_TRUE(g.LogContains("brojPaljenjajump 49"));
  g.engine().SendMessage("AchCounter", "PovecajJump");
  EXPECT_EQ(rec->unlocks, std::vector<int>({1}));
  g.engine().SendMessage("AchCounter", "PovecajJump");
  // Play 51 sends the request again, so the rule is "50 or more" rather than "exactly 50". A
  // request made while signed out can therefore be made good by a later play.
  EXPECT_EQ(rec->unlocks, std::vector<int>({1, 1}));
  EXPECT_EQ(Store::GetInt("brojJump"), 51);
}

// One row per counter: the message that counts a play, the Store key, the log text the count is
// appended to (hence its trailing space), and the achievement index sent with the unlock. The log
// text can't be derived from the key: brojTicTac logs as "xo".
struct CounterCase {
  const char* op;
  const char* key;
  const char* log;
  int achievement;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CounterCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const CounterCase& c, std::ostream* os) {
  *os << c.op << " counts " << c.key << " for achievement " << c.achievement;
}

class PlayCounters : public ::testing::TestWithParam<CounterCase> {};

// Counts one play when its scene starts, as the games that count at the start of a run do; made
// before the counters, so its start step runs first.
class CountAtStart : public Behaviour {
 public:
  VURBLE_COMPONENT(CountAtStart)
  std::string op;
  // This reaches the counters before their own start step, so the stored count has to be available
  // by then. The test expects 50 from a stored 49, which a counter still at zero would miss.
  void Start() override { E().SendMessage("AchCounter", op); }
};

TEST_P(PlayCounters, ContinueFromTheStoredCountAndUnlockTheirAchievement) {
  const std::string dir = testkit::MakeTempDir();
  {
    // The first run exists only to write the stored count. Its block ends it before the second
    // game opens the same folder.
    HeadlessGame g({"--data-dir", dir}, WithGamesService());
    g.Start();
    g.RunFrames(1);
    // One below the threshold: the play at scene start makes 50 and the message sent later makes
    // 51, so both ask for the unlock.
    Store::SetInt(GetParam().key, 49);
  }
  // Both lambdas capture this string by value, because the inner one runs when the scene is built,
  // after the outer one has returned.
  const std::string op = GetParam().op;
  HeadlessGame g({"--data-dir", dir}, [op](Engine& e) {
    e.RegisterScene(0, "T", [op](Engine& e) {
      e.CreateObject(obj::GPlaySkripta)->AddComponent<UnlockRecorder>();
      e.CreateObject("Igra")->AddComponent<CountAtStart>()->op = op;
      BuildAchCounter(e);
    });
  });
  g.Start();
  g.RunFrames(1);
  EXPECT_TRUE(g.LogContains(std::string(GetParam().log) + "50"));
  g.engine().SendMessage("AchCounter", GetParam().op);
  EXPECT_TRUE(g.LogContains(std::string(GetParam().log) + "51"));
  EXPECT_EQ(Store::GetInt(GetParam().key), 51);
  EXPECT_EQ(g.Find(obj::GPlaySkripta)->GetComponent<UnlockRecorder>()->unlocks,
            std::vector<int>({GetParam().achievement, GetParam().achievement}));
}

// A stored count at the largest int (written by anything) stays there instead of overflowing.
TEST_P(PlayCounters, StopAtTheLargestCount) {
  const std::string dir = testkit::MakeTempDir();
  const std::string op = GetParam().op;
  HeadlessGame g({"--data-dir", dir}, [op](Engine& e) {
    e.RegisterScene(0, "T", [op](Engine& e) {
      e.CreateObject(obj::GPlaySkripta)->AddComponent<UnlockRecorder>();
      BuildAchCounter(e);
    });
  });
  // Opens the run's own settings file before Start, so the count is in place before the scene and
  // its counter exist.
  Store::Open(dir + "/settings.db");
  // One more play would overflow a signed int, which is undefined behaviour in C++, so the counter
  // has to check before it adds.
  Store::SetInt(GetParam().key, std::numeric_limits<int>::max());
  g.Start();
  g.RunFrames(1);
  g.engine().SendMessage("AchCounter", GetParam().op);
  EXPECT_EQ(Store::GetInt(GetParam().key), std::numeric_limits<int>::max());
}

// The achievement numbers follow the order of gamesconfig::kAchievements. The message name becomes
// the test's suffix, as in GamesService/PlayCounters.StopAtTheLargestCount/PovecajJump, so it must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    GamesService, PlayCounters,
    ::testing::Values(CounterCase{"PovecajTicTac", "brojTicTac", "brojPaljenjaxo ", 0},
                      CounterCase{"PovecajJump", "brojJump", "brojPaljenjajump ", 1},
                      CounterCase{"PovecajSpikes", "brojSpikes", "brojPaljenjaspikes ", 2},
                      CounterCase{"PovecajFlappy", "brojFlappy", "brojPaljenjaflappy ", 3},
                      CounterCase{"PovecajFood", "brojFood", "brojPaljenjafood ", 4}),
    [](const auto& info) { return std::string(info.param.op); });

TEST(GamesService, AnAchievementUnlocksOnlyWhileSignedIn) {
  HeadlessGame g({}, WithGamesService());
  g.Start();
  g.RunFrames(1);
  auto* ach = g.Find("AchCounter")->GetComponent<AchCounter>();
  // With this flag set a single play is enough to ask for the unlock: the counts here are only 1
  // and 2, far below 50.
  ach->test = true;
  const std::string flappy = gamesconfig::kAchievements[3].id;
  ach->PovecajFlappy();
  g.RunFrames(2);
  EXPECT_FALSE(LocalGamesService::Get().AchievementUnlocked(flappy));
  GPlaySkripta::instance->LogujSe();
  // LogujSe only starts the sign-in; the result arrives while the game runs on.
  g.RunSeconds(1.5);
  ach->PovecajFlappy();
  g.RunFrames(2);
  EXPECT_TRUE(LocalGamesService::Get().AchievementUnlocked(flappy));
}

TEST(GamesService, ScoresReportedWhileSignedOutAreDropped) {
  HeadlessGame g({}, WithGamesService());
  g.Start();
  g.RunFrames(1);
  // Signed out, the call still writes its log line, but the score goes nowhere. The value 100 is
  // higher than the later 40, so it would top the board if it had been kept.
  GPlaySkripta::instance->PublishScore(3, 100);
  EXPECT_TRUE(g.LogContains("GP Publish Score id:3 Score:100"));
  g.engine().SendMessage(obj::GPlaySkripta, "LogujSe");
  g.RunSeconds(1.5);
  g.ExpectDrawn(g.Screenshot("signin_toast"), {"ServisPoruka", "Ikona"});
  ASSERT_TRUE(GPlaySkripta::instance->Logovan);
  EXPECT_TRUE(GPlaySkripta::instance->JelLogovan());
  EXPECT_TRUE(LocalGamesService::Get().TopScores(kJumpBoard, 10).empty());  // not sent later
  GPlaySkripta::instance->PublishScore(3, 40);
  // The lower score neither replaces the 40 nor adds a second row for the same player.
  GPlaySkripta::instance->PublishScore(3, 0);  // a board keeps the best
  g.RunFrames(2);
  auto top = LocalGamesService::Get().TopScores(kJumpBoard, 10);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].score, 40);
  EXPECT_TRUE(top[0].own);
}

TEST(GamesService, SigningOutDeletesTheKeySoTheNextStartStaysSignedOut) {
  const std::string dir = testkit::MakeTempDir();
  {
    HeadlessGame g({"--data-dir", dir, "--player", "Mila"}, WithGamesService());
    g.Start();
    g.RunFrames(1);
    GPlaySkripta::instance->LogujSe();
    g.RunSeconds(1.5);
    EXPECT_EQ(Store::GetString("LogovanSaGoogle"), "aaa");
    EXPECT_TRUE(g.LogContains("LocalGames, sign-in succeeded for Mila"));
    EXPECT_EQ(Store::GetString("PrvoPokretanje"), "aaa");
  }
  {
    HeadlessGame g({"--data-dir", dir, "--player", "Mila"}, WithGamesService());
    g.Start();
    g.RunSeconds(1.5);
    EXPECT_TRUE(GPlaySkripta::instance->Logovan);  // the stored key signs in by itself
    // The message is handled at once: the checks below see the change without a frame being run.
    g.engine().SendMessage(obj::GPlaySkripta, "IzlogujSe");
    EXPECT_FALSE(GPlaySkripta::instance->Logovan);
    EXPECT_FALSE(GPlaySkripta::instance->JelLogovan());
    // The key has to be gone, not merely emptied, since its presence is what is tested here.
    EXPECT_FALSE(Store::HasKey("LogovanSaGoogle"));
  }
  HeadlessGame g({"--data-dir", dir, "--player", "Mila"}, WithGamesService());
  g.Start();
  // Longer than the 1.5 seconds that were enough for the automatic sign-in above, so an attempt
  // would have shown by now.
  g.RunSeconds(2);
  EXPECT_FALSE(GPlaySkripta::instance->Logovan);
  // This prefix matches both the "succeeded" and the "failed" line, so it rules out any attempt,
  // not just a successful one.
  EXPECT_FALSE(g.LogContains("LocalGames, sign-in"));
}

TEST(GamesService, AFailedSignInChangesNothingAndShowsAToast) {
  HeadlessGame g({"--signin", "fail"}, WithGamesService());
  g.Start();
  g.RunFrames(1);
  GPlaySkripta::instance->LogujSe();
  g.RunSeconds(1);
  EXPECT_FALSE(GPlaySkripta::instance->Logovan);
  EXPECT_FALSE(Store::HasKey("LogovanSaGoogle"));
  EXPECT_NE(g.engine().Find("ServisPoruka"), nullptr);
  EXPECT_TRUE(g.LogContains("LocalGames, sign-in failed"));
  // About 4.5 seconds after the request the toast has removed itself.
  g.RunSeconds(3.5);
  EXPECT_EQ(g.engine().Find("ServisPoruka"), nullptr);
}

// The flags for a run and whether the leaderboard should open in the end. An empty list means the
// default, where sign-in succeeds.
struct ShowCase {
  std::vector<std::string> args;
  bool opens;
};
void PrintTo(const ShowCase& c, std::ostream* os) {
  *os << "flags " << ::testing::PrintToString(c.args) << (c.opens ? ": opens" : ": stays shut");
}

class LeaderboardWhileSignedOut : public ::testing::TestWithParam<ShowCase> {};

TEST_P(LeaderboardWhileSignedOut, SignsInFirstAndOpensOnlyOnSuccess) {
  HeadlessGame g(GetParam().args, WithGamesService());
  g.Start();
  g.RunFrames(1);
  GPlaySkripta::instance->ShowLeaderBoard(4);
  EXPECT_TRUE(g.LogContains("GP Show LeaderBoard id:4"));
  EXPECT_FALSE(LocalGamesService::Get().leaderboardShowing());  // signing in first
  // The request has already started a sign-in, before a single frame has run.
  EXPECT_TRUE(LocalGamesService::Get().authenticating());
  g.RunSeconds(1.5);
  // Success and failure differ in four things that must agree: the overlay, the signed-in flag,
  // the log line for opening after sign-in, and the stored key.
  EXPECT_EQ(LocalGamesService::Get().leaderboardShowing(), GetParam().opens);
  EXPECT_EQ(GPlaySkripta::instance->Logovan, GetParam().opens);
  EXPECT_EQ(g.LogContains("logovao se posle show"), GetParam().opens);
  EXPECT_EQ(Store::HasKey("LogovanSaGoogle"), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(GamesService, LeaderboardWhileSignedOut,
                         ::testing::Values(ShowCase{{}, true},
                                           ShowCase{{"--signin", "fail"}, false}),
                         [](const auto& info) {
                           return info.param.opens ? "SignInOk" : "SignInFails";
                         });

// Three players of the same device have played Mastermind; the overlay lists them best first
// with the current player's row highlighted.
TEST(GamesService, TheLeaderboardOverlayListsTheBestScoresWithThePlayersOwn) {
  const std::string dir = testkit::MakeTempDir();
  const std::vector<std::pair<std::string, int>> plays = {
      {"Luka", 2450}, {"Mila", 3120}, {"Sara", 1875}, {"Nikola", 990}, {"Ana", 2210}};
  // A run signs in as its --player, so five runs on one folder leave five players' scores in the
  // same stored board.
  for (auto& [name, score] : plays) {
    HeadlessGame g({"--data-dir", dir, "--player", name}, WithGamesService());
    g.Start();
    GPlaySkripta::instance->LogujSe();
    // The score must wait for the sign-in to finish, or it would be dropped.
    g.RunSeconds(1.2);
    GPlaySkripta::instance->PublishScore(4, score);
    g.RunFrames(2);
  }
  HeadlessGame g({"--data-dir", dir, "--player", "Sara", "--date", "2025-06-01"},
                 WithGamesService());
  g.Start();
  g.RunSeconds(1.2);  // signed in again by the stored key
  GPlaySkripta::instance->ShowLeaderBoard(4);
  g.RunFrames(2);
  auto top = LocalGamesService::Get().TopScores(kMastermindBoard, 10);
  // Best first, the board reads Mila 3120, Luka 2450, Ana 2210, Sara 1875, Nikola 990, which puts
  // the current player, Sara, at index 3.
  ASSERT_EQ(top.size(), 5u);
  EXPECT_EQ(top[0].player, "Mila");
  EXPECT_EQ(top[3].player, "Sara");
  EXPECT_TRUE(top[3].own);
  EXPECT_FALSE(top[0].own);
  GameObject* board = g.engine().Find("LeaderboardEkran");
  // Stops the test here if the overlay is missing, as the next line calls through the pointer.
  ASSERT_NE(board, nullptr);
  EXPECT_NE(board->Find("RedSvoj"), nullptr);
  EXPECT_TRUE(g.engine().input.captured);  // the scene below sees no input
  g.RunSeconds(3);
  g.ExpectDrawn(g.Screenshot("leaderboard_overlay"),
                {"LeaderboardEkran", "Tabla", "RedSvoj", "LeaderboardZatvoriDugme"});
  g.TapObject("LeaderboardZatvoriDugme");
  g.RunFrames(3);
  EXPECT_FALSE(LocalGamesService::Get().leaderboardShowing());
  EXPECT_FALSE(g.engine().input.captured);
  // Opened a second time to check the other way out, the back key.
  GPlaySkripta::instance->ShowLeaderBoard(4);
  g.RunFrames(2);
  g.Key("back");
  g.RunFrames(3);
  EXPECT_FALSE(LocalGamesService::Get().leaderboardShowing());
}

// The flag is set and cleared here and in the services hub together.
TEST(GamesService, TheAdvertFlagFollowsTheNativeLayer) {
  HeadlessGame g({}, [](Engine& e) {
    e.RegisterScene(0, "T", [](Engine& e) {
      e.CreateObject("Komunikacija")->AddComponent<Komunikacija>();
      BuildGamesServiceObject(e);
    });
  });
  g.Start();
  g.RunFrames(1);
  // One message to the games-service object must change both static flags, its own and the one in
  // Komunikacija.
  g.engine().SendMessage(obj::GPlaySkripta, "ReklamaPrikazana", "x");
  EXPECT_TRUE(GPlaySkripta::ReklamaNaEkranu);
  EXPECT_TRUE(Komunikacija::ReklamaNaEkranu);
  g.engine().SendMessage(obj::GPlaySkripta, "ReklamaSklonjena", "x");
  EXPECT_FALSE(GPlaySkripta::ReklamaNaEkranu);
  EXPECT_FALSE(Komunikacija::ReklamaNaEkranu);
}

}  // namespace
}  // namespace vurble
