// Spikes inside the whole game, opened from the room's games list: a scripted player that keeps
// the pet between the rows and aims for the gaps scores 30 and more in several seeds (the kicks,
// gravity, walls and spike slots fit together), then lets it fall; the best score reaches the
// games service's Spikes leaderboard and the end screen's quit goes back to the list.
#include <gtest/gtest.h>

#include "games/spikes/SpikesKeys.h"
#include "platform/core/Store.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "services/gamesservice/GamesServiceConfig.h"
#include "services/gamesservice/LocalGamesService.h"
#include "shell/Keys.h"
#include "tests/games/spikes/spikes_util.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;

TEST(SpikesInTheGame, ScriptedPlayerScoresThirtyFromTheGamesList) {
  for (const char* seed : {"1", "2", "3", "4", "5"}) {
    SCOPED_TRACE(std::string("seed ") + seed);
    testkit::HeadlessGame g(testkit::Args({"--seed", seed}), testkit::WholeGame);
    g.Start();
    ASSERT_NO_FATAL_FAILURE(testkit::OpenGamesList(g));
    // Spikes is the last card: drag the list up until it shows.
    g.Down(360, 1100);
    for (int i = 1; i <= 20; ++i) {
      g.Move(360, 1100 - 40.f * static_cast<float>(i));
      g.RunFrames(1);
    }
    g.RunFrames(10);
    g.Up(360, 300);
    g.RunFrames(3);
    g.TapObject("1Spikes");
    g.RunFrames(3);
    ASSERT_EQ(g.engine().currentScene(), scene::Spikes);
    g.RunUntil([] { return GPlaySkripta::instance && GPlaySkripta::instance->Logovan; }, 3);

    spikestest::Igrac igrac(g);
    igrac.Igraj(90, {}, 32);
    const int skor = igrac.k().progress;
    EXPECT_GE(skor, 30);
    EXPECT_EQ(Store::GetInt(keys::BrojSpikes), 1);
    // No more taps: down onto the bottom row.
    g.RunUntil([] { return KontrolaRibe::KrajIgre; }, 4);
    ASSERT_TRUE(KontrolaRibe::KrajIgre);
    EXPECT_EQ(Store::GetInt(keys::Score), igrac.k().progress);
    EXPECT_GE(igrac.k().progress, skor);
    EXPECT_TRUE(
        g.LogContains("Skor za ScorezaCatSpikes je:  " + std::to_string(igrac.k().progress)));
    // The list offers the sign-in once an app run: the first game is signed in.
    if (GPlaySkripta::instance->Logovan) {
      auto own = localgames::LocalGamesService::Get().OwnEntry(gamesconfig::kLeaderboards[6].id);
      ASSERT_TRUE(own.has_value());
      EXPECT_EQ(own->score, igrac.k().progress);
    } else {
      EXPECT_NE(std::string(seed), "1");
    }

    g.RunFrames(2);
    g.TapObject("Quit");
    g.RunFrames(3);
    EXPECT_EQ(g.engine().currentScene(), scene::Room);
    g.RunFrames(3);
    EXPECT_TRUE(Active(g, "DressUpEkran")) << "the room opens on the games list";
  }
}

}  // namespace
}  // namespace vurble
