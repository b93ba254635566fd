/*
 * Stores notifications in a SQLite database and delivers them once their fire time has come, as a
 * banner in the game and, where the system allows, on the desktop. Sending only writes a row;
 * DeliverDue does the rest, called when Get creates the service, about once a second from
 * OnAfterUpdate, and before a status is read. It compares the clock with nextDue_, the earliest
 * undelivered time, so a poll before that moment costs no query. Code that adds, removes or marks
 * rows must therefore call RefreshNextDue afterwards.
 */
#include "services/notifications/LocalNotifications.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "platform/core/HelperPrograms.h"
#include "platform/core/Log.h"
#include "platform/core/SystemUi.h"
#include "platform/render/Text.h"
#include "platform/runner/Flags.h"
#include "services/common/DeviceClock.h"
#include "services/common/LocalDatabase.h"
#include "services/common/ServiceUi.h"

namespace vurble::localnotif {

namespace {

[[maybe_unused]] const bool kFlags = RegisterFlags({
    {"--opened-from-notification", true, "start as if the player tapped notification ID"},
});

constexpr double kHelperLimit = 5.0;  // seconds the desktop's notification program may take

// A delivered notification keeps its row with the flag set, so its status can still be read and it
// can still be opened by id.
const char* kSchema =
    "CREATE TABLE IF NOT EXISTS channels (id TEXT PRIMARY KEY, name TEXT, description TEXT,"
    " importance INTEGER);"
    "CREATE TABLE IF NOT EXISTS notifications (id INTEGER PRIMARY KEY, number INTEGER,"
    " title TEXT, body TEXT, fire_time INTEGER, channel TEXT, small_icon TEXT,"
    " delivered INTEGER NOT NULL DEFAULT 0);";

// Columns are read by position, so this must follow the column order of kSelect. The eighth
// column, delivered, is selected but not carried into the result.
Notification FromRow(const LocalDatabase::Row& r) {
  Notification n;
  n.id = static_cast<int>(r.Int(0));
  n.number = static_cast<int>(r.Int(1));
  n.title = r.Text(2);
  n.text = r.Text(3);
  n.fireTime = r.Int(4);
  n.channel = r.Text(5);
  n.smallIcon = r.Text(6);
  return n;
}

const char* kSelect =
    "SELECT id, number, title, body, fire_time, channel, small_icon, delivered FROM notifications";

// The banner at the top of the screen: slides in, stays, slides out; a tap closes it early.
class NotificationBanner : public Behaviour {
 public:
  VURBLE_COMPONENT(NotificationBanner)
  float shown = 0;
  float stay = 4.f;
  void Update() override {
    shown += E().unscaledDeltaTime;
    // Both slides take a quarter of a second and cover 2 units. At 0.125 seconds in is 0.5 and the
    // banner is 1 unit above its resting place; out stays 0 until stay has passed and reaches 1 at
    // 4.25 seconds. The object is destroyed just after that, once it has left the view.
    const float in = std::min(1.f, shown / 0.25f);
    const float out = std::clamp((shown - stay) / 0.25f, 0.f, 1.f);
    const float top = OverlayCamera()->orthographicSize;
    const float y = top - 0.95f + (1 - in) * 2.f + out * 2.f;
    gameObject()->localPosition = {kOverlayX, y, 0};
    if (shown > stay + 0.3f) E().Destroy(gameObject());
  }
};

GameObject* BuildBanner(Engine& e, const Notification& n) {
  OverlayCamera();
  GameObject* root = NewOverlayRoot(e, "NotificationBanner");
  root->AddComponent<NotificationBanner>();
  AddPicture(root, "services/notification_banner.svg", {5.3f, 1.45f}, kOverlayLayer, 40);
  GameObject* icon = e.CreateObject("Icon", root);
  icon->localPosition = {-2.02f, 0.02f, 0};
  AddPicture(icon, "services/notification_icon.svg", {0.95f, 0.95f}, kOverlayLayer, 41);
  GameObject* title = e.CreateObject("Title", root);
  title->localPosition = {-1.4f, 0.26f, 0};
  auto* t = AddLabel(title, n.title, 0.3f, Color::Hex(0x2B2140), kOverlayLayer, 42, true);
  t->anchor = TextAnchor::MiddleLeft;
  t->alignment = TextAlignment::Left;
  GameObject* body = e.CreateObject("Text", root);
  body->localPosition = {-1.4f, -0.18f, 0};
  auto* b = AddLabel(body, n.text, 0.24f, Color::Hex(0x4A4060), kOverlayLayer, 42, false);
  b->anchor = TextAnchor::MiddleLeft;
  b->alignment = TextAlignment::Left;
  // Keep long texts inside the banner.
  const float maxW = 3.7f;
  const Vec2 ws = b->WorldSize();
  // A text 7.4 wide is drawn at half size; both axes share the factor, so the letters are not
  // squeezed.
  if (ws.x > maxW) body->localScale = {maxW / ws.x, maxW / ws.x, 1};
  // Starts above the top edge of the view, so nothing shows until the first Update places the
  // banner.
  root->localPosition = {kOverlayX, OverlayCamera()->orthographicSize + 2.f, 0};
  return root;
}

bool FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string p = path;
  size_t start = 0;
  // For "/usr/bin:/bin" this tries /usr/bin, then /bin; the last entry ends at the string's
  // length, 13, and start becomes 14, which ends the loop. Empty entries are skipped.
  while (start <= p.size()) {
    size_t end = p.find(':', start);
    if (end == std::string::npos) end = p.size();
    const std::string dir = p.substr(start, end - start);
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

const char* StatusName(NotificationStatus s) {
  switch (s) {
    case NotificationStatus::Scheduled:
      return "Scheduled";
    case NotificationStatus::Delivered:
      return "Delivered";
    // Unavailable, the status of an id with no row, has no case of its own and comes out as
    // "Unknown".
    default:
      return "Unknown";
  }
}

LocalNotificationService::LocalNotificationService(Engine& e) : engine_(e) {
  db_ = std::make_unique<LocalDatabase>(e.dataDir, "notifications.db", kSchema);
  if (e.HasFlag("--opened-from-notification")) {
    const std::string v = e.Flag("--opened-from-notification");
    char* end = nullptr;
    const long id = std::strtol(v.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12x" leaves end on the x and is
    // refused. An empty value has to be tested separately, because end then points at the
    // terminator just as it does after a good number.
    if (v.empty() || *end != '\0') {
      Log::Error("LocalNotifications, --opened-from-notification: not a notification id: \"" + v +
                 "\"");
    } else {
      auto rows = db_->Query(std::string(kSelect) + " WHERE id = ?1", {static_cast<int64_t>(id)});
      if (rows.empty()) {
        Log::Warning("LocalNotifications, --opened-from-notification " + v +
                     ": no such notification");
      } else {
        intent_ = FromRow(rows[0]);
        // Marked as delivered because the player has already seen it; otherwise the DeliverDue
        // call in Get could show it again as a banner.
        db_->Exec("UPDATE notifications SET delivered = 1 WHERE id = ?1",
                  {static_cast<int64_t>(id)});
      }
    }
  }
  RefreshNextDue();
}

LocalNotificationService::~LocalNotificationService() = default;

LocalNotificationService& LocalNotificationService::Get() {
  Engine& e = E();
  if (auto* s = e.GetSystem<LocalNotificationService>()) return *s;
  auto owned = std::make_unique<LocalNotificationService>(e);
  auto* s = owned.get();
  e.AddSystem(std::move(owned));
  s->DeliverDue();  // what fell due while the game was closed
  return *s;
}

void LocalNotificationService::RegisterChannel(const Channel& c) {
  // Registering a known id again updates its name, description and importance instead of failing.
  db_->Exec(
      "INSERT INTO channels (id, name, description, importance) VALUES (?1, ?2, ?3, ?4)"
      " ON CONFLICT(id) DO UPDATE SET name = ?2, description = ?3, importance = ?4",
      {c.id, c.name, c.description, static_cast<int64_t>(c.importance)});
}

bool LocalNotificationService::HasChannel(const std::string& id) const {
  return !db_->Query("SELECT id FROM channels WHERE id = ?1", {id}).empty();
}

bool LocalNotificationService::SendNotification(Notification n, const std::string& channel,
                                                int id) {
  if (!HasChannel(channel)) {
    Log::Error("LocalNotifications, channel \"" + channel + "\" is not registered; notification " +
               std::to_string(id) + " not sent");
    return false;
  }
  n.id = id;
  n.channel = channel;
  // REPLACE together with delivered = 0 means that sending an id again overwrites the earlier
  // notification and schedules it afresh, even if that one was already delivered.
  const bool ok = db_->Exec(
      "INSERT OR REPLACE INTO notifications (id, number, title, body, fire_time, channel,"
      " small_icon, delivered) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 0)",
      {static_cast<int64_t>(id), static_cast<int64_t>(n.number), n.title, n.text, n.fireTime,
       channel, n.smallIcon});
  // Remembers the frame of sending, which lets CancelAllNotifications spare what was sent in the
  // same frame.
  sentFrames_.emplace_back(id, engine_.frameCount);
  RefreshNextDue();
  return ok;
}

void LocalNotificationService::CancelAllNotifications(bool keepSentThisFrame) {
  // Entries from earlier frames go first, so whatever is left was sent in the current frame.
  std::erase_if(sentFrames_, [&](auto& p) { return p.second != engine_.frameCount; });
  if (keepSentThisFrame && !sentFrames_.empty()) {
    std::string keep;
    std::vector<LocalDatabase::Value> ids;
    for (auto& [id, frame] : sentFrames_) {
      // Builds numbered placeholders in step with the values to bind: two ids give "?1, ?2". The
      // number is read before the id is added, hence the + 1.
      keep += (keep.empty() ? "?" : ", ?") + std::to_string(ids.size() + 1);
      ids.emplace_back(static_cast<int64_t>(id));
    }
    db_->Exec("DELETE FROM notifications WHERE id NOT IN (" + keep + ")", ids);
  } else {
    db_->Exec("DELETE FROM notifications");
    sentFrames_.clear();
  }
  RefreshNextDue();
}

NotificationStatus LocalNotificationService::CheckScheduledNotificationStatus(int id) {
  // Anything already due is delivered first, so the answer does not lag behind the clock until the
  // next poll.
  DeliverDue();
  auto rows =
      db_->Query("SELECT delivered FROM notifications WHERE id = ?1", {static_cast<int64_t>(id)});
  if (rows.empty()) return NotificationStatus::Unavailable;
  return rows[0].Int(0) ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

std::vector<Notification> LocalNotificationService::All() {
  std::vector<Notification> out;
  for (auto& r : db_->Query(std::string(kSelect) + " ORDER BY id")) out.push_back(FromRow(r));
  return out;
}

void LocalNotificationService::RequestAuthorization() {
  // A permission already given is kept. Asking again while the answer is pending starts the short
  // wait over.
  if (permission_ == PermissionStatus::Allowed) return;
  permission_ = PermissionStatus::Pending;
  permissionAnswerAt_ = engine_.realtimeSinceStartup + 0.3;
}

void LocalNotificationService::RefreshNextDue() {
  auto rows = db_->Query("SELECT MIN(fire_time) FROM notifications WHERE delivered = 0");
  // MIN over no matching rows still returns one row, holding NULL, which shows up here as
  // monostate. INT64_MAX then makes DeliverDue return at once until something new is scheduled.
  nextDue_ = rows.empty() || std::holds_alternative<std::monostate>(rows[0].cols[0])
                 ? INT64_MAX
                 : rows[0].Int(0);
}

int LocalNotificationService::DeliverDue() {
  const int64_t now = DeviceClock::NowEpochSeconds();
  if (now < nextDue_) return 0;
  // The oldest come first. As ShowBanner removes the banner before it, several that fall due
  // together leave the one with the latest fire time on the screen.
  auto rows = db_->Query(
      std::string(kSelect) + " WHERE delivered = 0 AND fire_time <= ?1 ORDER BY fire_time, id",
      {now});
  int n = 0;
  for (auto& r : rows) {
    Notification note = FromRow(r);
    db_->Exec("UPDATE notifications SET delivered = 1 WHERE id = ?1",
              {static_cast<int64_t>(note.id)});
    Log::Info("LocalNotifications, delivered " + std::to_string(note.id) + ": " + note.title +
              " - " + note.text);
    ShowBanner(note);
    DesktopNotification(note);
    ++n;
    ++delivered_;
  }
  RefreshNextDue();
  return n;
}

void LocalNotificationService::OnAfterUpdate(float) {
  // Handled ahead of the poll limit below, so the permission answer is not held back by up to a
  // second.
  if (permission_ == PermissionStatus::Pending &&
      engine_.realtimeSinceStartup >= permissionAnswerAt_)
    permission_ = PermissionStatus::Allowed;
  if (engine_.realtimeSinceStartup < nextPoll_) return;
  nextPoll_ = engine_.realtimeSinceStartup + 1.0;
  DeliverDue();
}

void LocalNotificationService::ShowBanner(const Notification& n) {
  for (auto& o : engine_.objects())
    if (!o->destroyed() && o->name == "NotificationBanner") engine_.Destroy(o.get());
  BuildBanner(engine_, n);
}

void LocalNotificationService::DesktopNotification(const Notification& n) {
  if (engine_.headless) return;
  // A page's own notifications (the web build); a desktop hands them to notify-send.
  if (SystemUi::Notify(n.title, n.text)) return;
  // notify-send reaches the desktop over the session bus, so without that address or the program
  // itself there is nothing to start, and the banner remains the only notice.
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS") || !FindOnPath("notify-send")) return;
  // Off the main thread, with a time limit: a slow notification daemon never holds up a frame.
  // The texts go as separate arguments to the program itself; no shell is involved.
  if (!helpers_) helpers_ = std::make_unique<HelperPrograms>(kHelperLimit);
  // The "--" ends the options, so a title that begins with a dash is still taken as text.
  helpers_->Start({"notify-send", "--app-name=Vurble", "--", n.title, n.text});
}

}  // namespace vurble::localnotif
