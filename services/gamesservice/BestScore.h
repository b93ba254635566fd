#pragma once
// A finished game's score against the best one kept on the device, for every game:
//
//   const BestScore b = RecordBestScore("HighScoreFlappy", score, {0}, Publish::NewBest);
//   HighScoreText->text = std::to_string(b.best);
//
// The stored best is raised to the score against the value stored at this moment (another copy
// of the game on the same data folder may have raised it since this game started), and only then
// is anything published, so a published best is always one the device keeps too. When the write
// fails the best stays in memory and is written again later (Store.h).
#include <string>

namespace vurble {

struct BestScore {
  int best = 0;        // the best score kept now
  bool isNew = false;  // the score became the best
};

// Where a game's best goes: a leaderboard of the games service, straight or through the hub's
// message for it (which logs it and forwards it to the same leaderboard).
struct ScoreBoard {
  int leaderboard = 0;
  const char* hubMessage = nullptr;  // e.g. "ScorezaJump"; none: straight to the games service
};

enum class Publish {
  NewBest,  // only a score that became the best
  Best,     // the best after every game, new or not
};

// `firstCounts`: with no best stored yet any score becomes the best, 0 too; otherwise a score
// must beat the stored best (0 when none is stored).
BestScore RecordBestScore(const std::string& key, int score, const ScoreBoard& board,
                          Publish publish, bool firstCounts = false);

}  // namespace vurble
