/*
 * Keeps a local player's sign-in, achievements and scores in a SQLite database and draws the
 * leaderboard as an overlay. Get creates the service on first use and hands it to the engine.
 * Authenticate only queues a request; OnAfterUpdate answers it once a real-time delay has passed,
 * and until then reports and the leaderboard screen are refused. Results travel through
 * PostToMainThread instead of being called on the spot. TopScores and OwnEntry express the same
 * ranking in two different queries, which have to be changed together.
 */
#include "services/gamesservice/LocalGamesService.h"

#include <unistd.h>

#include <cstdlib>

#include "localization/TextFile.h"
#include "localization/XMLParser.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/Text.h"
#include "platform/runner/Flags.h"
#include "services/common/DeviceClock.h"
#include "services/common/LocalDatabase.h"
#include "services/common/ServiceUi.h"
#include "services/gamesservice/GamesServiceConfig.h"

namespace vurble::localgames {

namespace {

// The player's name is personal: a recording leaves it out.
[[maybe_unused]] const bool kFlags = RegisterFlags({
    {"--signin", true, "games-service sign-in result: ok|fail (default ok)"},
    {"--player", true, "name of the local games-service player (default: the user name)", false},
});

// The sign-in note in the game's current language (entries of the interface texts).
constexpr int kSignedInEntry = 74, kSignInFailedEntry = 75;

// The ON CONFLICT clauses below depend on the paired primary keys, (player, id) and (player,
// board); without them SQLite would reject those statements. The UNIQUE name is what lets the
// constructor's INSERT OR IGNORE leave a returning player's row and id alone.
const char* kSchema =
    "CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " name TEXT NOT NULL UNIQUE, created INTEGER);"
    "CREATE TABLE IF NOT EXISTS achievements (player INTEGER NOT NULL, id TEXT NOT NULL,"
    " progress REAL NOT NULL, unlocked_at INTEGER, PRIMARY KEY (player, id));"
    "CREATE TABLE IF NOT EXISTS scores (player INTEGER NOT NULL, board TEXT NOT NULL,"
    " score INTEGER NOT NULL, achieved_at INTEGER, PRIMARY KEY (player, board));"
    "CREATE INDEX IF NOT EXISTS scores_by_board ON scores (board, score DESC, achieved_at);";

constexpr double kSignInDelay = 0.8;  // seconds of real time
constexpr int kTopRows = 10;

bool KnownLeaderboard(const std::string& id) {
  for (auto& b : gamesconfig::kLeaderboards)
    if (id == b.id) return true;
  return false;
}
bool KnownAchievement(const std::string& id) {
  for (auto& a : gamesconfig::kAchievements)
    if (id == a.id) return true;
  return false;
}
std::string LeaderboardTitle(const std::string& id) {
  for (auto& b : gamesconfig::kLeaderboards)
    if (id == b.id) return b.title;
  return id;
}

// The flag wins over the USER variable, and if neither leaves a printable character the name
// becomes "Player". The result is also the key of the player's row, so a different name means a
// different set of scores.
std::string ProfileName(const Engine& e) {
  std::string name = e.Flag("--player");
  if (name.empty())
    if (const char* u = std::getenv("USER")) name = u;
  // A name is shown on the screen: keep it short and printable.
  std::string clean;
  // Control bytes are dropped, but bytes above 0x7F stay, so accented letters in UTF-8 get
  // through. The cast matters where plain char is signed: those bytes would otherwise compare as
  // negative and be lost.
  for (char c : name)
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
  if (clean.size() > 20) clean.resize(20);
  return clean.empty() ? "Player" : clean;
}

// ---- the leaderboard overlay

class LeaderboardOverlay : public Behaviour {
 public:
  VURBLE_COMPONENT(LeaderboardOverlay)
  // The input is handed back when the overlay goes away at the end of the frame, so nothing
  // below sees the press or key that closed it.
  void Close() { E().Destroy(gameObject()); }
  void Update() override {
    // Set on every frame, not just when the board opens. If a new board replaces an open one, the
    // old overlay's OnDestroy clears the flag after the new board has set it, and the next Update
    // puts it back.
    E().input.captured = true;
    if (E().input.up[static_cast<int>(Key::Back)]) Close();
  }
  void OnDestroy() override { E().input.captured = false; }
};

// A row takes three drawing orders: the background at order, the badge at order + 1 and the texts
// at order + 2. The caller must space rows at least that far apart to keep their layers from
// mixing.
void AddRow(Engine& e, GameObject* parent, const ScoreEntry& s, float y, int order) {
  GameObject* row = e.CreateObject(s.own ? "RedSvoj" : "Red" + std::to_string(s.rank), parent);
  row->localPosition = {0, y, 0};
  AddPicture(row, s.own ? "services/lb_row_own.svg" : "services/lb_row.svg", {4.5f, 0.54f},
             kOverlayLayer, order);
  GameObject* badge = e.CreateObject("Mesto", row);
  badge->localPosition = {-1.86f, 0, 0};
  const char* medal = s.rank == 1   ? "services/lb_medal_gold.svg"
                      : s.rank == 2 ? "services/lb_medal_silver.svg"
                      : s.rank == 3 ? "services/lb_medal_bronze.svg"
                                    : "services/lb_medal_plain.svg";
  AddPicture(badge, medal, {0.46f, 0.46f}, kOverlayLayer, order + 1);
  GameObject* rank = e.CreateObject("Broj", badge);
  // Ranks of three digits or more get a smaller size to fit the badge; this can happen only for
  // the player's own row below the list.
  AddLabel(rank, std::to_string(s.rank), s.rank < 100 ? 0.22f : 0.16f, Color::Hex(0x2B2140),
           kOverlayLayer, order + 2);
  GameObject* name = e.CreateObject("Ime", row);
  name->localPosition = {-1.5f, 0, 0};
  auto* n = AddLabel(name, s.player, 0.26f, Color::Hex(0x2B2140), kOverlayLayer, order + 2, s.own);
  n->anchor = TextAnchor::MiddleLeft;
  n->alignment = TextAlignment::Left;
  GameObject* score = e.CreateObject("Skor", row);
  score->localPosition = {2.05f, 0, 0};
  auto* t = AddLabel(score, std::to_string(s.score), 0.28f, Color::Hex(0x2B2140), kOverlayLayer,
                     order + 2);
  t->anchor = TextAnchor::MiddleRight;
  t->alignment = TextAlignment::Right;
}

GameObject* BuildLeaderboard(Engine& e, const std::string& boardId,
                             const std::vector<ScoreEntry>& top,
                             const std::optional<ScoreEntry>& own) {
  GameObject* root = NewOverlayRoot(e, "LeaderboardEkran");
  auto* overlay = root->AddComponent<LeaderboardOverlay>();
  GameObject* dim = e.CreateObject("Zatamnjenje", root);
  AddPicture(dim, "services/overlay_dim.svg", {12, 12}, kOverlayLayer, 0);
  PokrijCeoPogled(dim, OverlayCamera());
  GameObject* panel = e.CreateObject("Tabla", root);
  panel->localPosition = {0, -0.25f, 0};
  AddPicture(panel, "services/lb_panel.svg", {5.3f, 8.1f}, kOverlayLayer, 1);
  GameObject* header = e.CreateObject("Naslov", root);
  header->localPosition = {0, 3.78f, 0};
  AddPicture(header, "services/lb_header.svg", {4.4f, 1.25f}, kOverlayLayer, 3);
  GameObject* title = e.CreateObject("Tekst", header);
  title->localPosition = {0.28f, 0.03f, 0};
  auto* tt =
      AddLabel(title, LeaderboardTitle(boardId), 0.42f, Color::Hex(0xFFFFFF), kOverlayLayer, 4);
  tt->outlineWidth = 6;
  tt->outlineColor = Color::Hex(0x2B2140);
  const float maxTitle = 2.9f;
  // Both axes shrink by the same factor, so a title 5.8 wide is drawn at half size and keeps its
  // proportions. Shorter titles are not enlarged.
  if (tt->WorldSize().x > maxTitle)
    title->localScale = {maxTitle / tt->WorldSize().x, maxTitle / tt->WorldSize().x, 1};

  float y = 2.75f;
  int order = 10;
  for (auto& s : top) {
    AddRow(e, root, s, y, order);
    y -= 0.6f;
    // The step of 4 leaves room for the three orders of a row: the first uses 10 to 12, the second
    // starts at 14.
    order += 4;
  }
  if (top.empty()) {
    GameObject* empty = e.CreateObject("Prazno", root);
    empty->localPosition = {0, 0.6f, 0};
    AddLabel(empty, "No scores yet.\nPlay to be the first!", 0.3f, Color::Hex(0x4A4060),
             kOverlayLayer, 10);
  }
  // A rank of 10 or better is already in the list, highlighted through its own flag, so the extra
  // row is only for players below it. After ten rows y is -3.25, which puts the dots at -3.13 and
  // the player's row at -3.55.
  if (own && own->rank > kTopRows) {
    GameObject* dots = e.CreateObject("Tackice", root);
    dots->localPosition = {0, y + 0.12f, 0};
    AddPicture(dots, "services/lb_dots.svg", {0.9f, 0.2f}, kOverlayLayer, order);
    AddRow(e, root, *own, y - 0.3f, order + 1);
  }
  ServiceButton* close = MakeButton(e, root, "LeaderboardZatvoriDugme", "services/lb_close.svg",
                                    {0.95f, 0.95f}, {2.3f, 4.05f}, kOverlayLayer, 6);
  close->overlay = true;
  // The click handler keeps a Ref, so a click that arrives after the overlay has gone does
  // nothing.
  Ref<LeaderboardOverlay> ov(overlay);
  close->onClick = [ov] {
    if (ov) ov->Close();
  };
  // Captured at once, without waiting for the overlay's first Update.
  e.input.captured = true;
  return root;
}

}  // namespace

LocalGamesService::LocalGamesService(Engine& e) : engine_(e) {
  db_ = std::make_unique<LocalDatabase>(e.dataDir, "games.db", kSchema);
  player_.name = ProfileName(e);
  // Insert-or-ignore followed by a select gives the id for new and returning players alike.
  db_->Exec("INSERT OR IGNORE INTO players (name, created) VALUES (?1, ?2)",
            {player_.name, DeviceClock::NowEpochSeconds()});
  auto rows = db_->Query("SELECT id FROM players WHERE name = ?1", {player_.name});
  // AUTOINCREMENT ids start at 1, so 0 stands for a database that gave no row; sign-in then fails.
  player_.id = rows.empty() ? 0 : rows[0].Int(0);
}

LocalGamesService::~LocalGamesService() = default;

LocalGamesService& LocalGamesService::Get() {
  Engine& e = E();
  if (auto* s = e.GetSystem<LocalGamesService>()) return *s;
  auto owned = std::make_unique<LocalGamesService>(e);
  // The raw pointer is taken before the move, which leaves owned empty. From then on the engine
  // owns the service.
  auto* s = owned.get();
  e.AddSystem(std::move(owned));
  return *s;
}

void LocalGamesService::Activate(bool debugLog) {
  activated_ = true;
  debugLog_ = debugLog;
  if (debugLog_) Log::Debug("LocalGames, activated for player " + player_.name);
}

void LocalGamesService::Authenticate(std::function<void(bool)> callback) {
  // Only the first request of a round sets the time of the answer. If one comes at 10.0 seconds
  // and another at 10.5, both are answered at 10.8.
  if (authCallbacks_.empty()) authAnswerAt_ = engine_.realtimeSinceStartup + kSignInDelay;
  authCallbacks_.push_back(std::move(callback));
}

void LocalGamesService::SignOut() {
  authenticated_ = false;
  if (debugLog_) Log::Debug("LocalGames, signed out");
}

void LocalGamesService::OnAfterUpdate(float) {
  if (authCallbacks_.empty() || engine_.realtimeSinceStartup < authAnswerAt_) return;
  const bool ok = engine_.Flag("--signin") != "fail" && player_.id != 0;
  // Set before the callbacks are posted, because a callback may open a leaderboard straight away,
  // as GPlaySkripta does. A failed attempt also ends a sign-in that was in force.
  authenticated_ = ok;
  Log::Info(std::string("LocalGames, sign-in ") +
            (ok ? "succeeded for " + player_.name : "failed"));
  Toast(ok ? InterfaceText(kSignedInEntry, "Signed in as {0}", player_.name)
           : InterfaceText(kSignInFailedEntry, "Could not sign in"),
        ok);
  // The list is emptied before any callback runs, so a callback that calls Authenticate again
  // starts a new round with its own delay instead of joining the finished one.
  auto callbacks = std::move(authCallbacks_);
  authCallbacks_.clear();
  engine_.PostToMainThread([callbacks = std::move(callbacks), ok] {
    for (auto& cb : callbacks)
      if (cb) cb(ok);
  });
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double progress,
                                       std::function<void(bool)> callback) {
  bool ok = authenticated_ && KnownAchievement(achievementId);
  // Tested apart from ok, so a wrong id is logged even while the player is signed out.
  if (!KnownAchievement(achievementId))
    Log::Warning("LocalGames, unknown achievement id \"" + achievementId + "\"");
  if (ok) {
    // Reports of 40, 100 and 60 leave the stored progress at 40, 100 and 100. The unlock time is
    // null after the first, set by the second and kept by the third.
    const double p = std::clamp(progress, 0.0, 100.0);
    // Progress never goes back; the unlock time is the first time it reached 100.
    ok = db_->Exec(
        "INSERT INTO achievements (player, id, progress, unlocked_at) VALUES (?1, ?2, ?3,"
        " CASE WHEN ?3 >= 100 THEN ?4 END) ON CONFLICT(player, id) DO UPDATE SET"
        " progress = MAX(progress, ?3),"
        " unlocked_at = COALESCE(unlocked_at, CASE WHEN ?3 >= 100 THEN ?4 END)",
        {player_.id, achievementId, p, DeviceClock::NowEpochSeconds()});
  }
  // Posted whether the report was stored or refused, so a caller can rely on this method returning
  // before its callback runs.
  engine_.PostToMainThread([callback = std::move(callback), ok] {
    if (callback) callback(ok);
  });
}

void LocalGamesService::ReportScore(int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool)> callback) {
  bool ok = authenticated_ && KnownLeaderboard(leaderboardId);
  if (!KnownLeaderboard(leaderboardId))
    Log::Warning("LocalGames, unknown leaderboard id \"" + leaderboardId + "\"");
  // With 40 stored, a report of 40 or 30 fails the WHERE and leaves the row as it was, time
  // included. That keeps the earlier time for an equal score, which decides ties in the ranking.
  if (ok) {
    // A board keeps each player's best score.
    ok = db_->Exec(
        "INSERT INTO scores (player, board, score, achieved_at) VALUES (?1, ?2, ?3, ?4)"
        " ON CONFLICT(player, board) DO UPDATE SET score = ?3, achieved_at = ?4"
        " WHERE ?3 > score",
        {player_.id, leaderboardId, score, DeviceClock::NowEpochSeconds()});
  }
  engine_.PostToMainThread([callback = std::move(callback), ok] {
    if (callback) callback(ok);
  });
}

std::vector<ScoreEntry> LocalGamesService::TopScores(const std::string& leaderboardId, int count) {
  std::vector<ScoreEntry> out;
  // Equal scores go to the earlier time, then to the lower player id. As a player has one row per
  // board, this leaves no ties, and the order is the same on each call.
  auto rows = db_->Query(
      "SELECT p.name, s.score, s.player FROM scores s JOIN players p ON p.id = s.player"
      " WHERE s.board = ?1 ORDER BY s.score DESC, s.achieved_at ASC, p.id ASC LIMIT ?2",
      {leaderboardId, static_cast<int64_t>(count)});
  int rank = 0;
  // Ranks are positions in the list, so two players with equal scores still get different numbers.
  for (auto& r : rows) out.push_back({++rank, r.Text(0), r.Int(1), r.Int(2) == player_.id});
  return out;
}

std::optional<ScoreEntry> LocalGamesService::OwnEntry(const std::string& leaderboardId) {
  auto rows = db_->Query("SELECT score, achieved_at FROM scores WHERE board = ?1 AND player = ?2",
                         {leaderboardId, player_.id});
  if (rows.empty()) return std::nullopt;
  const int64_t score = rows[0].Int(0);
  // Counts the rows that come before the player's own in the order used by TopScores. With scores
  // of 50 and 40 and an earlier 30 ahead of the player's 30, the count is 3 and the rank 4. If the
  // two orders differed, a player could appear both in the list and below it, or in neither place.
  auto better = db_->Query(
      "SELECT COUNT(*) FROM scores s WHERE s.board = ?1 AND (s.score > ?2 OR (s.score = ?2 AND"
      " (s.achieved_at < ?3 OR (s.achieved_at = ?3 AND s.player < ?4))))",
      {leaderboardId, score, rows[0].Int(1), player_.id});
  const int rank = 1 + static_cast<int>(better.empty() ? 0 : better[0].Int(0));
  return ScoreEntry{rank, player_.name, score, true};
}

double LocalGamesService::AchievementProgress(const std::string& achievementId) {
  auto rows = db_->Query("SELECT progress FROM achievements WHERE player = ?1 AND id = ?2",
                         {player_.id, achievementId});
  // No stored row reads as 0, the same as an achievement that was never started.
  return rows.empty() ? 0 : rows[0].Real(0);
}

bool LocalGamesService::AchievementUnlocked(const std::string& achievementId) {
  return AchievementProgress(achievementId) >= 100;
}

void LocalGamesService::ShowLeaderboardUI(const std::string& leaderboardId) {
  if (!authenticated_) {
    Log::Warning("LocalGames, leaderboard not shown: the player is not signed in");
    return;
  }
  if (!KnownLeaderboard(leaderboardId)) {
    Log::Warning("LocalGames, unknown leaderboard id \"" + leaderboardId + "\"");
    return;
  }
  // An open board is found by its object name and removed first, so boards do not pile up.
  // leaderboardShowing looks for the same name, which BuildLeaderboard gives to the root.
  for (auto& o : engine_.objects())
    if (!o->destroyed() && o->name == "LeaderboardEkran") engine_.Destroy(o.get());
  BuildLeaderboard(engine_, leaderboardId, TopScores(leaderboardId, kTopRows),
                   OwnEntry(leaderboardId));
}

bool LocalGamesService::leaderboardShowing() const {
  for (auto& o : engine_.objects())
    if (!o->destroyed() && o->name == "LeaderboardEkran") return true;
  return false;
}

void LocalGamesService::Toast(const std::string& text, bool good) {
  ShowToast(engine_, text, good ? "services/toast_player.svg" : "services/toast_failed.svg");
}

}  // namespace vurble::localgames
