#include "app/GameScenes.h"

#include "games/arcade/ArcadeScenes.h"
#include "games/arcade/flappy/FlappyKeys.h"
#include "games/arcade/fooddrop/FoodDropKeys.h"
#include "games/arcade/watchout/WatchOutKeys.h"
#include "games/jump/JumpKeys.h"
#include "games/jump/JumpScene.h"
#include "games/mastermind/MastermindKeys.h"
#include "games/mastermind/MastermindScene.h"
#include "games/spikes/SpikesKeys.h"
#include "games/spikes/SpikesScene.h"
#include "games/tictactoe/TicTacToeKeys.h"
#include "games/tictactoe/TicTacToeScene.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderDemo.h"
#include "platform/runner/Flags.h"
#include "room/RoomScenes.h"
#include "shell/GamesTable.h"
#include "shell/Keys.h"
#include "shell/Scenes.h"
#include "shell/ShellScenes.h"

namespace vurble {

namespace {

[[maybe_unused]] const bool kFlags = RegisterFlags({
    {"--demo", true, "show a demo instead of the game: render (sprites, texts, animation)"},
});

// The games list, top to bottom: card object name, scene, title slot of the room's text file,
// title without a text file, picture, and what registers the game's scenes (empty while the
// game is not part of the build).
std::vector<GameCard> Games() {
  return {
      {"6Flappy", scene::Flappy, 51, "Flappy", "games/flappy.svg", RegisterFlappyScenes,
       keys::HighScoreFlappy},
      {"3Food", scene::FoodDrop, 48, "Food drop", "games/fooddrop.svg", RegisterFoodDropScenes,
       keys::HighScoreVocke},
      {"5Mastermind", scene::Mastermind, 50, "Mastermind", "games/mastermind.svg",
       RegisterMastermindScenes, keys::High},
      {"2Jump", scene::Jump, 47, "Jump", "games/jump.svg", RegisterJumpScenes, keys::PoeniBroj},
      {"0iksOks", scene::TicTacToe, 45, "Tic-tac-toe", "games/tictactoe.svg",
       RegisterTicTacToeScenes, keys::BrojPobedaX, true},
      {"4WatchOut", scene::WatchOut, 49, "Watch out", "games/watchout.svg", RegisterWatchOutScenes,
       keys::HighScoreWatch},
      {"1Spikes", scene::Spikes, 46, "Spikes", "games/spikes.svg", RegisterSpikesScenes,
       keys::Score},
  };
}

}  // namespace

void RegisterGameScenes(Engine& e) {
  // "--demo render": the presentation demo alone, instead of the game's scenes.
  if (e.Flag("--demo") == "render") {
    RegisterRenderDemo(e, 0);
    return;
  }
  SetGamesTable(Games());
  RegisterRoomScenes(e, {.screens = true});  // scene 2: the shell's screens with the pet
  RegisterShellScenes(e);                    // the start scene
  for (const GameCard& g : GamesTable())
    if (g.registerScenes) g.registerScenes(e);
}

}  // namespace vurble
