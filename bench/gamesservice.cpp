// Costs of the local games service and notifications on the main thread: reporting a score (one
// upsert, synchronous to disk), reading a board's ten best and the player's rank when the
// leaderboard opens, and the notification service's once-a-second check for due notifications.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Engine.h"
#include "services/common/LocalDatabase.h"
#include "services/gamesservice/GamesServiceConfig.h"
#include "services/gamesservice/LocalGamesService.h"
#include "services/notifications/LocalNotifications.h"

namespace {

using vurble::localgames::LocalGamesService;

// mkdtemp rewrites the XXXXXX in place, so on success t already holds the new directory's path; on
// failure the result is empty.
std::string TempDir() {
  std::string t = (std::filesystem::temp_directory_path() / "vurble-bench-XXXXXX").string();
  return mkdtemp(t.data()) ? t : std::string();
}

const std::string kBoard = vurble::gamesconfig::kLeaderboards[4].id;

// A board with `players` other players' best scores, written straight into games.db.
void FillBoard(const std::string& dir, int players) {
  // The key (player, board) allows one score row per player on a board.
  vurble::LocalDatabase db(dir, "games.db",
                           "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY "
                           "AUTOINCREMENT, name TEXT NOT NULL UNIQUE, created INTEGER);"
                           "CREATE TABLE IF NOT EXISTS scores (player INTEGER NOT NULL, board "
                           "TEXT NOT NULL, score INTEGER NOT NULL, achieved_at INTEGER, "
                           "PRIMARY KEY (player, board));");
  // One transaction around all the inserts avoids a separate commit for each row, which matters
  // with 10,000 players.
  db.Exec("BEGIN");
  for (int i = 0; i < players; ++i) {
    db.Exec("INSERT INTO players (name, created) VALUES (?1, 0)", {"p" + std::to_string(i)});
    // Player i + 1 matches the id AUTOINCREMENT gives in a fresh table, and ?1 doubles as
    // achieved_at. The multiplier scatters the scores without repeats below 100,000 players: i =
    // 13 gives 102947 % 100000 = 2947.
    db.Exec("INSERT INTO scores (player, board, score, achieved_at) VALUES (?1, ?2, ?3, ?1)",
            {static_cast<int64_t>(i + 1), kBoard, static_cast<int64_t>((i * 7919) % 100000)});
  }
  db.Exec("COMMIT");
}

void BM_ReportScore(benchmark::State& state) {
  vurble::Engine e;
  e.dataDir = TempDir();
  auto& g = LocalGamesService::Get();
  g.Authenticate({});
  // The engine is never stepped here, so the clock and the service's after-update call are moved
  // on by hand once Authenticate has been called.
  e.realtimeSinceStartup = 10;
  g.OnAfterUpdate(0);
  int64_t score = 0;
  // Each score beats the last, so every report carries a new best.
  for (auto _ : state) g.ReportScore(++score, kBoard, {});
  std::filesystem::remove_all(e.dataDir);
}
BENCHMARK(BM_ReportScore);

void BM_OpenBoardQueries(benchmark::State& state) {
  vurble::Engine e;
  e.dataDir = TempDir();
  FillBoard(e.dataDir, static_cast<int>(state.range(0)));
  auto& g = LocalGamesService::Get();
  g.Authenticate({});
  e.realtimeSinceStartup = 10;
  g.OnAfterUpdate(0);
  // Puts the player on the board too, so there is an own entry to look up. Among ten others,
  // scoring 0, 7919 and so on up to 71271, just the 0 is lower.
  g.ReportScore(5000, kBoard, {});
  for (auto _ : state) {
    benchmark::DoNotOptimize(g.TopScores(kBoard, 10));
    benchmark::DoNotOptimize(g.OwnEntry(kBoard));
  }
  std::filesystem::remove_all(e.dataDir);
}
BENCHMARK(BM_OpenBoardQueries)->Arg(10)->Arg(10000);

void BM_NotificationDueCheck(benchmark::State& state) {
  vurble::Engine e;
  e.dataDir = TempDir();
  auto& n = vurble::localnotif::LocalNotificationService::Get();
  n.RegisterChannel({"vurble", "Vurble", "Generic notifications"});
  vurble::localnotif::Notification note;
  note.title = "Vurble";
  note.text = "Come and play!";
  // Far beyond any real clock time, so the notification stays pending and the loop times a check
  // that finds nothing due.
  note.fireTime = INT64_MAX / 2;
  n.SendNotification(note, "vurble", 0);
  for (auto _ : state) benchmark::DoNotOptimize(n.DeliverDue());
  std::filesystem::remove_all(e.dataDir);
}
BENCHMARK(BM_NotificationDueCheck);

}  // namespace

BENCHMARK_MAIN();
