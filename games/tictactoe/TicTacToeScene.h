#pragma once
// Scene 7, Tic-tac-toe: its objects and sounds.
//
// The screen switcher "GLAVNI" shows one of three screens: 0 "StatistikaEkran" (statistics),
// 1 "IgraEkran" (the boards, with the menu behaviour GamePlay), 2 "TemeEkran" (board themes).
// The board screen holds the exit button, the two top bars ("GornjiSingle" with the difficulty
// buttons, the marker "Obelezi" and "2PL"; "GornjiMulti" with the turn signs and "1PL"), each
// with its score board, the menu row ("Stats", "Themes", "More", "Share") and the two boards:
// "Manager" (against the bot; switched on by GamePlay) and "Multiplayer" (two players). Each
// board has its cells "Polje0".."Polje8" with an X and an O mark, the eight line graphics and
// its result panel "Poruka" (button "OKDugme"), which covers the whole screen.
//
// Texts: the loader "IksOksXML" (difficulties, the result texts, the statistics title) and
// "TicTacToeTekstovi" (the title, the statistics rows) read the base text file of the language.
#include <string>

namespace vurble {

class Engine;

namespace tictactoe {
inline constexpr float kTablaY = -0.55f;    // centre of the board
inline constexpr float kTabla = 4.5f;       // board size
inline constexpr float kPolje = 1.29f;      // cell pitch
inline constexpr int kUnosNaslov = 48;      // base entry: "Tic-tac-toe"
inline constexpr int kUnosUkupno = 111;     // base entry: "Total"
inline constexpr int kUnosDvaIgraca = 112;  // base entry: "Two players"
}  // namespace tictactoe

void RegisterTicTacToeSounds();
void BuildTicTacToeScene(Engine& e);

// Tic-tac-toe's sounds and scene 7.
void RegisterTicTacToeScenes(Engine& e);

}  // namespace vurble
