/*
 * Keeps analytics events and user properties in a local SQLite database and imitates a
 * remote-configuration service fed from a text file. Remote values pass through three maps:
 * defaults and fetched values are stored first, and activation copies the fetched ones into the
 * active map that lookups try before the defaults. Each configuration step waits on the service
 * worker and then posts its result to the main thread, where the maps and the fetch info are
 * changed. A fetch alone therefore changes no lookup until activation has run. Events take a
 * separate, synchronous path: the database is opened on first use and written on the calling
 * thread.
 */
#include "services/analytics/LocalAnalytics.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/runner/Flags.h"
#include "services/analytics/ServiceWorker.h"
#include "services/common/DeviceClock.h"
#include "services/common/LocalDatabase.h"
#include "services/common/Offline.h"

namespace vurble::localanalytics {

const char* DependencyStatusName(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid:
      return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission:
      return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired:
      return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating:
      return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther:
      return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators, such as a cast integer, since each listed
  // status returns above.
  return "?";
}

// Any status other than the first two reads as Faulted; a failed fetch gives "Task(Fetch,
// Faulted)".
std::string Task::Describe() const {
  const char* s = status == TaskStatus::RanToCompletion ? "RanToCompletion"
                  : status == TaskStatus::Canceled      ? "Canceled"
                                                        : "Faulted";
  return "Task(" + what + ", " + s + ")";
}

namespace {

// The device clock (a recorded session's, when one runs), as a UTC time stamp.
std::string WallClock(double offsetSeconds = 0) {
  // The offset is cut to whole seconds before it is added, so 3600 gives a stamp exactly one hour
  // ahead and 0.9 adds nothing.
  auto t = static_cast<std::time_t>(DeviceClock::NowEpochSeconds() +
                                    static_cast<int64_t>(offsetSeconds));
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[40];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
  return buf;
}

// Text made only of blanks gives an empty string. Stripping "\r" as well lets files with Windows
// line ends parse the same way.
std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// Reads the remote values file; a bad line is logged and skipped.
std::map<std::string, std::string> ReadRemoteFile(const std::string& path) {
  std::map<std::string, std::string> values;
  std::error_code ec;
  // A missing file is a normal case: it gives an empty map without a log line, and the fetch still
  // counts as a success.
  if (!std::filesystem::exists(path, ec)) return values;
  if (!std::filesystem::is_regular_file(path, ec)) {
    Log::Error("remote config " + path + " is not a file; no values are read from it");
    return values;
  }
  std::ifstream in(path);
  if (!in) {
    Log::Error("remote config " + path + " could not be read");
    return values;
  }
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    std::string t = Trim(line);
    // '#' marks a comment only as the first character after trimming; in "a = 1 # x" the value is
    // "1 # x".
    if (t.empty() || t[0] == '#') continue;
    // The first '=' splits the line, so "a = b = c" gives key "a" and value "b = c". A line
    // without '=' and one such as "= 1" both end with an empty key and are rejected below.
    size_t eq = t.find('=');
    std::string key = eq == std::string::npos ? "" : Trim(t.substr(0, eq));
    if (key.empty()) {
      Log::Error("remote config " + path + ":" + std::to_string(n) +
                 ": expected \"key = value\", the line is skipped");
      continue;
    }
    // A repeated key keeps its last value, and "key =" stores an empty value, which
    // GetBooleanValue reads as false.
    values[key] = Trim(t.substr(eq + 1));
  }
  return values;
}

[[maybe_unused]] const bool kFlags = RegisterFlags({
    {"--remote-config", true,
     "remote-config fetch result: ok|error|throttled|pending (default ok)"},
});

RemoteMode ParseMode(Engine& e) {
  std::string m = e.Flag("--remote-config", "ok");
  if (m == "ok") return RemoteMode::Ok;
  if (m == "error") return RemoteMode::Error;
  if (m == "throttled") return RemoteMode::Throttled;
  if (m == "pending") return RemoteMode::Pending;
  Log::Error("--remote-config wants ok, error, throttled or pending, not \"" + m + "\"; using ok");
  return RemoteMode::Ok;
}

// An empty directory gives an empty path instead of a bare file name, which would point into the
// working directory. FetchAsync takes an empty path to mean that there are no remote values.
std::string JoinPath(const std::string& dir, const char* file) {
  return dir.empty() ? std::string() : (std::filesystem::path(dir) / file).string();
}

}  // namespace

Analytics::Analytics(Engine& e) : engine_(e) {
  offline = Offline(e);
  remoteMode = ParseMode(e);
  dbPath = JoinPath(e.dataDir, "analytics.db");
  remoteFilePath = JoinPath(e.dataDir, "remote_config.txt");
}

Analytics::~Analytics() = default;

Analytics& Analytics::Get() {
  Engine& e = E();
  if (auto* a = e.GetSystem<Analytics>()) return *a;
  // The worker is requested before this service is registered, because the asynchronous methods
  // below depend on it.
  ServiceWorker::Get();
  auto a = std::make_unique<Analytics>(e);
  // Ownership moves to the engine on the next line, so the plain pointer is taken first; the
  // object itself does not move.
  Analytics* raw = a.get();
  e.AddSystem(std::move(a));
  return *raw;
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  // The check cannot fail here: it reports Available after 0.05 seconds. The continuation runs on
  // the worker thread, so it must not touch main-thread state directly.
  ServiceWorker::Get().Schedule(0.05, [done] {
    if (done) done(DependencyStatus::Available);
  });
}

// ---------------------------------------------------------------- remote configuration

void Analytics::SetDefaultsAsync(std::map<std::string, std::string> defaults,
                                 std::function<void(const Task&)> done) {
  ServiceWorker::Get().Schedule(0, [this, defaults = std::move(defaults), done] {
    E().PostToMainThread([this, defaults, done] {
      // Merges by key: a repeated key is overwritten, while defaults from earlier calls under
      // other keys stay.
      for (auto& [k, v] : defaults) defaults_[k] = v;
      if (done) done(Task{TaskStatus::RanToCompletion, "SetDefaults"});
    });
  });
}

void Analytics::FetchAsync(std::function<void(const Task&)> done) {
  // The settings are copied at the time of the call, so changing them while the fetch waits
  // affects only later fetches.
  const bool off = offline;
  const RemoteMode mode = remoteMode;
  const std::string file = remoteFilePath;
  ServiceWorker::Get().Schedule(fetchSeconds, [this, off, mode, file, done] {
    // Starting from the previous info keeps fields this fetch does not set: after a failure,
    // fetchTime still shows the last success.
    ConfigInfo info = info_;
    Task task{TaskStatus::RanToCompletion, "Fetch"};
    std::map<std::string, std::string> values;
    // Being offline wins over the chosen mode, so even "ok" or "pending" then ends as a faulted
    // fetch.
    if (off || mode == RemoteMode::Error) {
      task.status = TaskStatus::Faulted;
      info.lastFetchStatus = LastFetchStatus::Failure;
      info.lastFetchFailureReason = FetchFailureReason::Error;
    } else if (mode == RemoteMode::Throttled) {
      task.status = TaskStatus::Faulted;
      info.lastFetchStatus = LastFetchStatus::Failure;
      info.lastFetchFailureReason = FetchFailureReason::Throttled;
      info.throttledEndTime = WallClock(3600);
    } else if (mode == RemoteMode::Pending) {
      // The task still ends as RanToCompletion here, so a caller must look at
      // Info().lastFetchStatus, not only at the task, to know whether values arrived.
      info.lastFetchStatus = LastFetchStatus::Pending;
    } else {
      values = file.empty() ? std::map<std::string, std::string>{} : ReadRemoteFile(file);
      info.lastFetchStatus = LastFetchStatus::Success;
      info.fetchTime = WallClock();
    }
    const bool success = info.lastFetchStatus == LastFetchStatus::Success;
    E().PostToMainThread([this, info, task, values, success, done] {
      // Info and values are stored before the continuation runs, so it can read Info() or start
      // the activation at once. Without success the earlier fetched values remain.
      info_ = info;
      if (success) fetched_ = values;
      if (done) done(task);
    });
  });
}

void Analytics::ActivateAsync(std::function<void(const Task&)> done) {
  ServiceWorker::Get().Schedule(0.05, [this, done] {
    E().PostToMainThread([this, done] {
      // Activation merges, whereas a fetch replaces its whole map. If "a" was activated and a
      // later file lacks it, "a" keeps its old active value.
      for (auto& [k, v] : fetched_) active_[k] = v;
      if (done) done(Task{TaskStatus::RanToCompletion, "Activate"});
    });
  });
}

// An active value hides the default even when it is empty or unreadable: with a default of "true"
// and an active "maybe", the result is false. Case is ignored, so "Yes" is true.
bool Analytics::GetBooleanValue(const std::string& key) const {
  auto it = active_.find(key);
  const std::string* text = nullptr;
  if (it != active_.end())
    text = &it->second;
  else if (auto d = defaults_.find(key); d != defaults_.end())
    text = &d->second;
  if (!text) return false;
  std::string v;
  // The cast to unsigned char is required, because std::tolower is undefined for negative char
  // values, which non-ASCII bytes can be.
  for (char c : *text) v += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (v == "true" || v == "1" || v == "yes" || v == "on") return true;
  if (v == "false" || v == "0" || v == "no" || v == "off" || v.empty()) return false;
  Log::Error("remote config: the value \"" + *text + "\" of " + key +
             " is not a truth value; it reads as false");
  return false;
}

// ---------------------------------------------------------------- analytics

namespace {
// A parameter row fills either text_value or real_value and leaves the other NULL; position keeps
// the order in which the parameters were passed. IF NOT EXISTS lets an existing database keep its
// rows.
const char* kSchema =
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "  time TEXT NOT NULL, name TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS event_params (event_id INTEGER NOT NULL, "
    "  position INTEGER NOT NULL, name TEXT NOT NULL, text_value TEXT, real_value REAL);"
    "CREATE TABLE IF NOT EXISTS user_properties (id INTEGER PRIMARY KEY AUTOINCREMENT, "
    "  time TEXT NOT NULL, name TEXT NOT NULL, value TEXT NOT NULL);";
}  // namespace

// The object is kept even if opening fails, so the error is logged once and later calls return
// false without trying again.
bool Analytics::OpenDb() {
  if (!db_) {
    const std::filesystem::path p(dbPath);
    db_ = std::make_unique<LocalDatabase>(dbPath.empty() ? std::string() : p.parent_path().string(),
                                          p.filename().string(), kSchema, /*fullSync=*/false);
    if (!db_->ok())
      Log::Error("analytics: cannot open " + dbPath + "; events are not recorded in this run");
  }
  return db_->ok();
}

void Analytics::Record(const std::string& name, const std::vector<Parameter>& params) {
  if (!OpenDb()) return;
  // One transaction covers the event and its parameters, so a failure part way leaves neither
  // behind.
  db_->Exec("BEGIN");
  bool ok = db_->Exec("INSERT INTO events (time, name) VALUES (?1, ?2)", {WallClock(), name});
  // Must be read before the parameter inserts, which would change the last inserted id.
  const int64_t id = db_->LastInsertId();
  for (size_t i = 0; ok && i < params.size(); ++i) {
    // Only one of the two is assigned; Events() tells text from number by whether the text column
    // holds a string.
    LocalDatabase::Value text, real;
    if (auto* s = std::get_if<std::string>(&params[i].value))
      text = *s;
    else
      real = std::get<double>(params[i].value);
    ok = db_->Exec(
        "INSERT INTO event_params (event_id, position, name, text_value, real_value) "
        "VALUES (?1, ?2, ?3, ?4, ?5)",
        {id, static_cast<int64_t>(i), params[i].name, text, real});
  }
  if (ok) {
    db_->Exec("COMMIT");
  } else {
    Log::Error("analytics: event " + name + " could not be recorded");
    db_->Exec("ROLLBACK");
  }
}

void Analytics::LogEvent(const std::string& name) {
  Record(name, {});
}

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& params) {
  Record(name, params);
}

// Appends a row instead of replacing one, so setting a property twice keeps both values, the newer
// one last.
void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
  if (!OpenDb()) return;
  if (!db_->Exec("INSERT INTO user_properties (time, name, value) VALUES (?1, ?2, ?3)",
                 {WallClock(), name, value}))
    Log::Error("analytics: user property " + name + " could not be recorded");
}

std::vector<EventRecord> Analytics::Events() const {
  std::vector<EventRecord> out;
  // The database opens lazily, so even this const reader may have to open it. The result can
  // include events from earlier runs stored in the same file.
  if (!const_cast<Analytics*>(this)->OpenDb()) return out;
  for (auto& r : db_->Query("SELECT id, name FROM events ORDER BY id"))
    out.push_back({r.Int(0), r.Text(1), {}});
  // Runs one query per event, so the cost grows with the whole recorded history.
  for (auto& ev : out)
    for (auto& r : db_->Query("SELECT name, text_value, real_value FROM event_params "
                              "WHERE event_id = ?1 ORDER BY position",
                              {ev.id})) {
      if (std::holds_alternative<std::string>(r.cols[1]))
        ev.params.emplace_back(r.Text(0), r.Text(1));
      else
        ev.params.emplace_back(r.Text(0), r.Real(2));
    }
  return out;
}

std::vector<std::string> Analytics::EventNames() const {
  std::vector<std::string> names;
  // Goes through Events(), so the parameters are loaded too and then dropped.
  for (auto& e : Events()) names.push_back(e.name);
  return names;
}

std::vector<std::pair<std::string, std::string>> Analytics::UserProperties() const {
  std::vector<std::pair<std::string, std::string>> out;
  if (!const_cast<Analytics*>(this)->OpenDb()) return out;
  for (auto& r : db_->Query("SELECT name, value FROM user_properties ORDER BY id"))
    out.emplace_back(r.Text(0), r.Text(1));
  return out;
}

}  // namespace vurble::localanalytics
