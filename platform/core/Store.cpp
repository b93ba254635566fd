#include "platform/core/Store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace vurble {
namespace {

struct Value {
  StoreKind kind = StoreKind::Int;
  long long i = 0;
  double r = 0;
  std::string s;
};

enum class OpType { Set, Delete, RaiseInt, AddInt, RaiseFloat, AddFloat };
struct Op {
  OpType type;
  Value v;
};

struct StoreDb {
  sqlite3* db = nullptr;
  std::string path;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  // Journal files a read-only opening made beside the store (SQLite needs them to read a
  // write-ahead-logged file); removed again when it closes, if still empty.
  std::vector<std::string> madeAux;
  bool readOnly = false;   // the open file is only read
  bool wantWrite = false;  // the file could not be opened for writing: tried again at Retry
  // Writes that failed, by key, in order; read back by every get and written at the next
  // chance. `clearAll`: a DeleteAll comes before them.
  std::map<std::string, std::vector<Op>> pending;
  bool clearAll = false;
  int failures = 0;
  bool failing = false;   // the last write failed (its log line is written once)
  std::string lastError;  // SQLite's word on the last failed write
};
StoreDb g;

int ClampInt(long long v) {
  return static_cast<int>(
      std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
float ClampFloat(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  return std::isnan(v) ? 0.f : static_cast<float>(std::clamp(v, -kMax, kMax));
}

// What a list of writes makes of a stored value (none: absent).
std::optional<Value> Fold(std::optional<Value> v, const std::vector<Op>& ops) {
  for (const Op& op : ops) {
    switch (op.type) {
      case OpType::Set:
        v = op.v;
        break;
      case OpType::Delete:
        v.reset();
        break;
      case OpType::RaiseInt: {
        const bool has = v && v->kind == StoreKind::Int;
        v = Value{StoreKind::Int, has ? std::max<long long>(ClampInt(v->i), op.v.i) : op.v.i};
        break;
      }
      case OpType::AddInt: {
        const long long cur = v && v->kind == StoreKind::Int ? ClampInt(v->i) : 0;
        v = Value{StoreKind::Int, ClampInt(cur + op.v.i)};
        break;
      }
      case OpType::RaiseFloat: {
        const bool has = v && v->kind == StoreKind::Float && !std::isnan(v->r);
        v = Value{StoreKind::Float, 0, has ? std::max(v->r, op.v.r) : op.v.r};
        break;
      }
      case OpType::AddFloat: {
        const double cur = v && v->kind == StoreKind::Float && !std::isnan(v->r) ? v->r : 0;
        v = Value{StoreKind::Float, 0, ClampFloat(cur + op.v.r)};
        break;
      }
    }
  }
  return v;
}

void Finalize() {
  for (auto* s : {g.get, g.put, g.del})
    if (s) sqlite3_finalize(s);
  g.get = g.put = g.del = nullptr;
  if (g.db) sqlite3_close(g.db);
  g.db = nullptr;
  for (const std::string& f : g.madeAux) {
    std::error_code ec;
    if (f.ends_with("-shm") || std::filesystem::file_size(f, ec) == 0)
      std::filesystem::remove(f, ec);
  }
  g.madeAux.clear();
  g.readOnly = false;
}

// Runs a statement; returns SQLite's primary result code (SQLITE_OK when it went well). A file
// another copy of the game is opening at the same moment is waited for a while: SQLite answers
// some of those statements "busy" at once, without its own wait.
int Exec(const char* sql, bool quiet = false) {
  char* err = nullptr;
  int rc = sqlite3_exec(g.db, sql, nullptr, nullptr, &err);
  for (int i = 0; i < 200 && ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED); ++i) {
    sqlite3_free(err);
    err = nullptr;
    sqlite3_sleep(10);
    rc = sqlite3_exec(g.db, sql, nullptr, nullptr, &err);
  }
  if (rc != SQLITE_OK && !quiet)
    Log::Error(std::string("settings store: ") + (err ? err : sqlite3_errstr(rc)) + " in " + sql);
  sqlite3_free(err);
  return rc & 0xff;
}

// A damaged file, as SQLite reports it: only such a file is ever set aside.
bool Damaged(int rc) {
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// "file:" URI of a path, for SQLite's URI parameters.
std::string FileUri(const std::string& path) {
  std::string out = "file:";
  for (unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Opens the store; returns SQLITE_OK, or the primary code of what failed (SQLITE_CORRUPT also
// for a failed integrity check). Read-only opens change nothing in the file; `immutable` reads
// the file alone, for a folder where not even SQLite's read-side files can be made. The file
// is never reached through a symbolic link.
int TryOpen(const std::string& path, bool readOnly = false, bool immutable = false) {
  std::string target = path.empty() ? ":memory:" : path;
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (!path.empty()) flags |= SQLITE_OPEN_NOFOLLOW;
  if (immutable) {
    target = FileUri(path) + "?immutable=1";
    flags |= SQLITE_OPEN_URI;
  }
  int rc = sqlite3_open_v2(target.c_str(), &g.db, flags, nullptr) & 0xff;
  if (rc != SQLITE_OK) {
    Finalize();
    return rc;
  }
  sqlite3_busy_timeout(g.db, 2000);
  // A file that is not a database fails here, as does a damaged one in the check below.
  if (!readOnly) {
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind INTEGER "
                            "NOT NULL, ival INTEGER, rval REAL, sval TEXT)"})
      if ((rc = Exec(sql, true)) != SQLITE_OK) {
        Finalize();
        return rc;
      }
  }
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(g.db, "PRAGMA quick_check", -1, &check, nullptr) & 0xff;
  if (rc == SQLITE_OK) {
    const int step = sqlite3_step(check);
    const unsigned char* verdict = step == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    if (step == SQLITE_ROW)
      rc = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok" ? SQLITE_OK
                                                                                  : SQLITE_CORRUPT;
    else
      rc = sqlite3_errcode(g.db) & 0xff;
  }
  sqlite3_finalize(check);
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
    Finalize();
    return rc;
  }
  g.readOnly = readOnly;
  return rc;
}

// Opens an existing file only to read it, as the read-side files allow; false when it cannot.
bool TryOpenForReading(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, ec)))
    return false;
  std::vector<std::string> absent;
  for (const char* suffix : {"-wal", "-shm"})
    if (!std::filesystem::exists(path + suffix, ec)) absent.push_back(path + suffix);
  if (TryOpen(path, true) == SQLITE_OK) {
    g.madeAux = std::move(absent);
    return true;
  }
  g.madeAux = std::move(absent);
  Finalize();
  return TryOpen(path, true, true) == SQLITE_OK;
}

bool Writable() {
  return g.db && !g.readOnly && !g.wantWrite && g.put && g.del;
}

// Looks a key up in the file (or the memory store) alone; false when absent.
std::optional<Value> Stored(const std::string& key) {
  if (!g.db) Store::Open("");
  if (!g.get) return std::nullopt;
  sqlite3_reset(g.get);
  sqlite3_bind_text(g.get, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<Value> out;
  if (sqlite3_step(g.get) == SQLITE_ROW) {
    Value v;
    v.kind = static_cast<StoreKind>(sqlite3_column_int(g.get, 0));
    v.i = sqlite3_column_int64(g.get, 1);
    v.r = sqlite3_column_double(g.get, 2);
    auto* t = sqlite3_column_text(g.get, 3);
    v.s = t ? reinterpret_cast<const char*>(t) : "";
    out = std::move(v);
  }
  sqlite3_reset(g.get);
  return out;
}

// The value every reader sees: the stored one with the writes still in memory over it.
std::optional<Value> Current(const std::string& key) {
  std::optional<Value> v = g.clearAll ? std::nullopt : Stored(key);
  if (auto it = g.pending.find(key); it != g.pending.end()) v = Fold(std::move(v), it->second);
  return v;
}

// Writes a key's value (none: deletes it); false when SQLite could not.
bool WriteValue(const std::string& key, const std::optional<Value>& v) {
  sqlite3_stmt* st = v ? g.put : g.del;
  sqlite3_reset(st);
  sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (v) {
    sqlite3_bind_int(st, 2, static_cast<int>(v->kind));
    sqlite3_bind_int64(st, 3, v->kind == StoreKind::Int ? v->i : 0);
    sqlite3_bind_double(st, 4, v->kind == StoreKind::Float ? v->r : 0);
    if (v->kind == StoreKind::String)
      sqlite3_bind_text(st, 5, v->s.c_str(), static_cast<int>(v->s.size()), SQLITE_TRANSIENT);
    else
      sqlite3_bind_null(st, 5);
  }
  const bool ok = sqlite3_step(st) == SQLITE_DONE;
  sqlite3_reset(st);
  return ok;
}

// Applies writes to the file in one transaction, each against the value stored at this moment
// (clearing everything first when asked); false (and nothing changed) when it failed.
bool Commit(const std::map<std::string, std::vector<Op>>& writes, bool clearFirst) {
  if (!Writable()) return false;
  auto failed = [] {
    g.lastError = sqlite3_errmsg(g.db);
    return false;
  };
  if (!clearFirst && writes.size() == 1 && writes.begin()->second.size() == 1) {
    // A plain set or delete needs no read: one statement is its own transaction.
    const auto& [key, ops] = *writes.begin();
    if (ops[0].type == OpType::Set) return WriteValue(key, ops[0].v) || failed();
    if (ops[0].type == OpType::Delete) return WriteValue(key, std::nullopt) || failed();
  }
  if (Exec("BEGIN IMMEDIATE", true) != SQLITE_OK) return failed();
  bool ok = !clearFirst || Exec("DELETE FROM prefs", true) == SQLITE_OK;
  for (auto it = writes.begin(); ok && it != writes.end(); ++it)
    ok = WriteValue(it->first, Fold(clearFirst ? std::nullopt : Stored(it->first), it->second));
  if (ok && Exec("COMMIT", true) == SQLITE_OK) return true;
  failed();
  Exec("ROLLBACK", true);
  return false;
}

std::string Why() {
  if (!g.db) return "no store is open";
  if (g.readOnly || g.wantWrite) return "the store can only be read";
  return g.lastError.empty() ? sqlite3_errmsg(g.db) : g.lastError;
}

// Writes what is kept in memory; true when nothing is left.
bool FlushPending() {
  if (g.pending.empty() && !g.clearAll) return true;
  if (!Commit(g.pending, g.clearAll)) return false;
  Log::Info("settings store: " + std::to_string(g.pending.size()) +
            " settings kept in memory are written to " + (g.path.empty() ? "memory" : g.path));
  g.pending.clear();
  g.clearAll = false;
  g.failing = false;
  return true;
}

void Keep(const std::string& key, Op op) {
  std::vector<Op>& ops = g.pending[key];
  if (op.type == OpType::Set || op.type == OpType::Delete) {
    ops.assign(1, std::move(op));
    return;
  }
  if (!ops.empty() && ops.back().type == op.type) {
    Op& last = ops.back();
    if (op.type == OpType::RaiseInt) last.v.i = std::max(last.v.i, op.v.i);
    if (op.type == OpType::AddInt) last.v.i = ClampInt(last.v.i + op.v.i);
    if (op.type == OpType::RaiseFloat) last.v.r = std::max(last.v.r, op.v.r);
    if (op.type == OpType::AddFloat) last.v.r = ClampFloat(last.v.r + op.v.r);
    return;
  }
  ops.push_back(std::move(op));
}

// Every write goes through here: straight to the file when nothing waits in memory, else after
// what waits; kept in memory when it fails.
void Write(const std::string& key, Op op) {
  if (!g.db) Store::Open("");
  if (g.pending.empty() && !g.clearAll) {
    if (Commit({{key, {op}}}, false)) return;
    Keep(key, std::move(op));
  } else {
    Keep(key, std::move(op));
    if (FlushPending()) return;
  }
  ++g.failures;
  if (!g.failing) {
    g.failing = true;
    Log::Error("settings store: could not write " + key + ": " + Why() +
               "; the value is kept in memory and written again until it is saved");
  }
}

// Where a failed open leaves the run: the file read for its values, else a store in memory;
// writes wait in memory until the file can be opened for writing.
void OpenFallback(const std::string& path, bool quiet) {
  if (TryOpenForReading(path)) {
    if (!quiet)
      Log::Error("settings store: " + path +
                 " is read for its settings; what this run changes is kept in memory until the "
                 "file can be written");
  } else {
    TryOpen("");
  }
  g.wantWrite = true;
}

}  // namespace

bool Store::Open(const std::string& path) {
  Close();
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
    Log::Error("settings store: could not open " + path + " for writing (" + sqlite3_errstr(rc) +
               "); the file is left as it is");
    OpenFallback(path, false);
    return false;
  }
  g.path.clear();
  TryOpen("");
  return false;
}

bool Store::OpenReadOnly(const std::string& path) {
  Close();
  g.path = path;
  if (TryOpenForReading(path)) return true;
  std::error_code ec;
  if (!path.empty() && std::filesystem::exists(path, ec))
    Log::Error("settings store: could not read " + path);
  g.path.clear();
  TryOpen("");
  return false;
}

void Store::Close() {
  if (!Retry()) {
    std::string keys;
    for (auto& [key, ops] : g.pending) keys += (keys.empty() ? "" : ", ") + key;
    Log::Error("settings store: " + std::to_string(g.pending.size()) +
               " settings could not be saved to " + g.path + " (" + Why() + "): " + keys);
  }
  Finalize();
  g.pending.clear();
  g.clearAll = false;
  g.wantWrite = false;
  g.failures = 0;
  g.failing = false;
}

const std::string& Store::Path() {
  return g.path;
}

bool Store::Retry() {
  if (g.pending.empty() && !g.clearAll) return true;
  if (g.wantWrite && !g.path.empty()) {
    // The file may be writable again (space freed, the folder's rights given back).
    Finalize();
    if (TryOpen(g.path) == SQLITE_OK) {
      g.wantWrite = false;
      Log::Info("settings store: " + g.path + " is open for writing again");
    } else {
      OpenFallback(g.path, true);
    }
  }
  return FlushPending();
}

bool Store::Unsaved() {
  return !g.pending.empty() || g.clearAll;
}
int Store::FailedWrites() {
  return g.failures;
}
bool Store::ReadOnly() {
  return g.readOnly || g.wantWrite;
}

bool Store::HasKey(const std::string& key) {
  return Current(key).has_value();
}

int Store::GetInt(const std::string& key, int def) {
  auto v = Current(key);
  return v && v->kind == StoreKind::Int ? ClampInt(v->i) : def;
}

float Store::GetFloat(const std::string& key, float def) {
  auto v = Current(key);
  return v && v->kind == StoreKind::Float ? static_cast<float>(v->r) : def;
}

std::string Store::GetString(const std::string& key, const std::string& def) {
  auto v = Current(key);
  return v && v->kind == StoreKind::String ? v->s : def;
}

void Store::SetInt(const std::string& key, int v) {
  Write(key, {OpType::Set, {StoreKind::Int, v}});
}
void Store::SetFloat(const std::string& key, float v) {
  Write(key, {OpType::Set, {StoreKind::Float, 0, v}});
}
void Store::SetString(const std::string& key, const std::string& v) {
  Write(key, {OpType::Set, {StoreKind::String, 0, 0, v}});
}
void Store::DeleteKey(const std::string& key) {
  Write(key, {OpType::Delete, {}});
}

int Store::RaiseInt(const std::string& key, int value) {
  Write(key, {OpType::RaiseInt, {StoreKind::Int, value}});
  return GetInt(key, value);
}
int Store::AddInt(const std::string& key, int delta) {
  Write(key, {OpType::AddInt, {StoreKind::Int, delta}});
  return GetInt(key, 0);
}
float Store::RaiseFloat(const std::string& key, float value) {
  if (!std::isnan(value)) Write(key, {OpType::RaiseFloat, {StoreKind::Float, 0, value}});
  return GetFloat(key, 0);
}
float Store::AddFloat(const std::string& key, float delta) {
  if (std::isfinite(delta)) Write(key, {OpType::AddFloat, {StoreKind::Float, 0, delta}});
  return GetFloat(key, 0);
}

void Store::DeleteAll() {
  if (!g.db) Open("");
  g.pending.clear();
  g.clearAll = true;
  if (FlushPending()) return;
  ++g.failures;
  if (!g.failing) {
    g.failing = true;
    Log::Error("settings store: could not clear the store: " + Why() +
               "; it is cleared in memory and on disk as soon as it can be");
  }
}

void Store::Save() {}

std::vector<StoreEntry> Store::All() {
  if (!g.db) Open("");
  std::map<std::string, Value> rows;
  sqlite3_stmt* st = nullptr;
  if (!g.clearAll && sqlite3_prepare_v2(g.db, "SELECT key, kind, ival, rval, sval FROM prefs", -1,
                                        &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* key = sqlite3_column_text(st, 0);
      if (!key) {
        Log::Error("settings store: a row without a key is skipped");
        continue;
      }
      Value v;
      v.kind = static_cast<StoreKind>(sqlite3_column_int(st, 1));
      v.i = sqlite3_column_int64(st, 2);
      v.r = sqlite3_column_double(st, 3);
      auto* t = sqlite3_column_text(st, 4);
      v.s = t ? reinterpret_cast<const char*>(t) : "";
      rows[reinterpret_cast<const char*>(key)] = std::move(v);
    }
  }
  sqlite3_finalize(st);
  for (auto& [key, ops] : g.pending) {
    auto it = rows.find(key);
    std::optional<Value> v = it == rows.end() ? std::nullopt : std::optional<Value>(it->second);
    v = Fold(std::move(v), ops);
    if (v)
      rows[key] = *v;
    else if (it != rows.end())
      rows.erase(it);
  }
  std::vector<StoreEntry> out;
  for (auto& [key, v] : rows) {
    StoreEntry e{key, v.kind, ""};
    if (v.kind == StoreKind::Int) {
      e.value = std::to_string(v.i);
    } else if (v.kind == StoreKind::Float) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%g", v.r);
      e.value = buf;
    } else {
      e.value = v.s;
    }
    out.push_back(std::move(e));
  }
  return out;
}

}  // namespace vurble
