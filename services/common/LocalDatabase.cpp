/*
 * Opens a SQLite store, falls back to memory when the file cannot be used, and runs statements on
 * it. The constructor picks the fallback from the primary result code of OpenFile, which opens
 * whatever path_ names, applies the schema and checks the content. Exec and Query both go through
 * Prepare, which binds the values, and both finalize the statement they get. When even the store
 * in memory fails to open, db_ stays null: Exec then returns false and Query no rows.
 */
#include "services/common/LocalDatabase.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vurble {

// A real is cut toward zero (2.9 gives 2). Text, NULL and an index out of range all read as 0.
int64_t LocalDatabase::Row::Int(int i) const {
  if (i < 0 || i >= static_cast<int>(cols.size())) return 0;
  if (auto p = std::get_if<int64_t>(&cols[i])) return *p;
  if (auto p = std::get_if<double>(&cols[i])) return static_cast<int64_t>(*p);
  return 0;
}
double LocalDatabase::Row::Real(int i) const {
  if (i < 0 || i >= static_cast<int>(cols.size())) return 0;
  if (auto p = std::get_if<double>(&cols[i])) return *p;
  if (auto p = std::get_if<int64_t>(&cols[i])) return static_cast<double>(*p);
  return 0;
}
// An integer comes back as its decimal digits; a real, NULL or an index out of range gives an
// empty string.
std::string LocalDatabase::Row::Text(int i) const {
  if (i < 0 || i >= static_cast<int>(cols.size())) return "";
  if (auto p = std::get_if<std::string>(&cols[i])) return *p;
  if (auto p = std::get_if<int64_t>(&cols[i])) return std::to_string(*p);
  return "";
}

LocalDatabase::LocalDatabase(const std::string& dataDir, const std::string& fileName,
                             const std::string& schema, bool fullSync)
    : schema_(schema), fullSync_(fullSync) {
  if (dataDir.empty()) {
    path_ = ":memory:";
  } else {
    std::error_code ec;
    // The error code keeps this from throwing; if the folder is missing afterwards, opening the
    // file fails and is handled below.
    std::filesystem::create_directories(dataDir, ec);
    path_ = (std::filesystem::path(dataDir) / fileName).string();
  }
  if (path_ == ":memory:") {
    OpenFile();
    return;
  }
  const int rc = OpenFile();
  if (rc == SQLITE_OK) return;
  if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) {
    // Only a file SQLite calls damaged is set aside, with its journal, under a new name.
    std::string aside, why;
    if (Paths::SetAside(path_, aside, why)) {
      Log::Error("LocalDatabase, " + path_ + " is damaged; moved to " + aside +
                 " and started fresh");
      if (OpenFile() == SQLITE_OK) return;
    } else {
      Log::Error("LocalDatabase, " + path_ + " is damaged and could not be moved aside: " + why);
    }
  } else {
    Log::Error("LocalDatabase, " + path_ + " could not be opened (" + sqlite3_errstr(rc) +
               "); the file is left as it is and this run keeps its data in memory, starting "
               "from what the file holds");
    // The name is kept for CopyFrom before path_ changes, because OpenFile opens whatever path_
    // holds.
    const std::string file = path_;
    path_ = ":memory:";
    if (OpenFile() == SQLITE_OK) CopyFrom(file);
    return;
  }
  // Reached when a damaged file could not be moved aside, or the fresh one in its place did not
  // open. Nothing is copied here, so the run starts empty.
  path_ = ":memory:";
  OpenFile();
}

// What a file that cannot be written holds, copied into the store in memory: a leaderboard
// shows the scores it had, a count goes on from where it was.
void LocalDatabase::CopyFrom(const std::string& file) {
  // In a URI, '?' starts the parameters, '#' the fragment and '%' an escape, so these are escaped
  // in the file name: "a#1.db" becomes "a%231.db".
  std::string uri = "file:";
  for (unsigned char c : file) {
    if (c == '%' || c == '?' || c == '#') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      uri += buf;
    } else {
      uri += static_cast<char>(c);
    }
  }
  // The plain read-only open comes first because it respects locks and the write-ahead log. The
  // immutable one skips both, and so can still read where SQLite cannot create its side files.
  for (const char* mode : {"?mode=ro", "?immutable=1"}) {
    sqlite3* src = nullptr;
    bool copied = false;
    if (sqlite3_open_v2((uri + mode).c_str(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK) {
      if (sqlite3_backup* b = sqlite3_backup_init(db_, "main", src, "main")) {
        // -1 copies all pages in one step; anything but SQLITE_DONE counts as not copied and leads
        // to the next mode.
        copied = sqlite3_backup_step(b, -1) == SQLITE_DONE;
        sqlite3_backup_finish(b);
      }
    }
    // Needed after a failed open too, as SQLite usually hands out a handle even then; closing null
    // does nothing.
    sqlite3_close(src);
    if (copied) return;
  }
}

int LocalDatabase::OpenFile() {
  if (db_) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
  auto fail = [&](int rc, const std::string& what) {
    Log::Error("LocalDatabase, " + path_ + ": " + what);
    sqlite3_close(db_);
    db_ = nullptr;
    // The low byte is the primary code, which the constructor compares with: 267
    // (SQLITE_CORRUPT_VTAB) becomes 11, SQLITE_CORRUPT.
    return rc & 0xff;
  };
  // Never through a symbolic link planted in the file's place.
  const int flags =
      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | (path_ == ":memory:" ? 0 : SQLITE_OPEN_NOFOLLOW);
  int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) return fail(rc, std::string("cannot open: ") + sqlite3_errstr(rc));
  sqlite3_busy_timeout(db_, 2000);
  char* err = nullptr;
  // The schema runs at every open, also on a file that already has its tables, so its statements
  // must bear repeating.
  const std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") +
                            (fullSync_ ? "FULL; " : "NORMAL; ") + schema_;
  rc = sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, &err);
  // Another copy of the game opening the same file at this moment: SQLite answers some of these
  // statements "busy" at once, without its own wait. Every statement here may run again.
  for (int i = 0; i < 200 && ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED); ++i) {
    sqlite3_free(err);
    err = nullptr;
    // At most 200 pauses of 10 ms, about two seconds in all, besides any waiting SQLite does
    // itself under the busy timeout.
    sqlite3_sleep(10);
    rc = sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, &err);
  }
  if (rc != SQLITE_OK) {
    // Copied into a string first, since err is freed before fail logs it.
    const std::string what = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    return fail(rc, what);
  }
  // A partly damaged file opens; the check finds it before it is used.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    // A sound file yields the single row "ok". Any other row becomes SQLITE_CORRUPT, which makes
    // the constructor set the file aside; a failed step keeps SQLite's own code.
    rc = rc == SQLITE_ROW ? (verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok"
                                 ? SQLITE_OK
                                 : SQLITE_CORRUPT)
                          : sqlite3_errcode(db_);
  }
  // Must come before fail: sqlite3_close refuses to close a connection that still has an open
  // statement.
  sqlite3_finalize(check);
  if (rc != SQLITE_OK) return fail(rc, "the integrity check failed");
  return SQLITE_OK;
}

int64_t LocalDatabase::LastInsertId() const {
  return db_ ? static_cast<int64_t>(sqlite3_last_insert_rowid(db_)) : 0;
}

LocalDatabase::~LocalDatabase() {
  if (db_) sqlite3_close(db_);
}

// The caller owns the returned statement and must finalize it. Null means there is no open
// database or the SQL did not compile.
sqlite3_stmt* LocalDatabase::Prepare(const std::string& sql, const std::vector<Value>& params) {
  if (!db_) return nullptr;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    Log::Error("LocalDatabase, " + path_ + ": " + sqlite3_errmsg(db_));
    return nullptr;
  }
  // SQLite numbers parameters from 1, so params[0] fills ?1. Text is bound as SQLITE_TRANSIENT, so
  // SQLite keeps its own copy and params need not outlive this call.
  for (size_t i = 0; i < params.size(); ++i) {
    const int idx = static_cast<int>(i) + 1;
    const Value& v = params[i];
    if (auto p = std::get_if<int64_t>(&v))
      sqlite3_bind_int64(st, idx, *p);
    else if (auto p = std::get_if<double>(&v))
      sqlite3_bind_double(st, idx, *p);
    else if (auto p = std::get_if<std::string>(&v))
      sqlite3_bind_text(st, idx, p->c_str(), static_cast<int>(p->size()), SQLITE_TRANSIENT);
    else
      sqlite3_bind_null(st, idx);
  }
  return st;
}

bool LocalDatabase::Exec(const std::string& sql, const std::vector<Value>& params) {
  sqlite3_stmt* st = Prepare(sql, params);
  if (!st) return false;
  int rc;
  // Rows are stepped over and dropped, so a statement that returns some still runs to its end.
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    Log::Error("LocalDatabase, " + path_ + ": " + sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

// An error midway is logged and the rows read so far are returned, so an empty result can mean no
// match or a failure.
std::vector<LocalDatabase::Row> LocalDatabase::Query(const std::string& sql,
                                                     const std::vector<Value>& params) {
  std::vector<Row> rows;
  sqlite3_stmt* st = Prepare(sql, params);
  if (!st) return rows;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    Row r;
    const int n = sqlite3_column_count(st);
    for (int c = 0; c < n; ++c) {
      switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER:
          r.cols.emplace_back(static_cast<int64_t>(sqlite3_column_int64(st, c)));
          break;
        case SQLITE_FLOAT:
          r.cols.emplace_back(sqlite3_column_double(st, c));
          break;
        case SQLITE_TEXT:
          r.cols.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                          sqlite3_column_bytes(st, c)));
          break;
        // NULL and blobs are both stored as the empty alternative, which Int and Real read as 0
        // and Text as an empty string.
        default:
          r.cols.emplace_back(std::monostate{});
      }
    }
    rows.push_back(std::move(r));
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) Log::Error("LocalDatabase, " + path_ + ": " + sqlite3_errmsg(db_));
  return rows;
}

}  // namespace vurble
