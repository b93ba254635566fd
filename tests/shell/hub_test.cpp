// The services hub: one hub per run, scores to the games service, sharing, the reminder on
// return to the foreground, and the native layer's advert flag over every back key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/Store.h"
#include "platform/render/Sprite.h"
#include "services/ads/HouseAdvert.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/Config.h"
#include "shell/GamesTable.h"
#include "shell/GlavniEkran.h"
#include "shell/Keys.h"
#include "shell/Komunikacija.h"
#include "shell/NativeLayer.h"
#include "shell/ServiceLinks.h"
#include "shell/StartUp.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;
using testkit::HeadlessGame;

// Counts live hubs only: an object marked destroyed can still be in the engine's list, so a
// duplicate hub that removed itself must not be counted.
int CountHubs(Engine& e) {
  int n = 0;
  for (auto& o : e.objects())
    if (!o->destroyed() && o->GetComponent<Komunikacija>()) ++n;
  return n;
}

// Loads the start scene a second time while a hub already lives. The count and the pointer check
// different things: a new hub that replaced the old one would still give a count of 1, but
// instance would then differ from first.
TEST(Hub, ALaterStartSceneKeepsTheFirstHubAndItsContinueButtonWorks) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  Komunikacija* first = Komunikacija::instance;
  ASSERT_NE(first, nullptr);
  testkit::LoadAndSettle(g, 0);
  EXPECT_EQ(CountHubs(g.engine()), 1);
  EXPECT_EQ(Komunikacija::instance, first);
  testkit::Continue(g);
  EXPECT_EQ(g.engine().currentScene(), 2);
}

TEST(Hub, ScoresGoToTheirLeaderboards) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ReachContinue(g);
  // op is the method the message calls on the hub, line the log text just before the score, and
  // board the leaderboard id expected in the publish line.
  struct Case {
    const char* op;
    const char* line;
    int board;
  };
  // The log texts are matched to the letter, with their leading space and the two spaces before
  // the score. The logs are not cleared between cases; this works because each case has its own
  // text and its own board, so an earlier case's lines cannot satisfy a later one.
  for (Case c : {Case{"SkorZaFlappy", " Skor za Flappy je:  ", 0},
                 Case{"SkorZaFoodDrop", " Skor za SkorZaFoodDrop je:  ", 1},
                 Case{"ScorezaJump", " Skor za ScorezaJump je:  ", 3},
                 Case{"SkorZaMastermind", " Skor za Master je:  ", 4},
                 Case{"WatchOutScore", " Skor za WatchOut je:  ", 5},
                 Case{"ScorezaCatSpikes", " Skor za ScorezaCatSpikes je:  ", 6}}) {
    g.engine().SendMessage("Komunikacija", c.op, 0);
    EXPECT_TRUE(g.LogContains(std::string(c.line) + "0")) << c.op;
    EXPECT_TRUE(g.LogContains("GP Publish Score id:" + std::to_string(c.board) + " Score:0"))
        << c.op;
  }
}

TEST(Hub, ShareSavesThePictureAndLogsTheOutcome) {
  const std::string pics = testkit::MakeTempDir();
  // The fixed date makes the saved names predictable: Vurble-2026-03-14-N.png in the temporary
  // folder.
  HeadlessGame g(testkit::Args({"--pictures-dir", pics, "--date", "2026-03-14"}),
                 testkit::WholeGame);
  g.Start();
  testkit::ReachContinue(g);
  links::SetChildMode(false);  // no parental gate in front of the share step
  // A photo of the player's under the first name, and a link planted under the second, that
  // points at another of the player's files: neither is touched.
  const std::string prva = pics + "/Vurble-2026-03-14-1.png",
                    druga = pics + "/Vurble-2026-03-14-2.png";
  // The unnamed stream closes at the end of the statement, so the text is on disk before the first
  // share.
  std::ofstream(prva) << "the player's photo";
  std::ofstream(pics + "/mine.txt") << "the player's notes";
  // The link's target must exist first. A save that wrote through the link would overwrite
  // mine.txt, which is why that file is read back at the end.
  std::filesystem::create_symlink(pics + "/mine.txt", druga);
  // Names 1 and 2 are taken, so the first share must save as 3. The second must then pass over the
  // game's own picture as well and save as 4.
  for (int n = 3; n <= 4; ++n) {
    // Without this the second round could pass on the first round's "Download" line, which is the
    // same both times.
    g.ClearLogs();
    g.engine().SendMessage("Komunikacija", "Share", "1");
    const std::string saved = pics + "/Vurble-2026-03-14-" + std::to_string(n) + ".png";
    // This overload of file_size throws when the file is missing, so a picture that was not saved
    // fails the test here too.
    EXPECT_TRUE(std::filesystem::file_size(saved) > 1000);
    EXPECT_TRUE(g.LogContains("Share result: Shared, selected app: " + saved));
    EXPECT_TRUE(g.LogContains("Download #Vurble, #Android #Game, by @"));
  }
  std::ifstream a(prva), b(pics + "/mine.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), "the player's photo");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(b), {}), "the player's notes");
}

TEST(Hub, EveryReturnToTheForegroundButTheFirstNoticeSchedulesOneReminder) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  const std::string scheduled = "NotificationTag, ScheduleNotification: ";
  // Starting up and reaching the room must not schedule a reminder by themselves.
  EXPECT_EQ(g.LogCount(scheduled), 0);
  for (int i = 1; i <= 2; ++i) {
    // Script times are on the game's own clock, hence now() as the base: to the background at
    // once, back 0.1 s later. The 0.3 s run that follows covers both steps.
    g.AddScript(std::to_string(g.now()) + " background\n" + std::to_string(g.now() + 0.1) +
                " foreground\n");
    g.RunSeconds(0.3);
    // The logs are kept between rounds, so the count is cumulative: 1 after the first return, 2
    // after the second.
    EXPECT_EQ(g.LogCount(scheduled), i);
  }
  EXPECT_TRUE(g.LogContains(" t: 259200"));
}

TEST(Hub, AResumeWithoutNotificationTextsSchedulesNothingAndGoesOn) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  links::SetCurrentLanguage("Nepostojeci");  // a language without a notification file
  g.AddScript(std::to_string(g.now()) + " background\n" + std::to_string(g.now() + 0.1) +
              " foreground\n");
  g.RunSeconds(0.3);
  EXPECT_EQ(g.LogCount("NotificationTag, ScheduleNotification: "), 0);
  // The path in the message is built from the language's name: Lokalizacija2/ + Nepostojeci +
  // Prevod.
  EXPECT_TRUE(g.LogContains(
      "Komunikacija, no notification texts in Lokalizacija2/NepostojeciPrevod; no reminder "
      "scheduled"));
  EXPECT_EQ(g.engine().currentScene(), 2);
}

TEST(Hub, AnAdvertOfTheNativeLayerHoldsEveryBackKey) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  g.Tap(100, 100);  // closes the first session's explanation
  g.RunFrames(2);
  testkit::Native(g, "GPlaySkripta ReklamaPrikazana x");
  EXPECT_TRUE(links::ReklamaNaEkranu());
  g.Key("back");
  g.RunFrames(2);
  EXPECT_FALSE(g.runner().finished()) << "the room quit under an advert";
  // It covers the game: a tap does not reach the room either.
  g.TapObject("DugmeDressUp");
  g.RunFrames(2);
  EXPECT_FALSE(Active(g, "DressUpEkran")) << "a tap under the advert opened the games list";
  testkit::Native(g, "GPlaySkripta ReklamaSklonjena x");
  g.RunSeconds(0.5);
  // The same tap that did nothing under the advert now opens the list, so it was the advert that
  // held it back and not a missed button.
  g.TapObject("DugmeDressUp");
  g.RunFrames(2);
  ASSERT_TRUE(Active(g, "DressUpEkran"));
  // The second advert lies over the open list, where a back key would close the list instead of
  // quitting.
  testkit::Native(g, "GPlaySkripta ReklamaPrikazana x");
  g.Key("back");
  g.RunFrames(2);
  EXPECT_TRUE(Active(g, "DressUpEkran")) << "the list closed under an advert";

  testkit::Native(g, "GPlaySkripta ReklamaSklonjena x");
  EXPECT_FALSE(links::ReklamaNaEkranu());
  // With the flag down, back goes one level at a time: this press closes the list and shows the
  // room, the next one quits.
  g.Key("back");
  g.RunFrames(2);
  EXPECT_FALSE(Active(g, "DressUpEkran"));
  EXPECT_TRUE(Active(g, "StandardniEkran"));
  g.Key("back");
  g.RunFrames(2);
  // Either sign will do: the run has already ended, or the engine has only been asked to quit.
  EXPECT_TRUE(g.runner().finished() || g.engine().quitRequested()) << "the room's back key quits";
}

TEST(Hub, LinksOpenThroughTheSystemsUrlOpener) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ReachContinue(g);
  links::SetChildMode(false);  // no parental gate in front of the links
  struct Case {
    const char* op;
    // A std::string and not a const char*, because some addresses are joined on the spot and a
    // pointer into such a temporary would dangle.
    std::string url;
  };
  for (const Case& c :
       {Case{"MoreGames", config::kMoreGamesPage}, Case{"Privacy", config::kPrivacyPage},
        Case{"Mail", "mailto:" + config::kSupportMail + "?subject=Vurble"},
        Case{"Rate", config::kStoreAppPage + config::kThisAppId}}) {
    g.engine().SendMessage("Komunikacija", c.op, "1");
    EXPECT_TRUE(g.LogContains("Open URL (headless, not opened): " + c.url)) << c.op;
  }
}

TEST(Hub, TicTacToeSwitcherCountsAPlayAndShowsItsMenu) {
  HeadlessGame g(testkit::Args(), [](Engine& e) {
    testkit::WholeGame(e);
    e.RegisterScene(43, "GlavnaSve", [](Engine& e) {
      GameObject* glavni = e.CreateObject("GLAVNI");
      auto* gs = glavni->AddComponent<GlavnaSve>();
      // The order of the pushes matters: UkljuciEkran picks a screen by its index in Ekrani, so
      // "2" means Ekran2.
      for (int i = 0; i < 3; ++i) gs->Ekrani.push_back(e.CreateObject("Ekran" + std::to_string(i)));
      BuildAchCounter(e);
    });
  });
  g.Start();
  testkit::ReachContinue(g);
  testkit::LoadAndSettle(g, 43);
  EXPECT_TRUE(g.LogContains("brojPaljenjaxo 1"));
  // On start the screen at index 1 is the one showing, and the other two are off.
  EXPECT_FALSE(Active(g, "Ekran0"));
  EXPECT_TRUE(Active(g, "Ekran1"));
  EXPECT_FALSE(Active(g, "Ekran2"));
  g.engine().SendMessage("GLAVNI", "UkljuciEkran", "2");
  EXPECT_TRUE(Active(g, "Ekran2"));
  EXPECT_FALSE(Active(g, "Ekran1"));
}

TEST(Hub, TheExitStepGoesThroughTheNativeLayerAndQuits) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  g.engine().SendMessage("1Glavni", "IzlazIzAplikacije");
  // Quitting alone would not show the route taken, so the call to the native layer is checked as
  // well.
  EXPECT_TRUE(g.LogContains("native layer <- ReklameIzlaz(aaaa)"));
  EXPECT_TRUE(g.engine().quitRequested());
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// The house advert promotes one of our games and shows its hero as that game does, from the
// game's and the pet's own pictures; its big Play button opens that game (and counts a click),
// and the room opens on the games list when the player leaves it.
TEST(HouseAdvertInTheGame, ShowsTheGamesOwnHeroAndItsPlayButtonOpensTheGame) {
  // Each advert gets a game of its own, since pressing Play leaves the room for another scene.
  for (int i = 0; i < HouseAdvert::kCreativeCount; ++i) {
    const HouseAdvert::Creative& c = HouseAdvert::kCreatives[i];
    SCOPED_TRACE(c.title);
    HeadlessGame g(testkit::Args({"--ad-fill", "1"}), testkit::WholeGame);
    g.Start();
    testkit::ToRoom(g);
    std::shared_ptr<localads::Ad> ad;
    // The advert arrives through the callback, not as a return value. The game runs for a second
    // to let it come, and ad stays null if it does not.
    localads::Network::Get().Load(localads::AdFormat::Interstitial, "igraj",
                                  [&](std::shared_ptr<localads::Ad> a, auto) { ad = a; });
    g.RunSeconds(1);
    ASSERT_TRUE(ad);
    GameObject* root = HouseAdvert::Open(g.engine(), localads::Network::Get(), ad, i);
    g.RunFrames(3);
    // The hero: our pet and the game's pieces, no picture of the advert's own.
    GameObject* junak = root->Find("HouseAdvertJunak");
    ASSERT_NE(junak, nullptr);
    int slike = 0;
    // A std::function, because the lambda calls itself to go down through the children.
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
      if (auto* s = o->GetComponent<SpriteRenderer>()) {
        const std::string& p = s->sprite;
        // rfind with position 0 matches only at the start of the path, so this is a prefix test.
        EXPECT_TRUE(p.rfind("pet/", 0) == 0 || p.rfind("games/", 0) == 0) << p;
        ++slike;
      }
      for (GameObject* k : o->children()) walk(k);
    };
    walk(junak);
    EXPECT_GE(slike, 6) << "the hero is not the pet";
    g.ExpectDrawn(g.Screenshot(std::string("house_advert_in_room_") + c.title),
                  {"HouseAdvertJunak", "HouseAdvertIgraj"});
    // Play.
    g.TapObject("HouseAdvertIgraj");
    // The advert and the games table are tied by title alone; a title without a card leaves this
    // null and stops the test below.
    const GameCard* card = nullptr;
    for (const GameCard& k : GamesTable())
      if (k.title == c.title) card = &k;
    ASSERT_NE(card, nullptr);
    g.RunUntil([&] { return g.engine().currentScene() == card->scene; }, 2);
    EXPECT_EQ(g.Find("HouseAdvert"), nullptr);
    bool clicked = false;
    // One "clicked" anywhere among the fired callbacks is enough.
    for (auto& f : localads::Network::Get().fired()) clicked |= f.callback == "clicked";
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(GlavniEkran::izIgrica) << "the way back does not lead to the games list";
  }
}

}  // namespace
}  // namespace vurble
