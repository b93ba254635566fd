// The games list, the shared end and pause screens, the close button and the room's buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "games/arcade/flappy/FlappyKeys.h"
#include "games/arcade/fooddrop/FoodDropKeys.h"
#include "games/arcade/watchout/WatchOutKeys.h"
#include "games/jump/JumpKeys.h"
#include "games/mastermind/MastermindKeys.h"
#include "games/spikes/SpikesKeys.h"
#include "games/tictactoe/TicTacToeKeys.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Store.h"
#include "platform/render/Sprite.h"
#include "platform/render/Tap.h"
#include "platform/render/Text.h"
#include "room/KontrolaMacke.h"
#include "shell/GamesTable.h"
#include "shell/GlavniEkran.h"
#include "shell/Keys.h"
#include "shell/Scenes.h"
#include "shell/ShellScenes.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;
using testkit::HeadlessGame;

// The room after the first session's explanation, with the games list open.
void OpenList(HeadlessGame& g) {
  // A fatal failure inside the testkit helper returns from that helper alone; the macro makes this
  // function return too. The tests wrap OpenList in the same macro, so a list that did not open
  // ends the test here rather than in later checks.
  ASSERT_NO_FATAL_FAILURE(testkit::OpenGamesList(g));
  ASSERT_FALSE(Active(g, "StandardniEkran"));
}

// The height is read relative to the holder's parent, and there is no null check: the room must be
// loaded before this is called.
float HolderY(HeadlessGame& g) {
  return g.engine().FindIncludingInactive("HolderSlider")->localPosition.y;
}

TEST(GamesMenu, FirstOpeningOffersTheSignInOnce) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  ASSERT_NO_FATAL_FAILURE(OpenList(g));
  // Looks just for the key's presence, so whatever value was stored with it passes.
  EXPECT_TRUE(Store::HasKey(keys::PitaoLog));
  EXPECT_FALSE(DressUpKontrola::PrviPut);
}

TEST(GamesMenu, AQuickTapOpensTheGameAndMarksTheWayBack) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  ASSERT_NO_FATAL_FAILURE(OpenList(g));
  g.TapObject("6Flappy");
  g.RunFrames(3);
  // Scene 3 is scene::Flappy, the scene that the row 6Flappy names in the games table.
  EXPECT_EQ(g.engine().currentScene(), 3);
  // The flag tells the room to open the games list again on the way back;
  // LeavingAMiniGameByAnyRouteReopensTheList sets it by hand to test that half.
  EXPECT_TRUE(GlavniEkran::izIgrica);
}

TEST(GamesMenu, APressOfAFifthOfASecondOrADragOpensNothing) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  ASSERT_NO_FATAL_FAILURE(OpenList(g));
  Vec2 p;
  // The point is read once and used for both the press and the release, so the finger does not
  // move and the length of the press alone can reject it.
  ASSERT_TRUE(g.runner().ObjectScreenPoint("6Flappy", p));
  g.Down(p.x, p.y);
  g.RunSeconds(0.2);
  g.Up(p.x, p.y);
  g.RunFrames(3);
  EXPECT_EQ(g.engine().currentScene(), 2);

  // Drag far up: the list follows at most 0.4 units a frame and stops at its upper limit.
  const float start = HolderY(g);
  g.Down(360, 1100);
  // A frame between the press and the move lets the list read the finger at 1100 first, so that
  // the move counts as a drag from there.
  g.RunFrames(1);
  // The finger jumps 1000 pixels at once, much further than the list may go in a frame, so the
  // step measured next is the cap and not the finger's distance.
  g.Move(360, 100);
  g.RunFrames(1);
  EXPECT_NEAR(HolderY(g) - start, 0.4f, 1e-4);
  // The finger rests while the list catches up. From 0.2 to 6.871237 is about 6.67 units, which at
  // 0.4 a frame takes 17 frames; 40 leave room to show that the list stops at the limit.
  g.RunFrames(40);
  EXPECT_NEAR(HolderY(g), 6.871237f, 1e-4);
  g.Up(360, 100);
  g.RunFrames(2);
  // And far down: it stops at the lower limit.
  g.Down(360, 100);
  g.RunFrames(1);
  g.Move(360, 1200);
  g.RunFrames(40);
  g.Up(360, 1200);
  g.RunFrames(2);
  EXPECT_NEAR(HolderY(g), 0.2f, 1e-4);
  // Both drags began and ended on the list, and neither release was taken for a tap on a card.
  EXPECT_EQ(g.engine().currentScene(), 2);
}

// A phone whose frames take a fifth of a second: a card's tap is judged by when the finger
// went down and came up, not by the frames that read it. The script's lines carry those moments.
TEST(GamesMenu, ATapIsJudgedByItsOwnMomentsNotBySlowFrames) {
  // The two times are offsets from the moment the list is open, and at 5 frames a second a frame
  // lasts 0.2 s.
  struct Case {
    const char* what;
    double down, up;  // after the frame before them, seconds
    bool opens;
  };
  // The second case is the telling one: down at 0.17 and up at 0.23 fall on either side of the
  // frame's end at 0.2. Measured in frames the press would last 0.2 s, which the test above shows
  // is too long; by its own moments it lasts 0.06 s and opens the game.
  const Case cases[] = {
      {"down and up within one slow frame", 0.02, 0.07, true},
      {"down in one frame, up 0.06 s later in the next", 0.17, 0.23, true},
      {"a press of a quarter of a second over two frames", 0.02, 0.27, false},
  };
  // A new game for each case, since a case that opens Flappy leaves the room.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessGame g(testkit::Args({"--fps", "5"}), testkit::WholeGame);
    g.Start();
    ASSERT_NO_FATAL_FAILURE(OpenList(g));
    // Read after OpenList, which runs frames of its own; the script's lines hold moments on the
    // game's clock, so the offsets have to be added to the time now.
    const double t = g.now();
    char script[160];
    std::snprintf(script, sizeof script, "%.3f down @6Flappy\n%.3f up @6Flappy\n", t + c.down,
                  t + c.up);
    g.AddScript(script);
    // Five frames are one second: past the latest release, at 0.27 s, with frames left for the
    // scene to load.
    g.RunFrames(5);
    EXPECT_EQ(g.engine().currentScene(), c.opens ? 3 : 2);
  }
}

TEST(GamesMenu, AGameThatIsNotInTheBuildKeepsTheRoomWithALogLine) {
  HeadlessGame g(testkit::Args(), [](Engine& e) {
    testkit::AgeGiven();
    // The row's last field, the function that registers the game's scenes, is null, and the setup
    // registers just the shell's scenes. So the card is in the list while its scene 3 does not
    // exist.
    SetGamesTable({{"6Flappy", scene::Flappy, 51, "Flappy", "games/flappy.svg", nullptr}});
    RegisterShellScenes(e);
  });
  g.Start();
  ASSERT_NO_FATAL_FAILURE(OpenList(g));
  g.TapObject("6Flappy");
  g.RunFrames(3);
  EXPECT_EQ(g.engine().currentScene(), 2);
  EXPECT_TRUE(Active(g, "DressUpEkran"));
  EXPECT_TRUE(g.LogContains("DressUpKontrola, 6Flappy: scene 3 is not in this build"));
}

// One more row in the games table is all the list needs: a card of its own, below the others
// and above the maker's apps, the scroll reaching it, and a tap opening its scene.
TEST(GamesMenu, ANewRowOfTheGamesTableIsShownAndOpened) {
  // A number of its own, so that the check of the current scene at the end can be met by the new
  // card alone. Being constexpr, it can be used in the lambdas below without a capture.
  constexpr int kNovaIgra = 12;
  HeadlessGame g(testkit::Args(), [](Engine& e) {
    // The order matters: WholeGame comes first, so that the table read next holds the usual rows
    // and the new one is added to them. WholeGame has then finished before the new row exists,
    // which is why the row's registerScenes is called by hand at the end.
    testkit::WholeGame(e);
    std::vector<GameCard> rows = GamesTable();
    rows.push_back({"7Nova", kNovaIgra, -1, "New game", "games/flappy.svg",
                    [](Engine& e) { e.RegisterScene(kNovaIgra, "Nova", testkit::BuildTestGame); }});
    SetGamesTable(rows);
    rows.back().registerScenes(e);
  });
  g.Start();
  ASSERT_NO_FATAL_FAILURE(OpenList(g));
  GameObject* card = g.engine().FindIncludingInactive("7Nova");
  ASSERT_NE(card, nullptr);
  // Heights grow upwards, so a smaller y lies lower; 1Spikes is taken as the lowest of the usual
  // game cards.
  const float lastGame = g.engine().Find("1Spikes")->localPosition.y;
  EXPECT_LT(card->localPosition.y, lastGame);
  // Searching backwards from position 0 can match at the very start of the name and nowhere else,
  // so this picks the children whose names begin with App_.
  for (const GameObject* c : card->parent()->children())
    if (c->name.rfind("App_", 0) == 0) {
      EXPECT_LT(c->localPosition.y, card->localPosition.y);
    }
  EXPECT_EQ(g.engine().Find("7NovaIme")->GetComponent<TextRenderer>()->text, "New game");
  // 6.871237 is the upper limit that the drag test measures with the usual seven cards.
  EXPECT_GT(DressUpKontrola::GranicaGore, 6.871237f) << "the list scrolls one card further";

  // Scroll it into view and open it.
  g.Down(360, 1100);
  g.RunFrames(1);
  g.Move(360, 300);
  // At up to 0.4 units a frame, 30 frames allow 12 units of scrolling, more than the usual list's
  // whole range of about 6.67.
  g.RunFrames(30);
  g.Up(360, 300);
  g.RunFrames(2);
  // The tap goes to where the card is on the screen now, so it has to come after the scrolling has
  // ended and the finger is up.
  g.TapObject("7Nova");
  g.RunFrames(3);
  EXPECT_EQ(g.engine().currentScene(), kNovaIgra);
  EXPECT_TRUE(GlavniEkran::izIgrica);
}

// A held room button and a held games-list card are drawn darker until the finger comes up, and
// the press clicks; a press on the room's wall shades nothing.
TEST(GamesMenu, HeldButtonsShowThatTheyArePressed) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  // The explanation lies over the room and a tap closes it. Without the check, the same tap could
  // land on the room itself.
  if (Active(g, "ObjashnjenjeEkran")) {
    g.Tap(100, 100);
    g.RunFrames(2);
  }
  // Reads the red of the first sprite among the object's direct children. With no such sprite it
  // gives -1, which the check on the normal shade below turns into a failure; a red of 0 fails
  // there too, since darkening it would show nothing.
  auto shade = [&](const std::string& name) {
    const GameObject* go = g.engine().FindIncludingInactive(name);
    for (const GameObject* c : go->children())
      if (auto* s = c->GetComponent<SpriteRenderer>()) return s->EffectiveColor().r;
    return -1.f;
  };
  const float normal = shade("DugmeDressUp");
  ASSERT_GT(normal, 0.f);
  Vec2 p;
  ASSERT_TRUE(g.runner().ObjectScreenPoint("DugmeDressUp", p));
  g.Down(p.x, p.y);
  g.RunFrames(2);
  EXPECT_NEAR(shade("DugmeDressUp"), normal * Tap::kPressedShade, 1e-5);
  g.Up(p.x, p.y);
  g.RunFrames(3);
  EXPECT_TRUE(Active(g, "DressUpEkran"));
  // Compared exactly, unlike the pressed shade: after the release the colour must be the old one
  // again, not one that was worked out back from the darker one.
  EXPECT_EQ(shade("DugmeDressUp"), normal);

  // The point is asked for now and not earlier, because the release just above is what opened the
  // list.
  ASSERT_TRUE(g.runner().ObjectScreenPoint("6Flappy", p));
  const float card =
      g.engine().Find("6FlappyKartica")->GetComponent<SpriteRenderer>()->EffectiveColor().g;
  g.Down(p.x, p.y);
  g.RunFrames(2);
  EXPECT_NEAR(g.engine().Find("6FlappyKartica")->GetComponent<SpriteRenderer>()->EffectiveColor().g,
              card * Tap::kPressedShade, 1e-5);
  g.Move(p.x, p.y - 300);  // a drag: the list scrolls, and nothing opens on the release
  g.RunFrames(10);
  g.Up(p.x, p.y - 300);
  g.RunFrames(2);
  EXPECT_EQ(g.engine().Find("6FlappyKartica")->GetComponent<SpriteRenderer>()->EffectiveColor().g,
            card);
  EXPECT_EQ(g.engine().currentScene(), 2);
}

TEST(GamesMenu, CloseButtonAndBackKeyCloseTheList) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  ASSERT_NO_FATAL_FAILURE(OpenList(g));
  g.TapObject("xDressDugme");
  g.RunFrames(2);
  EXPECT_FALSE(Active(g, "DressUpEkran"));
  EXPECT_TRUE(Active(g, "StandardniEkran"));
  g.TapObject("DugmeDressUp");
  g.RunFrames(2);
  g.Key("back");
  g.RunFrames(2);
  EXPECT_FALSE(Active(g, "DressUpEkran"));
  // With nothing open over the room the back key quits the app, so the list has to use up the
  // press that closes it.
  EXPECT_FALSE(g.engine().quitRequested()) << "the back key that closes the list does not quit";
}

// Every way out of a mini-game leads back to the room's games list.
TEST(GamesMenu, LeavingAMiniGameByAnyRouteReopensTheList) {
  struct Route {
    const char* name;
    const char* show;   // screen to show first ("" none)
    const char* press;  // object to tap, or "back"
  };
  // The close button's row has an empty name to show: its first character is the terminating zero,
  // so the step that shows a screen is skipped and the button is tapped in the running game.
  for (Route r : {Route{"end screen quit", "KrajIgrice", "Quit"},
                  Route{"end screen back key", "KrajIgrice", "back"},
                  Route{"pause quit", "PauzaMeni", "Quit"}, Route{"close button", "", "xDugme"},
                  Route{"tic-tac-toe menu back key", "TestMeni", "back"}}) {
    HeadlessGame g(testkit::Args(), testkit::WholeGame);
    g.Start();
    ASSERT_NO_FATAL_FAILURE(OpenList(g));
    GlavniEkran::izIgrica = true;  // as the list does before it loads a game
    testkit::LoadAndSettle(g, testkit::kTestGame);
    if (*r.show) g.engine().FindIncludingInactive(r.show)->SetActive(true);
    // The screen gets one frame on display before the key or tap arrives.
    g.RunFrames(1);
    // Made a std::string because comparing two plain character pointers would compare their
    // addresses, not their text.
    if (std::string(r.press) == "back")
      g.Key("back");
    else
      g.TapObject(r.press);
    g.RunFrames(4);
    EXPECT_EQ(g.engine().currentScene(), 2) << r.name;
    EXPECT_TRUE(Active(g, "DressUpEkran")) << r.name;
    EXPECT_FALSE(Active(g, "StandardniEkran")) << r.name;
    // The room has to clear the flag once it has opened the list. Left set, it would open the list
    // at the next room start as well, which the reload below would show.
    EXPECT_FALSE(GlavniEkran::izIgrica) << r.name;
    // The next room start shows the pet's buttons again.
    testkit::LoadAndSettle(g, 2);
    EXPECT_TRUE(Active(g, "StandardniEkran")) << r.name;
  }
}

TEST(GamesMenu, RestartAndQuitAskForTheMiniGamesInterstitialPacedToOne) {
  HeadlessGame g({"--seed", "1"}, testkit::WholeGame);  // adverts fill
  g.Start();
  testkit::ReachContinue(g);
  g.RunSeconds(1.0);  // the interstitials load a second after the ad layer starts
  testkit::LoadAndSettle(g, testkit::kTestGame);
  g.engine().FindIncludingInactive("KrajIgrice")->SetActive(true);
  g.RunFrames(1);
  g.TapObject("Restart");
  g.RunFrames(4);
  EXPECT_EQ(g.engine().currentScene(), testkit::kTestGame);
  EXPECT_EQ(g.LogCount("ShowInterstitialAd mini success = true"), 1);
  // The advert counts as gone whether its object has been removed or just switched off. The wait
  // ends after 7 seconds at the latest.
  g.RunUntil(
      [&] { return !g.engine().FindIncludingInactive("HouseAdvert") || !Active(g, "HouseAdvert"); },
      7);
  g.RunSeconds(0.5);  // a moment after an advert the game hears taps again
  g.engine().FindIncludingInactive("KrajIgrice")->SetActive(true);
  g.RunFrames(1);
  g.TapObject("Quit");
  g.RunFrames(4);
  EXPECT_EQ(g.engine().currentScene(), 2);
  // The restart and the quit each make one request, so two are logged, although one advert comes
  // up.
  EXPECT_EQ(g.LogCount("AdsManager, ShowAd "), 2) << "both asked for the advert";
  // The text stops before the result, so a normal interstitial that failed to show would be
  // counted too: quitting a mini-game must not even try that kind.
  EXPECT_EQ(g.LogCount("ShowInterstitialAd normal success = "), 0);
  EXPECT_EQ(g.LogCount("house advert up"), 1) << "at most one a minute";
}

TEST(GamesMenu, PauseScreenResumesAndRestarts) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ReachContinue(g);
  testkit::LoadAndSettle(g, testkit::kTestGame);
  GameObject* hud = g.Find("TestHud");
  // The paused state is set up by hand: the game's own display hidden, time stopped, the menu
  // shown. Resume has to undo these three things.
  hud->SetActive(false);
  g.engine().timeScale = 0;
  g.engine().FindIncludingInactive("PauzaMeni")->SetActive(true);
  g.RunFrames(1);
  g.TapObject("Resume");
  g.RunFrames(2);
  EXPECT_EQ(g.engine().timeScale, 1);
  // The pointer still holds because Resume keeps the scene. It is not used after the restart
  // below, which loads the scene anew.
  EXPECT_TRUE(hud->activeSelf());
  EXPECT_FALSE(Active(g, "PauzaMeni"));

  g.engine().timeScale = 0;
  g.engine().FindIncludingInactive("PauzaMeni")->SetActive(true);
  g.RunFrames(1);
  // A restart ends in the same scene it began in, so the scene number cannot show that anything
  // happened; the count of loads can.
  const int loads = g.engine().sceneLoadCount();
  g.TapObject("Restart");
  g.RunFrames(3);
  EXPECT_EQ(g.engine().sceneLoadCount(), loads + 1);
  EXPECT_EQ(g.engine().currentScene(), testkit::kTestGame);
  // The menu was opened with time stopped, so a restart that did not set it going would begin a
  // frozen run.
  EXPECT_EQ(g.engine().timeScale, 1);
}

TEST(RoomScreen, ButtonsActOnlyWhenPressAndReleaseHitTheSameButton) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  g.Tap(100, 100);
  g.RunFrames(2);
  Vec2 a, b;
  ASSERT_TRUE(g.runner().ObjectScreenPoint("DugmeDressUp", a));
  ASSERT_TRUE(g.runner().ObjectScreenPoint("DugmeNamig", b));
  g.Down(a.x, a.y);
  g.RunFrames(2);
  // The finger comes up over another button than the one it went down on, so the press must not
  // open the list.
  g.Up(b.x, b.y);
  g.RunFrames(2);
  EXPECT_FALSE(Active(g, "DressUpEkran"));

  // The drop-down menu goes down and up again.
  g.TapObject("settingsBtn");
  g.RunSeconds(0.4);
  EXPECT_TRUE(Active(g, "SettingsDugme"));
  g.TapObject("settingsBtn");
  g.RunSeconds(0.4);
  EXPECT_FALSE(Active(g, "SettingsDugme"));
  // The tap before closed the menu, so it is opened a third time to reach the settings button
  // inside it.
  g.TapObject("settingsBtn");
  g.RunSeconds(0.4);
  g.TapObject("SettingsDugme");
  g.RunFrames(2);
  EXPECT_FALSE(Active(g, "1Glavni")) << "settings is room screen 1";
}

TEST(RoomScreen, BottomRowIsSpreadOverAnyScreenWidth) {
  for (const char* screen : {"720x1280", "1200x1600"}) {
    HeadlessGame g(testkit::Args({"--screen", screen}), testkit::WholeGame);
    g.Start();
    testkit::ToRoom(g);
    g.RunFrames(3);
    Camera* hud = g.engine().FindIncludingInactive("HudCamera")->GetComponent<Camera>();
    const Rect r = hud->WorldRect();
    // The visible width is cut into five equal columns with a button in the middle of each. For a
    // view 10 wide starting at -5, d is 2 and the centres are -4, -2, 0, 2 and 4.
    const float d = r.w / 5;
    const char* row[] = {"DugmeMleko", "DugmeTruba", "DugmeGrebe", "DugmeAplauz", "DugmeNamig"};
    for (int i = 0; i < 5; ++i)
      EXPECT_NEAR(g.Find(row[i])->position().x, r.x + d / 2 + d * i, 1e-3) << screen << row[i];
    // The drop-down's objects follow the outer columns: Drop1 stands over the first button and
    // GameMenu over the last, whatever the width.
    EXPECT_NEAR(g.Find("Drop1")->position().x, g.Find("DugmeMleko")->position().x, 1e-3);
    EXPECT_NEAR(g.Find("GameMenu")->position().x, g.Find("DugmeNamig")->position().x, 1e-3);
  }
}

TEST(Screens, StartRoomAndGamesListPictures) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ReachContinue(g);
  g.RunFrames(2);
  g.ExpectDrawn(g.Screenshot("shell_start"), {"ContinueDugme"});
  testkit::ToRoom(g);
  g.Tap(100, 100);
  g.RunFrames(3);
  g.ExpectDrawn(g.Screenshot("shell_room"), {"Macka", "DugmeDressUp", "DugmeMleko", "DugmeNamig"});
  g.TapObject("DugmeDressUp");
  g.RunFrames(3);
  g.ExpectDrawn(g.Screenshot("shell_games_list"), {"DressUpEkran", "6Flappy", "6FlappyIme"});
  testkit::LoadAndSettle(g, testkit::kTestGame);
  g.engine().FindIncludingInactive("KrajIgrice")->SetActive(true);
  g.RunFrames(2);
  g.ExpectDrawn(g.Screenshot("shell_end_screen"), {"KrajIgrice", "Restart", "Quit"});
  // Both screens have buttons named Restart and Quit, so the end screen is put away before the
  // pause screen's picture is taken.
  g.engine().FindIncludingInactive("KrajIgrice")->SetActive(false);
  g.engine().FindIncludingInactive("PauzaMeni")->SetActive(true);
  g.RunFrames(2);
  g.ExpectDrawn(g.Screenshot("shell_pause_screen"), {"PauzaMeni", "Resume", "Restart", "Quit"});
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

TEST(RoomScreen, SpecialButtonsStartThePetsSpecialAnimations) {
  HeadlessGame g(testkit::Args({"--no-mic"}), testkit::WholeGame);  // no listening between

  g.Start();
  testkit::ToRoom(g);
  g.Tap(100, 100);
  g.RunFrames(2);
  auto* pet = g.engine().FindObjectOfType<KontrolaMacke>();
  ASSERT_NE(pet, nullptr);
  struct Case {
    const char* button;
    const char* routine;
  };
  for (Case c :
       {Case{"DugmeMleko", "PijeMleko"}, Case{"DugmeTruba", "SviraTrubu"},
        Case{"DugmeGrebe", "Grebi"}, Case{"DugmeAplauz", "Aplauz"}, Case{"DugmeNamig", "Namig"}}) {
    // The pet must be free before the next button, as the animation started by the one before may
    // still be running. RunUntil also returns when its 20 seconds are up, so the check after it
    // tells the two endings apart.
    g.RunUntil([&] { return pet->mozeanimacija; }, 20);
    ASSERT_TRUE(pet->mozeanimacija);
    g.TapObject(c.button);
    g.RunFrames(3);
    EXPECT_TRUE(pet->IsRoutineRunning(c.routine)) << c.button;
  }
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// The room's texts of the shell come from the room's text loader, so they follow the stored
// language: the games-list titles, the drop-down captions and the first-session explanation.
TEST(Screens, ShellTextsOfTheRoomFollowTheLanguage) {
  struct Case {
    const char* jezik;
    std::vector<std::pair<const char*, const char*>> texts;  // object, text shown
  };
  // Mastermind and Flappy read the same in both languages; it is the other texts that show the
  // language was followed. Texts are written here on one line, even where the screen may break
  // them.
  for (const Case& c : {Case{"Engleski",
                             {{"0iksOksIme", "Tic-tac-toe"},
                              {"1SpikesIme", "Spikes"},
                              {"2JumpIme", "Jump"},
                              {"3FoodIme", "Food drop"},
                              {"4WatchOutIme", "Watch out"},
                              {"5MastermindIme", "Mastermind"},
                              {"6FlappyIme", "Flappy"},
                              {"SettingsTekst", "Settings"},
                              {"MoreGamesTekst", "More games"},
                              {"ObjashnjenjeEkranNaslov", "Hi! I'm your new pet!"},
                              {"ObjashnjenjeEkranTekst", "Talk to me and I'll repeat it!"},
                              {"ObjashnjenjeEkranDalje", "OK, let's go!"}}},
                        Case{"Francuski",
                             {{"0iksOksIme", "Morpion"},
                              {"1SpikesIme", "Piques"},
                              {"2JumpIme", "Saut"},
                              {"3FoodIme", "Pluie de miam"},
                              {"4WatchOutIme", "Attention"},
                              {"5MastermindIme", "Mastermind"},
                              {"6FlappyIme", "Flappy"},
                              {"SettingsTekst", "Réglages"},
                              {"MoreGamesTekst", "Plus de jeux"},
                              {"ObjashnjenjeEkranNaslov", "Salut ! Je suis ton animal !"},
                              {"ObjashnjenjeEkranTekst", "Parle-moi et je répète !"},
                              {"ObjashnjenjeEkranDalje", "C'est parti !"}}}}) {
    HeadlessGame g(testkit::Args(), [&](Engine& e) {
      // Stored before the scenes are registered and the game starts, so that the room's text
      // loader finds the language at its first run.
      Store::SetString(keys::Jezik, c.jezik);  // the player's choice from an earlier run
      testkit::WholeGame(e);
    });
    g.Start();
    testkit::ToRoom(g);
    g.RunFrames(2);
    ASSERT_TRUE(Active(g, "ObjashnjenjeEkran")) << c.jezik;
    g.ExpectDrawn(g.Screenshot(std::string("shell_explanation_") + c.jezik),
                  {"ObjashnjenjeEkranNaslov", "ObjashnjenjeEkranTekst", "ObjashnjenjeEkranDalje"});
    auto shown = [&](const char* name) {
      GameObject* o = g.engine().FindIncludingInactive(name);
      TextRenderer* t = o ? o->GetComponent<TextRenderer>() : nullptr;
      // A fitted text may be broken onto two lines; it is the same text.
      std::string s = t ? t->text : "<none>";
      // A title broken as "Pluie de" and "miam" on two lines compares equal to "Pluie de miam".
      for (char& ch : s)
        if (ch == '\n') ch = ' ';
      return s;
    };
    // Compared here with the list still closed, when its titles are found though hidden, and again
    // after it has been opened and drawn.
    for (auto [name, text] : c.texts) EXPECT_EQ(shown(name), text) << c.jezik << " " << name;

    g.Tap(100, 100);
    g.RunFrames(2);
    g.TapObject("DugmeDressUp");
    g.RunFrames(3);
    g.ExpectDrawn(g.Screenshot(std::string("shell_games_list_") + c.jezik),
                  {"0iksOksIme", "2JumpIme", "6FlappyIme"});
    for (auto [name, text] : c.texts) EXPECT_EQ(shown(name), text) << c.jezik << " " << name;

    // The drop-down's captions; a press on a caption's tag is a press of its button.
    g.TapObject("xDressDugme");
    g.RunFrames(2);
    g.TapObject("settingsBtn");
    g.RunSeconds(0.4);
    ASSERT_TRUE(Active(g, "SettingsTekst")) << c.jezik;
    g.ExpectDrawn(g.Screenshot(std::string("shell_drop_menu_") + c.jezik),
                  {"SettingsTekst", "MoreGamesTekst"});
    Vec2 p;
    ASSERT_TRUE(g.runner().ObjectScreenPoint("SettingsTekstPloca", p));
    // Pressed 60 pixels to the right of the tag's own point, to show that the tag's surface takes
    // the press as well as its middle.
    g.Tap(p.x + 60, p.y);
    g.RunFrames(2);
    EXPECT_TRUE(Active(g, "SettingsEkran")) << c.jezik;
    EXPECT_FALSE(Active(g, "1Glavni")) << c.jezik;
  }
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// Every card of a game shows the game's record under its title, in the game's language: the
// best score, and for tic-tac-toe, which keeps no score, the player's wins against the bot.
TEST(GamesMenu, EveryCardShowsTheGamesRecord) {
  // The numbers differ from one another, so a card that shows another game's record fails. The
  // zero stands for a game that has no record yet.
  const std::pair<const char*, int> rekordi[] = {{keys::HighScoreFlappy, 17},
                                                 {keys::HighScoreVocke, 0},
                                                 {keys::High, 5},
                                                 {keys::PoeniBroj, 1234},
                                                 {keys::BrojPobedaX, 3},
                                                 {keys::HighScoreWatch, 9},
                                                 {keys::Score, 42}};
  for (const char* jezik : {"Engleski", "Arapski", "Tajlandski"}) {
    SCOPED_TRACE(jezik);
    HeadlessGame g(testkit::Args(), [&, jezik](Engine& e) {
      Store::SetString("jezik", jezik);
      // A zero is not stored: the key stays absent, and the card has to show 0 for it.
      for (auto [kljuc, broj] : rekordi)
        if (broj) Store::SetInt(kljuc, broj);
      testkit::WholeGame(e);
    });
    g.Start();
    ASSERT_NO_FATAL_FAILURE(OpenList(g));
    for (const GameCard& c : GamesTable()) {
      SCOPED_TRACE(c.entry);
      ASSERT_FALSE(c.recordKey.empty());
      GameObject* r = g.engine().Find(c.entry + "Rekord");
      ASSERT_NE(r, nullptr) << "no record on the card";
      const std::string& t = r->GetComponent<TextRenderer>()->text;
      int broj = 0;
      for (auto [kljuc, b] : rekordi)
        if (c.recordKey == kljuc) broj = b;
      // The words differ by language, but the number must appear in plain digits without grouping,
      // 1234 and not 1,234, in Arabic and Thai too.
      EXPECT_NE(t.find(std::to_string(broj)), std::string::npos) << t;
      if (std::string(jezik) == "Engleski") {
        // Two spaces part the word from the number: "Best  17" for Flappy, "Wins  3" for
        // tic-tac-toe.
        EXPECT_EQ(t, std::string(c.recordIsWins ? "Wins" : "Best") + "  " + std::to_string(broj));
      }
    }
    g.ExpectDrawn(g.Screenshot(std::string("games_list_records_") + jezik),
                  {"6FlappyRekord", "2JumpRekord", "6FlappyRekordIkona"});
  }
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// Brightness of a pixel as the eye weighs it, from 0 for black to 1 for white; pure red gives
// 0.2126. The top byte of the pixel is not used.
double Relativna(uint32_t c) {
  // Turns a channel of 0 to 255 into linear light. Values up to 10 take the straight part, since
  // 10 / 255 is 0.0392; from 11 on the power curve applies.
  auto k = [](double v) {
    v /= 255;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * k((c >> 16) & 255) + 0.7152 * k((c >> 8) & 255) + 0.0722 * k(c & 255);
}

// The caption under the room's games button reads on its background: the pixels its letters
// cover contrast strongly with what lies under them (the same shot without the caption).
TEST(RoomScreen, TheGamesCaptionReadsOnItsBackground) {
  for (const char* jezik : {"Engleski", "Arapski", "Tajlandski"}) {
    SCOPED_TRACE(jezik);
    HeadlessGame g(testkit::Args(), testkit::WholeGameIn(jezik));
    g.Start();
    testkit::ToRoom(g);
    g.Tap(100, 100);  // closes the first session's explanation
    g.RunSeconds(1);
    auto* t = g.engine().Find("IgriceTekst")->GetComponent<TextRenderer>();
    const testkit::Picture sa = g.Screenshot(std::string("games_caption_") + jezik);
    const testkit::ScreenBox b = g.DrawnBox("IgriceTekst");
    ASSERT_TRUE(b.drawn);
    t->SetEnabled(false);
    // A single frame passes between the two shots, so that what differs inside the box is the
    // caption.
    g.RunFrames(1);
    const testkit::Picture bez = g.Screenshot(std::string("games_caption_none_") + jezik);
    t->SetEnabled(true);
    double slova = 0, ispod = 0;
    int n = 0;
    for (int y = b.y; y < b.y + b.h; ++y)
      for (int x = b.x; x < b.x + b.w; ++x) {
        // The box may reach past the picture's edge, so the bounds are tested before the pixels
        // are read. A pixel that is the same in both shots is not part of a letter.
        if (x < 0 || y < 0 || x >= sa.width || y >= sa.height || sa.At(x, y) == bez.At(x, y))
          continue;
        slova += Relativna(sa.At(x, y));
        ispod += Relativna(bez.At(x, y));
        ++n;
      }
    // Also keeps the averages below from dividing by zero.
    ASSERT_GT(n, 30) << "the caption draws nothing";
    slova /= n;
    ispod /= n;
    // The brighter average goes on top, so light letters on dark and dark on light are judged
    // alike. The 0.05 keeps a black ground from dividing by zero. Averages of 0.9 and 0.2 give
    // 0.95 / 0.25 = 3.8, which passes; equal ones give 1.
    const double kontrast = (std::max(slova, ispod) + 0.05) / (std::min(slova, ispod) + 0.05);
    EXPECT_GE(kontrast, 3.0) << "the caption hardly stands out from what lies under it: "
                             << kontrast;
  }
}

}  // namespace
}  // namespace vurble
