// Jump inside the whole game: opened from the room's games list, the scripted player climbs past
// 150 units in several seeds without any pool running dry, its best score reaches the games
// service's Jump leaderboard, and Quit returns to the list.
#include <gtest/gtest.h>

#include "platform/core/Store.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "services/gamesservice/GamesServiceConfig.h"
#include "services/gamesservice/LocalGamesService.h"
#include "shell/GamesMenu.h"
#include "shell/GlavniEkran.h"
#include "shell/Scenes.h"
#include "tests/games/jump/jump_util.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;

class JumpInTheGame : public ::testing::TestWithParam<int> {};

TEST_P(JumpInTheGame, FromTheListTheScriptedPlayerClimbsPast150AndTheBestReachesTheLeaderboard) {
  // Each run is a fresh start of the app: what lives for an app run starts over.
  GlavniEkran::izIgrica = false;
  DressUpKontrola::PrviPut = true;
  testkit::HeadlessGame g(testkit::Args({"--seed", std::to_string(GetParam())}),
                          testkit::WholeGame);
  g.Start();
  ASSERT_NO_FATAL_FAILURE(testkit::OpenGamesList(g));
  g.TapObject("2Jump");
  g.RunFrames(3);
  ASSERT_EQ(g.engine().currentScene(), scene::Jump);
  EXPECT_EQ(Store::GetInt(keys::BrojJump), 1) << "one Jump play for the achievement";
  g.RunUntil([] { return GPlaySkripta::instance && GPlaySkripta::instance->Logovan; }, 3);
  ASSERT_TRUE(GPlaySkripta::instance->Logovan);

  // The very first run: the instruction with its own field; the player climbs from it.
  jumptest::Igrac igrac(g);
  EXPECT_TRUE(Active(g, "Tutorijal"));
  g.Tap(360, 1000);  // the hint waits for a tap
  g.RunFrames(1);
  igrac.Igraj(50, [&] { return igrac.y() > 152; });
  EXPECT_GT(igrac.y(), 150) << "seed " << GetParam();
  EXPECT_FALSE(igrac.p().poginuoJeSkroz);
  EXPECT_FALSE(g.LogContains("no free platform")) << "a platform pool ran dry";
  EXPECT_FALSE(g.LogContains("no free pick-up")) << "a pick-up pool ran dry";
  EXPECT_GT(Pudla::PoeniBroj, 150);

  // Then it stops steering onto platforms: it falls out of the view and the run ends.
  igrac.p().PozicijaZaPravljenje = 1e6f;  // nothing new ahead
  for (GameObject* pool : g.engine().FindIncludingInactive("Platforme")->children())
    for (GameObject* d : pool->children()) d->SetActive(false);
  g.RunUntil([&] { return igrac.p().poginuoJeSkroz; }, 6);
  ASSERT_TRUE(igrac.p().poginuoJeSkroz);
  const int skor = static_cast<int>(Pudla::PoeniBroj);
  EXPECT_TRUE(Active(g, "KrajIgrice"));
  EXPECT_EQ(Store::GetInt(keys::PoeniBroj), skor);
  auto own = localgames::LocalGamesService::Get().OwnEntry(gamesconfig::kLeaderboards[3].id);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->score, skor);

  g.RunFrames(2);
  g.TapObject("Quit");
  g.RunFrames(3);
  EXPECT_EQ(g.engine().currentScene(), scene::Room);
  g.RunFrames(3);
  EXPECT_TRUE(Active(g, "DressUpEkran")) << "the room opens on the games list";
}

INSTANTIATE_TEST_SUITE_P(Seeds, JumpInTheGame, ::testing::Values(1, 2, 3));

// Restart on the end screen asks for the mini-games interstitial, and the new run loads under it:
// nothing of the run goes on while the advert covers it (no fall, no points, no game time); it
// starts when the advert closes, on the platform under the jumper.
TEST(JumpAdvert, ARestartUnderTheMiniGamesInterstitialStartsWhenTheAdvertCloses) {
  GlavniEkran::izIgrica = false;
  DressUpKontrola::PrviPut = true;
  testkit::HeadlessGame g({"--seed", "5"}, testkit::WholeGame);  // adverts fill
  g.Start();
  ASSERT_NO_FATAL_FAILURE(testkit::OpenGamesList(g));
  Store::SetString(keys::JumpTutorijal, "aaa");  // a later run: the starting field
  g.TapObject("2Jump");
  g.RunFrames(3);
  ASSERT_EQ(g.engine().currentScene(), scene::Jump);
  jumptest::Igrac igrac(g);
  for (GameObject* pool : g.engine().FindIncludingInactive("Platforme")->children())
    for (GameObject* d : pool->children()) d->SetActive(false);
  g.RunUntil([&] { return igrac.p().poginuoJeSkroz; }, 6);
  g.RunFrames(2);
  g.TapObject("Restart");
  g.RunFrames(3);
  ASSERT_EQ(g.engine().currentScene(), scene::Jump);
  ASSERT_NE(g.Find("HouseAdvert"), nullptr) << "the restart showed no interstitial";
  EXPECT_TRUE(g.LogContains("PauzaZaReklamu, an advert covers the game: it waits"));

  const Vec3 start = igrac.pudlaObj().position();
  const double vreme = g.engine().time;
  g.RunSeconds(3);
  ASSERT_NE(g.Find("HouseAdvert"), nullptr);
  EXPECT_EQ(igrac.pudlaObj().position(), start) << "the run went on under the advert";
  EXPECT_FALSE(igrac.p().poginuoJeSkroz);
  EXPECT_EQ(Pudla::PoeniBroj, 0);
  EXPECT_DOUBLE_EQ(g.engine().time, vreme);

  g.TapObject("AdCloseDugme");
  g.RunUntil([&] { return g.Find("HouseAdvert") == nullptr; }, 1);
  g.RunUntil([&] { return igrac.vy() > 0 || igrac.p().poginuoJeSkroz; }, 2);
  EXPECT_FALSE(igrac.p().poginuoJeSkroz);
  EXPECT_GT(igrac.vy(), 0) << "the run started and bounced on the starting field";
  EXPECT_TRUE(g.LogContains("PauzaZaReklamu, the advert closed: the game goes on"));
}

}  // namespace
}  // namespace vurble
