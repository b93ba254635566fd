#pragma once
// The game's scenes by build index.
namespace vurble::scene {

constexpr int Start = 0;     // consent gate, title and continue
constexpr int Tutorial = 1;  // the first-start tutorial
constexpr int Room = 2;      // the pet room with the games list
constexpr int Flappy = 3;
constexpr int FoodDrop = 4;
constexpr int Mastermind = 5;
constexpr int Jump = 6;
constexpr int TicTacToe = 7;
constexpr int WatchOut = 8;
constexpr int Spikes = 9;

}  // namespace vurble::scene
