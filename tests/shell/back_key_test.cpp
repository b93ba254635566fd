// The back key closes what lies on top, never what lies under it; and a tap meant for an
// advert's close button that comes just after the advert closed by itself lands on nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "shell/Scenes.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;
using testkit::HeadlessGame;

struct OverTheRoom {
  const char* what;
  const char* screen;  // the object on top, opened by `open`
  std::function<void(HeadlessGame&)> open;
};
void PrintTo(const OverTheRoom& c, std::ostream* os) {
  *os << c.what << " (" << c.screen << ")";
}

class BackOverTheRoom : public ::testing::TestWithParam<OverTheRoom> {};

TEST_P(BackOverTheRoom, ClosesTheScreenAndKeepsTheApp) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  GetParam().open(g);
  g.RunFrames(2);
  ASSERT_TRUE(Active(g, GetParam().screen));
  g.Key("back");
  g.RunFrames(3);
  EXPECT_FALSE(Active(g, GetParam().screen));
  EXPECT_FALSE(g.engine().quitRequested()) << "the back key that closed it also quit the app";
  EXPECT_EQ(g.engine().currentScene(), scene::Room);
  // The next back key is the room's own: it quits.
  g.Key("back");
  g.RunFrames(2);
  EXPECT_TRUE(g.engine().quitRequested());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackOverTheRoom,
    ::testing::Values(OverTheRoom{"explanation", "ObjashnjenjeEkran",
                                  [](HeadlessGame& g) {
                                    // The first session opens it by itself.
                                    EXPECT_TRUE(Active(g, "ObjashnjenjeEkran"));
                                  }},
                      OverTheRoom{"rating", "Rate1Ekran",
                                  [](HeadlessGame& g) {
                                    if (Active(g, "ObjashnjenjeEkran")) {
                                      g.Tap(100, 100);
                                      g.RunFrames(2);
                                    }
                                    g.engine().FindIncludingInactive("Rate1Ekran")->SetActive(true);
                                  }}),
    [](const auto& info) { return std::string(info.param.what); });

// The end screen's leaderboard: back closes the leaderboard, and the end screen stays.
TEST(BackKey, ClosesTheLeaderboardOverTheEndScreen) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  testkit::LoadAndSettle(g, testkit::kTestGame);
  g.engine().FindIncludingInactive("KrajIgrice")->SetActive(true);
  g.RunFrames(2);
  g.TapObject("LeaderBoardSve");
  g.RunUntil([&] { return Active(g, "LeaderboardEkran"); }, 3);
  ASSERT_TRUE(Active(g, "LeaderboardEkran"));
  g.Key("back");
  g.RunFrames(3);
  EXPECT_FALSE(Active(g, "LeaderboardEkran"));
  EXPECT_EQ(g.engine().currentScene(), testkit::kTestGame) << "back left the game";
  EXPECT_TRUE(Active(g, "KrajIgrice"));
}

// The first launch's advert closes by itself; the player's tap on its close button, a moment
// too late, must not skip the tutorial that lies under it.
TEST(AdvertTapThrough, ALateTapOnTheCloseButtonDoesNotSkipTheTutorial) {
  HeadlessGame g({"--seed", "1"}, testkit::WholeGame);
  g.Start();
  testkit::ReachContinue(g);
  g.RunSeconds(2);  // the interstitial has loaded
  g.TapObject("ContinueDugme");
  g.RunUntil([&] { return Active(g, "AdCloseDugme"); }, 3);
  ASSERT_TRUE(Active(g, "AdCloseDugme"));
  Vec2 close;
  ASSERT_TRUE(g.runner().ObjectScreenPoint("AdCloseDugme", close));
  g.RunUntil([&] { return !Active(g, "AdCloseDugme"); }, 8);
  ASSERT_EQ(g.engine().currentScene(), scene::Tutorial);
  g.RunFrames(2);
  g.Tap(close.x, close.y);
  g.RunFrames(10);
  EXPECT_EQ(g.engine().currentScene(), scene::Tutorial) << "the late tap skipped the tutorial";
  // A moment later the tutorial hears taps again.
  g.RunSeconds(0.5);
  g.TapObject("SkipDugme");
  g.RunFrames(10);
  EXPECT_EQ(g.engine().currentScene(), scene::Room);
}

// The back key that closes an interstitial is the advert's: the screen under it stays, whichever
// screen that is. The first launch's advert lies over the tutorial; one shown over the settings
// or the how-to stands for any screen of the room.
struct UnderTheAdvert {
  const char* what;
  int scene;
  const char* screen;  // the object that must still be on screen; none: the scene is enough
  std::function<void(HeadlessGame&)> open;
};
void PrintTo(const UnderTheAdvert& c, std::ostream* os) {
  *os << "the advert over " << c.what << " (scene " << c.scene << ")";
}

class BackUnderTheAdvert : public ::testing::TestWithParam<UnderTheAdvert> {};

TEST_P(BackUnderTheAdvert, ClosesOnlyTheAdvert) {
  const UnderTheAdvert& c = GetParam();
  HeadlessGame g({"--seed", "1"}, testkit::WholeGame);
  g.Start();
  c.open(g);
  ASSERT_EQ(g.engine().currentScene(), c.scene);
  g.RunUntil([&] { return Active(g, "AdCloseDugme"); }, 3);
  ASSERT_TRUE(Active(g, "AdCloseDugme"));
  // A finger's press: the advert closes as the key goes down, the key comes up a moment later.
  const int back = static_cast<int>(Key::Back);
  g.engine().input.KeyDown(back);
  g.RunFrames(1);
  EXPECT_FALSE(Active(g, "AdCloseDugme")) << "the back key did not close the advert";
  g.RunFrames(3);
  g.engine().input.KeyUp(back);
  g.RunFrames(10);
  EXPECT_EQ(g.engine().currentScene(), c.scene) << "the back key also left the scene under it";
  if (c.screen) {
    EXPECT_TRUE(Active(g, c.screen)) << "the back key also closed " << c.screen;
  }
  EXPECT_FALSE(g.engine().quitRequested());
}

void OverARoomScreen(HeadlessGame& g, const char* index, const char* screen) {
  testkit::ToRoom(g);
  if (Active(g, "ObjashnjenjeEkran")) {
    g.Tap(100, 100);
    g.RunFrames(2);
  }
  g.engine().SendMessage("KontrolaSve", "UkljuciEkran", index);
  g.RunFrames(2);
  ASSERT_TRUE(Active(g, screen));
  g.RunSeconds(2);  // the interstitial has loaded
  g.engine().SendMessage("Komunikacija", "Reklame", "pocetak");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackUnderTheAdvert,
    ::testing::Values(
        UnderTheAdvert{"Tutorial", scene::Tutorial, "SkipDugme",
                       [](HeadlessGame& g) {
                         testkit::ReachContinue(g);
                         g.RunSeconds(2);  // the interstitial has loaded
                         g.TapObject("ContinueDugme");
                         g.RunFrames(40);
                       }},
        UnderTheAdvert{"Settings", scene::Room, "SettingsEkran",
                       [](HeadlessGame& g) { OverARoomScreen(g, "1", "SettingsEkran"); }},
        UnderTheAdvert{"HowTo", scene::Room, "HowToEkran",
                       [](HeadlessGame& g) { OverARoomScreen(g, "3", "HowToEkran"); }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// Everywhere, not only in the tutorial: a press that begins just after a full-screen advert went
// away, or that was already down as it went, was meant for the advert and presses nothing of
// what it uncovered; a moment later the screen hears taps again. Flappy's pause button lies
// under the advert's close button.
struct AdvertOver {
  const char* what;
  bool native;  // an advert of the native layer rather than the house advert
  bool held;    // the press is already down as the advert goes
};
void PrintTo(const AdvertOver& c, std::ostream* os) {
  *os << c.what;
}

class AdvertTapThroughInAGame : public ::testing::TestWithParam<AdvertOver> {};

TEST_P(AdvertTapThroughInAGame, APressAsTheAdvertGoesPausesNothing) {
  const AdvertOver c = GetParam();
  HeadlessGame g({"--seed", "1"}, testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  testkit::LoadAndSettle(g, scene::Flappy);
  g.RunSeconds(1);
  Vec2 pauza;
  ASSERT_TRUE(g.runner().ObjectScreenPoint("PauzaDugme", pauza));
  if (c.native) {
    testkit::Native(g, "GPlaySkripta ReklamaPrikazana x");
    g.RunSeconds(1);
    if (c.held) g.Down(pauza.x, pauza.y);
    g.RunFrames(2);
    testkit::Native(g, "GPlaySkripta ReklamaSklonjena x");
  } else {
    g.engine().SendMessage("Komunikacija", "Reklame", "pocetak");
    g.RunUntil([&] { return Active(g, "AdCloseDugme"); }, 3);
    Vec2 close;
    ASSERT_TRUE(g.runner().ObjectScreenPoint("AdCloseDugme", close));
    EXPECT_LT(std::fabs(close.x - pauza.x) + std::fabs(close.y - pauza.y), 80)
        << "the close button is not over the pause button: this case shows nothing";
    if (c.held) {
      g.RunSeconds(4.8);
      g.Down(pauza.x, pauza.y);
    }
    g.RunUntil([&] { return !Active(g, "AdCloseDugme"); }, 6);
  }
  g.RunFrames(2);
  if (c.held) {
    g.Up(pauza.x, pauza.y);
  } else {
    g.Tap(pauza.x, pauza.y);
  }
  g.RunFrames(10);
  EXPECT_FALSE(Active(g, "PauzaMeni")) << "the tap meant for the advert paused the game";
  g.RunSeconds(0.5);
  g.Tap(pauza.x, pauza.y);
  g.RunFrames(10);
  EXPECT_TRUE(Active(g, "PauzaMeni")) << "taps are not heard again";
}

INSTANTIATE_TEST_SUITE_P(Adverts, AdvertTapThroughInAGame,
                         ::testing::Values(AdvertOver{"HouseAdvertTap", false, false},
                                           AdvertOver{"HouseAdvertHeld", false, true},
                                           AdvertOver{"NativeAdvertTap", true, false},
                                           AdvertOver{"NativeAdvertHeld", true, true}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace vurble
