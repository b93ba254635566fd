#pragma once
// The local games service: the game's stand-in for a phone's games-services client.
//
// A local player profile (the runner's --player NAME, else the system user name) signs in a
// moment after it is asked, asynchronously, and the result is shown as a small toast at the
// top of the game, never a blocking dialog; --signin fail makes every sign-in fail.
// Achievements and leaderboards, with the ids of GamesServiceConfig.h, are kept in SQLite in the
// data folder (games.db); a leaderboard keeps each player's best score. The leaderboard screen
// is an overlay over the game listing the best scores of the board, the player's own
// highlighted; the back key or its close button closes it.
//
// Every call is made on the main thread; result callbacks run on the main thread a frame
// later.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace vurble {

class LocalDatabase;

namespace localgames {

struct Player {
  int64_t id = 0;
  std::string name;
};

struct ScoreEntry {
  int rank = 0;
  std::string player;
  int64_t score = 0;
  bool own = false;
};

class LocalGamesService : public System {
 public:
  explicit LocalGamesService(Engine& e);
  ~LocalGamesService() override;
  static LocalGamesService& Get();

  void Activate(bool debugLog);
  bool activated() const { return activated_; }
  // Signs the local player in after a short delay; requests made while one is running join it.
  void Authenticate(std::function<void(bool success)> callback);
  bool IsAuthenticated() const { return authenticated_; }
  bool authenticating() const { return !authCallbacks_.empty(); }
  void SignOut();
  const Player& localPlayer() const { return player_; }

  // Progress 0..100; 100 unlocks. Unknown ids or a signed-out player: callback(false).
  void ReportProgress(const std::string& achievementId, double progress,
                      std::function<void(bool)> callback);
  void ReportScore(int64_t score, const std::string& leaderboardId,
                   std::function<void(bool)> callback);
  void ShowLeaderboardUI(const std::string& leaderboardId);
  bool leaderboardShowing() const;

  // The board's best scores (one per player, best first) and the local player's entry.
  std::vector<ScoreEntry> TopScores(const std::string& leaderboardId, int count);
  std::optional<ScoreEntry> OwnEntry(const std::string& leaderboardId);
  double AchievementProgress(const std::string& achievementId);
  bool AchievementUnlocked(const std::string& achievementId);

  void OnAfterUpdate(float dt) override;

 private:
  void Toast(const std::string& text, bool good);
  Engine& engine_;
  std::unique_ptr<LocalDatabase> db_;
  Player player_;
  bool activated_ = false;
  bool debugLog_ = false;
  bool authenticated_ = false;
  double authAnswerAt_ = 0;
  std::vector<std::function<void(bool)>> authCallbacks_;
};

}  // namespace localgames
}  // namespace vurble
