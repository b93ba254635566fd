// Watch out inside the whole game: opened from the room's games list, the explanation, a
// scripted player that times the jumps so the figures pass each other for 15 points and more in
// several seeds, the best score on the games service's Watch out leaderboard, and the way back.
#include <gtest/gtest.h>

#include "platform/core/Store.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "services/gamesservice/GamesServiceConfig.h"
#include "services/gamesservice/LocalGamesService.h"
#include "shell/Scenes.h"
#include "tests/games/arcade/watchout_util.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;

class WatchOutInTheGame : public ::testing::TestWithParam<int> {};

TEST_P(WatchOutInTheGame, APlayerTimesTheJumpsForFifteenPoints) {
  std::vector<std::string> args = testkit::Args();
  args.insert(args.end(), {"--seed", std::to_string(GetParam())});
  testkit::HeadlessGame g(args, testkit::WholeGame);
  g.Start();
  ASSERT_NO_FATAL_FAILURE(testkit::OpenGamesList(g));
  // The card is further down the list: drag the list up a little, then tap it.
  g.Down(360, 1100);
  g.RunFrames(1);
  g.Move(360, 700);
  g.RunFrames(20);
  g.Up(360, 700);
  g.RunFrames(2);
  g.TapObject("4WatchOut");
  g.RunFrames(3);
  ASSERT_EQ(g.engine().currentScene(), scene::WatchOut);
  ASSERT_TRUE(Active(g, "PanelSredina")) << "the first time the whole explanation";

  watchouttest::Igrac igrac(g);
  igrac.Pocni();
  igrac.Igraj(28);
  EXPECT_FALSE(igrac.k().Kraj) << "out after " << igrac.k().broj << " points";
  EXPECT_GE(igrac.k().broj, 15);

  // No more taps: the big one gets the small one; the best score reaches the leaderboard.
  g.RunUntil([&] { return igrac.k().Kraj; }, 4);
  ASSERT_TRUE(igrac.k().Kraj);
  const int skor = igrac.k().broj;  // with the point of the last jump, if it came in time
  EXPECT_EQ(Store::GetInt(keys::HighScoreWatch), skor);
  if (GPlaySkripta::instance && GPlaySkripta::instance->Logovan) {
    auto own = localgames::LocalGamesService::Get().OwnEntry(gamesconfig::kLeaderboards[5].id);
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->score, skor);
  }
  g.RunSeconds(1.2);
  ASSERT_TRUE(Active(g, "KrajIgrice"));
  g.TapObject("Quit");
  g.RunFrames(3);
  EXPECT_EQ(g.engine().currentScene(), scene::Room);
  g.RunFrames(3);
  EXPECT_TRUE(Active(g, "DressUpEkran")) << "the room opens on the games list";
}

INSTANTIATE_TEST_SUITE_P(Seeds, WatchOutInTheGame, ::testing::Values(3, 17, 40));

}  // namespace
}  // namespace vurble
