// Flappy inside the whole game: opened from the room's games list, a run whose best score reaches
// the games service's Flappy leaderboard, and the way back to the list.
#include <gtest/gtest.h>

#include "platform/core/Store.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "services/gamesservice/GamesServiceConfig.h"
#include "services/gamesservice/LocalGamesService.h"
#include "shell/GlavniEkran.h"
#include "tests/games/arcade/flappy_util.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;

TEST(FlappyInTheGame, FromTheListToALeaderboardScoreAndBack) {
  testkit::HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  ASSERT_NO_FATAL_FAILURE(testkit::OpenGamesList(g));
  g.TapObject("6Flappy");  // the list's first opening also signs the player in
  g.RunFrames(3);
  ASSERT_EQ(g.engine().currentScene(), 3);
  g.RunUntil([] { return GPlaySkripta::instance && GPlaySkripta::instance->Logovan; }, 3);
  ASSERT_TRUE(GPlaySkripta::instance->Logovan);

  auto* k = g.Find("Kontrola")->GetComponent<Kontrola>();
  g.Tap(flappytest::kTapX, flappytest::kTapY);
  g.RunFrames(1);
  EXPECT_EQ(Store::GetInt(keys::BrojFlappy), 1);
  for (int i = 0; i < 3; ++i) g.engine().SendMessage("Kontrola", "PovecajBroj");
  g.RunUntil([&] { return k->Umro; }, 5);  // no more taps: down to the ground
  ASSERT_TRUE(k->Umro);
  EXPECT_EQ(Store::GetInt(keys::HighScoreFlappy), 3);
  auto own = localgames::LocalGamesService::Get().OwnEntry(gamesconfig::kLeaderboards[0].id);
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->score, 3);

  g.RunFrames(2);
  g.TapObject("Quit");
  g.RunFrames(3);
  EXPECT_EQ(g.engine().currentScene(), 2);
  g.RunFrames(3);
  EXPECT_TRUE(Active(g, "DressUpEkran")) << "the room opens on the games list";
}

}  // namespace
}  // namespace vurble
