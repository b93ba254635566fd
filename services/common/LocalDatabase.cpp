#include "services/common/LocalDatabase.h"

#include <sqlite3.h>

#include <filesystem>

#include "platform/core/Log.h"

namespace vurble {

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
    std::filesystem::create_directories(dataDir, ec);
    path_ = (std::filesystem::path(dataDir) / fileName).string();
  }
  if (!OpenFile() && path_ != ":memory:") {
    std::error_code ec;
    const std::string aside = path_ + ".corrupt";
    std::filesystem::rename(path_, aside, ec);
    Log::Error("LocalDatabase, " + path_ + " is not a usable database; moved to " + aside +
               " and started fresh");
    OpenFile();
  }
}

bool LocalDatabase::OpenFile() {
  if (db_) {
    sqlite3_close(db_);
    db_ = nullptr;
  }
  if (sqlite3_open(path_.c_str(), &db_) != SQLITE_OK) {
    Log::Error("LocalDatabase, cannot open " + path_ + ": " + sqlite3_errmsg(db_));
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  char* err = nullptr;
  const std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=") +
                            (fullSync_ ? "FULL; " : "NORMAL; ") + schema_;
  if (sqlite3_exec(db_, setup.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    Log::Error("LocalDatabase, " + path_ + ": " + (err ? err : "schema failed"));
    sqlite3_free(err);
    sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  return true;
}

int64_t LocalDatabase::LastInsertId() const {
  return db_ ? static_cast<int64_t>(sqlite3_last_insert_rowid(db_)) : 0;
}

LocalDatabase::~LocalDatabase() {
  if (db_) sqlite3_close(db_);
}

sqlite3_stmt* LocalDatabase::Prepare(const std::string& sql, const std::vector<Value>& params) {
  if (!db_) return nullptr;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    Log::Error("LocalDatabase, " + path_ + ": " + sqlite3_errmsg(db_));
    return nullptr;
  }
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
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) {
    Log::Error("LocalDatabase, " + path_ + ": " + sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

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
