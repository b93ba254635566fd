/*
 * Keeps typed settings in one SQLite table, reached through a single process-wide connection and
 * statements prepared when it opens. Opening first closes whatever was open, then tries the file,
 * and turns to an in-memory database if that fails. Reads and writes that find no connection open
 * one in memory. A row stores its kind beside its value, and a typed read gives the default when
 * the kinds differ.
 */
#include "platform/core/Store.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vurble {
namespace {

struct StoreDb {
  sqlite3* db = nullptr;
  std::string path;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  // Journal files a read-only opening made beside the store (SQLite needs them to read a
  // write-ahead-logged file); removed again when it closes, if still empty.
  std::vector<std::string> madeAux;
};
StoreDb g;

// Statements go before the connection, because sqlite3_close refuses to close while any remain.
// The journal files go last, once SQLite has let go of them. With nothing open this does nothing.
void Finalize() {
  for (auto* s : {g.get, g.put, g.del})
    if (s) sqlite3_finalize(s);
  g.get = g.put = g.del = nullptr;
  if (g.db) sqlite3_close(g.db);
  g.db = nullptr;
  for (const std::string& f : g.madeAux) {
    std::error_code ec;
    // The -shm file is only an index that SQLite can rebuild, so its size does not matter. A -wal
    // file may hold committed data and goes only when empty. If the size cannot be read, file_size
    // returns its maximum value, not 0, and the file stays.
    if (f.ends_with("-shm") || std::filesystem::file_size(f, ec) == 0)
      std::filesystem::remove(f, ec);
  }
  g.madeAux.clear();
}

// Runs a statement; returns SQLite's primary result code (SQLITE_OK when it went well).
int Exec(const char* sql) {
  char* err = nullptr;
  const int rc = sqlite3_exec(g.db, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    Log::Error(std::string("settings store: ") + (err ? err : sqlite3_errstr(rc)) + " in " + sql);
    sqlite3_free(err);
  }
  // The low byte of an extended code is the primary one: 266 (a failed read) becomes 10,
  // SQLITE_IOERR.
  return rc & 0xff;
}

// A damaged file, as SQLite reports it: only such a file is ever set aside.
bool Damaged(int rc) {
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// Opens the store; returns SQLITE_OK, or the primary code of what failed (SQLITE_CORRUPT also
// for a failed integrity check). Read-only opens change nothing in the file.
int TryOpen(const std::string& path, bool readOnly = false) {
  std::string target = path.empty() ? ":memory:" : path;
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(target.c_str(), &g.db, flags, nullptr) & 0xff;
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails, and it still has to be
    // closed.
    Finalize();
    return rc;
  }
  // Waits up to two seconds for another process's lock before reporting the store as busy.
  sqlite3_busy_timeout(g.db, 2000);
  // A file that is not a database fails here, as does a damaged one in the check below.
  if (!readOnly) {
    // These can write to the file, so a read-only opening skips them. The table must exist before
    // the statements below can be prepared.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER "
                            "NOT NULL, ival INTEGER, rval REAL, sval TEXT)"})
      if ((rc = Exec(sql)) != SQLITE_OK) {
        Finalize();
        return rc;
      }
  }
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(g.db, "PRAGMA quick_check", -1, &check, nullptr) & 0xff;
  if (rc == SQLITE_OK) {
    // The check gives a single row "ok" for a sound file and rows describing the problems
    // otherwise, so the first row is enough.
    const int step = sqlite3_step(check);
    const unsigned char* verdict = step == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    if (step == SQLITE_ROW)
      rc = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok" ? SQLITE_OK
                                                                                  : SQLITE_CORRUPT;
    else
      rc = sqlite3_errcode(g.db) & 0xff;
  }
  sqlite3_finalize(check);
  // The chain stops at the first statement that fails, so sqlite3_errcode still describes that
  // one. A read-only opening prepares just the lookup, and a file without the prefs table fails
  // here.
  if (rc == SQLITE_OK &&
      (sqlite3_prepare_v2(g.db, "SELECT kind, ival, rval, sval FROM prefs WHERE key=?1", -1, &g.get,
                          nullptr) != SQLITE_OK ||
       (!readOnly &&
        (sqlite3_prepare_v2(g.db,
                            "INSERT INTO prefs(key,kind,ival,rval,sval) VALUES(?1,?2,?3,?4,?5) "
                            "ON CONFLICT(key) DO UPDATE SET kind=?2, ival=?3, rval=?4, sval=?5",
                            -1, &g.put, nullptr) != SQLITE_OK ||
         sqlite3_prepare_v2(g.db, "DELETE FROM prefs WHERE key=?1", -1, &g.del, nullptr) !=
             SQLITE_OK))))
    rc = sqlite3_errcode(g.db) & 0xff;
  if (rc != SQLITE_OK) {
    if (g.db) Log::Error(std::string("settings store: ") + sqlite3_errstr(rc) + " in " + target);
    Finalize();
  }
  return rc;
}

// Looks a key up; returns false when absent.
bool Lookup(const std::string& key, StoreKind& kind, long long& i, double& r, std::string& s) {
  if (!g.db) Store::Open("");
  sqlite3_reset(g.get);
  sqlite3_bind_text(g.get, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  bool found = sqlite3_step(g.get) == SQLITE_ROW;
  if (found) {
    kind = static_cast<StoreKind>(sqlite3_column_int(g.get, 0));
    i = sqlite3_column_int64(g.get, 1);
    r = sqlite3_column_double(g.get, 2);
    auto* t = sqlite3_column_text(g.get, 3);
    // Copied before the reset below, which makes the column's pointer invalid.
    s = t ? reinterpret_cast<const char*>(t) : "";
  }
  // Ends the read at once; a statement left on its row would keep a read transaction open.
  sqlite3_reset(g.get);
  return found;
}

// Writes the whole row, with 0 or NULL in the columns the kind does not use, so a key that changes
// kind keeps nothing of its old value.
void Put(const std::string& key, StoreKind kind, long long i, double r, const std::string* s) {
  if (!g.db) Store::Open("");
  sqlite3_reset(g.put);
  sqlite3_bind_text(g.put, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(g.put, 2, static_cast<int>(kind));
  sqlite3_bind_int64(g.put, 3, i);
  sqlite3_bind_double(g.put, 4, r);
  if (s)
    sqlite3_bind_text(g.put, 5, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  else
    sqlite3_bind_null(g.put, 5);
  if (sqlite3_step(g.put) != SQLITE_DONE)
    Log::Error("settings store: could not write " + key + ": " + sqlite3_errmsg(g.db));
  sqlite3_reset(g.put);
}

}  // namespace

bool Store::Open(const std::string& path) {
  Finalize();
  g.path = path;
  const int rc = TryOpen(path);
  if (rc == SQLITE_OK) return true;
  if (!path.empty() && Damaged(rc)) {
    // Only a file SQLite calls damaged is set aside, with its journal, under a new name.
    std::string aside, why;
    if (Paths::SetAside(path, aside, why)) {
      Log::Error("settings store: " + path + " is damaged (" + sqlite3_errstr(rc) +
                 "); moved aside to " + aside + " and starting with a fresh store");
      if (TryOpen(path) == SQLITE_OK) return true;
    } else {
      Log::Error("settings store: " + path + " is damaged (" + sqlite3_errstr(rc) +
                 ") and could not be moved aside: " + why);
    }
  } else if (!path.empty()) {
    Log::Error("settings store: could not open " + path + " (" + sqlite3_errstr(rc) +
               "); the file is left as it is and this run keeps its settings in memory");
  }
  // An empty path tells callers of Path that the store is not on disk.
  g.path.clear();
  TryOpen("");
  return false;
}

bool Store::OpenReadOnly(const std::string& path) {
  Finalize();
  g.path = path;
  std::error_code ec;
  if (!path.empty() && std::filesystem::exists(path, ec)) {
    // Noted before opening, so that journal files which were already there are not counted as ours
    // and removed.
    std::vector<std::string> absent;
    for (const char* suffix : {"-wal", "-shm"})
      if (!std::filesystem::exists(path + suffix, ec)) absent.push_back(path + suffix);
    if (TryOpen(path, true) == SQLITE_OK) {
      g.madeAux = std::move(absent);
      return true;
    }
    // The failed opening has already cleaned up, but with an empty list. The second Finalize
    // removes the journal files it left.
    g.madeAux = std::move(absent);
    Finalize();
  }
  // A store that does not exist yet is no error and is not logged.
  if (!path.empty() && std::filesystem::exists(path, ec))
    Log::Error("settings store: could not read " + path);
  g.path.clear();
  TryOpen("");
  return false;
}

void Store::Close() {
  Finalize();
}
const std::string& Store::Path() {
  return g.path;
}

bool Store::HasKey(const std::string& key) {
  StoreKind k;
  long long i;
  double r;
  std::string s;
  return Lookup(key, k, i, r, s);
}

int Store::GetInt(const std::string& key, int def) {
  StoreKind k;
  long long i;
  double r;
  std::string s;
  // The kind is read only after a successful lookup; when the key is absent these locals are never
  // set.
  return Lookup(key, k, i, r, s) && k == StoreKind::Int ? static_cast<int>(i) : def;
}

// Kinds are not converted: a key written by SetInt gives the default here.
float Store::GetFloat(const std::string& key, float def) {
  StoreKind k;
  long long i;
  double r;
  std::string s;
  return Lookup(key, k, i, r, s) && k == StoreKind::Float ? static_cast<float>(r) : def;
}

std::string Store::GetString(const std::string& key, const std::string& def) {
  StoreKind k;
  long long i;
  double r;
  std::string s;
  return Lookup(key, k, i, r, s) && k == StoreKind::String ? s : def;
}

void Store::SetInt(const std::string& key, int v) {
  Put(key, StoreKind::Int, v, 0, nullptr);
}
void Store::SetFloat(const std::string& key, float v) {
  Put(key, StoreKind::Float, 0, v, nullptr);
}
void Store::SetString(const std::string& key, const std::string& v) {
  Put(key, StoreKind::String, 0, 0, &v);
}

void Store::DeleteKey(const std::string& key) {
  if (!g.db) Open("");
  sqlite3_reset(g.del);
  sqlite3_bind_text(g.del, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  // Deleting an absent key succeeds and changes nothing.
  sqlite3_step(g.del);
  sqlite3_reset(g.del);
}

void Store::DeleteAll() {
  if (!g.db) Open("");
  // The table itself stays, so the prepared statements remain usable.
  Exec("DELETE FROM prefs");
}

void Store::Save() {}

std::vector<StoreEntry> Store::All() {
  if (!g.db) Open("");
  std::vector<StoreEntry> out;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(g.db, "SELECT key, kind, ival, rval, sval FROM prefs ORDER BY key", -1,
                         &st, nullptr) != SQLITE_OK) {
    sqlite3_finalize(st);
    return out;
  }
  while (sqlite3_step(st) == SQLITE_ROW) {
    StoreEntry e;
    const unsigned char* key = sqlite3_column_text(st, 0);
    // SQLite allows NULL in a TEXT primary key, so the schema alone does not rule this out.
    if (!key) {
      Log::Error("settings store: a row without a key is skipped");
      continue;
    }
    e.key = reinterpret_cast<const char*>(key);
    e.kind = static_cast<StoreKind>(sqlite3_column_int(st, 1));
    if (e.kind == StoreKind::Int) {
      e.value = std::to_string(sqlite3_column_int64(st, 2));
    } else if (e.kind == StoreKind::Float) {
      char buf[64];
      // Six significant digits hide the float's rounding: 0.1f, held as 0.100000001..., prints as
      // 0.1.
      std::snprintf(buf, sizeof buf, "%g", sqlite3_column_double(st, 3));
      e.value = buf;
    } else {
      auto* t = sqlite3_column_text(st, 4);
      e.value = t ? reinterpret_cast<const char*>(t) : "";
    }
    out.push_back(std::move(e));
  }
  sqlite3_finalize(st);
  return out;
}

}  // namespace vurble
