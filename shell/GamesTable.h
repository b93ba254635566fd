#pragma once
// The games of the room's games list, one row a game, in list order. The list draws a card for
// every row and opens the row's scene; the app fills the table (app/GameScenes.cpp) and
// registers each row's scenes. A new game is its folder plus one row.
#include <string>
#include <vector>

namespace vurble {

class Engine;

struct GameCard {
  std::string entry;    // the card's object name, for example "6Flappy"
  int scene = -1;       // the build index it opens (shell/Scenes.h)
  int titleSlot = -1;   // the card title's entry in the room's text file (-1: none)
  std::string title;    // the title when the text file has none
  std::string picture;  // the card's picture under assets/
  // Registers the game's scenes and sounds; empty when the game is not part of this build.
  void (*registerScenes)(Engine&) = nullptr;
  // The record the card shows under its title: the store key (its whole number) and what it
  // is, the game's best score or, for a game that keeps none, the player's wins.
  std::string recordKey;
  bool recordIsWins = false;
};

// The table the games list reads. Replaced whole by SetGamesTable (each new engine).
const std::vector<GameCard>& GamesTable();
void SetGamesTable(std::vector<GameCard> rows);
// The row of a card's object name, or null.
const GameCard* FindGameCard(const std::string& entry);

}  // namespace vurble
