#pragma once
// Configuration of the games service: the leaderboard and achievement ids of this game's
// project, by index, and the titles the local service shows for them.
#include <array>

namespace vurble::gamesconfig {

struct Entry {
  const char* id;
  const char* title;
};

// Leaderboard index: 0 Flappy, 1 Food drop, 2 unused, 3 Jump, 4 Mastermind, 5 Watch out,
// 6 Spikes.
inline constexpr std::array<Entry, 7> kLeaderboards = {{
    {"CgkIvurbleLB0flapx", "Flappy"},
    {"CgkIvurbleLB1foodx", "Food drop"},
    {"CgkIvurbleLB2nonex", "Vurble"},
    {"CgkIvurbleLB3jumpx", "Jump"},
    {"CgkIvurbleLB4mindx", "Mastermind"},
    {"CgkIvurbleLB5watcx", "Watch out"},
    {"CgkIvurbleLB6spikx", "Spikes"},
}};

// Achievement index: 0 Tic-tac-toe, 1 Jump, 2 Spikes, 3 Flappy, 4 Food drop (50 games each).
inline constexpr std::array<Entry, 5> kAchievements = {{
    {"CgkIvurbleAC0tictx", "50 games of Tic-tac-toe"},
    {"CgkIvurbleAC1jumpx", "50 games of Jump"},
    {"CgkIvurbleAC2spikx", "50 games of Spikes"},
    {"CgkIvurbleAC3flapx", "50 games of Flappy"},
    {"CgkIvurbleAC4foodx", "50 games of Food drop"},
}};

}  // namespace vurble::gamesconfig
