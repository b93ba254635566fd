// Food drop inside the whole game: opened from the room's games list, a scripted player that
// catches good fruit and dodges rotten fruit for over a minute in several seeds, the best score
// on the games service's Food drop leaderboard, and the way back to the list.
#include <gtest/gtest.h>

#include "platform/core/Store.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "services/gamesservice/GamesServiceConfig.h"
#include "services/gamesservice/LocalGamesService.h"
#include "shell/Scenes.h"
#include "tests/games/arcade/fooddrop_util.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;

class FoodDropInTheGame : public ::testing::TestWithParam<int> {};

TEST_P(FoodDropInTheGame, APlayerCatchesGoodFruitAndDodgesRottenForAMinute) {
  std::vector<std::string> args = testkit::Args();
  args.insert(args.end(), {"--seed", std::to_string(GetParam())});
  testkit::HeadlessGame g(args, testkit::WholeGame);
  g.Start();
  ASSERT_NO_FATAL_FAILURE(testkit::OpenGamesList(g));
  g.TapObject("3Food");
  g.RunFrames(3);
  ASSERT_EQ(g.engine().currentScene(), scene::FoodDrop);
  ASSERT_TRUE(Active(g, "UputstvoKarta")) << "the first opening shows the instructions";
  g.Tap(360, 700);

  auto* usta = g.engine().FindIncludingInactive("Usta")->GetComponent<ImpactVocke>();
  auto* zemlja = g.engine().FindIncludingInactive("Zemlja")->GetComponent<ImpactVocke>();
  g.RunUntil([&] { return Active(g, "KontrolaGame"); }, 6);
  ASSERT_TRUE(Active(g, "KontrolaGame"));
  g.RunFrames(1);
  EXPECT_EQ(Store::GetInt(keys::BrojFood), 1);

  fooddroptest::Igrac igrac(g);
  const double pocetak = g.engine().time;
  igrac.Igraj(62);
  EXPECT_FALSE(usta->Poginuo) << "no rotten fruit eaten in " << g.engine().time - pocetak << " s";
  EXPECT_FALSE(zemlja->Poginuo);
  EXPECT_LE(zemlja->PromasheneVocke, 2);
  // About 50 good fruit fall in that minute, faster and faster.
  EXPECT_GE(ImpactVocke::Score, 35) << "good fruit caught; missed " << zemlja->PromasheneVocke;

  // A rotten fruit ends it: the best score reaches the leaderboard.
  igrac.Jedi(false);
  ASSERT_TRUE(usta->Poginuo);
  const int skor = ImpactVocke::Score;  // with any good fruit caught on the way
  EXPECT_EQ(Store::GetInt(keys::HighScoreVocke), skor);
  if (GPlaySkripta::instance && GPlaySkripta::instance->Logovan) {
    auto own = localgames::LocalGamesService::Get().OwnEntry(gamesconfig::kLeaderboards[1].id);
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->score, skor);
  }
  g.RunFrames(2);
  g.TapObject("Quit");
  g.RunFrames(3);
  EXPECT_EQ(g.engine().currentScene(), scene::Room);
  g.RunFrames(3);
  EXPECT_TRUE(Active(g, "DressUpEkran")) << "the room opens on the games list";
}

INSTANTIATE_TEST_SUITE_P(Seeds, FoodDropInTheGame, ::testing::Values(3, 17, 40));

}  // namespace
}  // namespace vurble
