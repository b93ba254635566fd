/*
 * Raises the stored best score of one game, then publishes it through the hub message or, without
 * one, straight to GPlaySkripta.
 */
#include "services/gamesservice/BestScore.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Store.h"
#include "services/common/ServiceMessages.h"
#include "services/gamesservice/GPlaySkripta.h"

namespace vurble {

BestScore RecordBestScore(const std::string& key, int score, const ScoreBoard& board,
                          Publish publish, bool firstCounts) {
  BestScore out;
  const int stored = Store::GetInt(key, 0);
  const bool beats = score > stored || (firstCounts && !Store::HasKey(key));
  if (beats) {
    // The stored value may have risen since it was read above: with 10 read, a score of 12 and 15
    // stored by now, best is 15, isNew stays false and NewBest publishes nothing.
    out.best = Store::RaiseInt(key, score);
    out.isNew = out.best == score;
  } else {
    out.best = stored;
  }
  if (publish == Publish::NewBest && !out.isNew) return out;
  if (board.hubMessage) {
    E().SendMessage(obj::Komunikacija, board.hubMessage, out.best);
  } else if (GPlaySkripta::instance) {
    GPlaySkripta::instance->PublishScore(board.leaderboard, out.best);
  } else {
    Log::Warning(key + ", the games service is not running: best score " +
                 std::to_string(out.best) + " not published");
  }
  return out;
}

}  // namespace vurble
