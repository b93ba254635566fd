#pragma once
// A small SQLite file of the local services in the data folder. Every statement is prepared
// with bound parameters; values never become part of the SQL text. A file that is corrupt is moved
// aside with a log line and a fresh one is used; one that cannot be opened for writing (a full
// disk) is left as it is and copied into memory, where the run goes on from what it holds.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vurble {

class LocalDatabase {
 public:
  using Value = std::variant<std::monostate, int64_t, double, std::string>;
  struct Row {
    std::vector<Value> cols;
    int64_t Int(int i) const;
    double Real(int i) const;
    std::string Text(int i) const;
  };

  // fileName is relative to the data folder (an empty folder keeps the data in memory); schema
  // is run once after opening. fullSync makes every write durable on return; without it writes
  // are durable against a crash of the game but may be lost with the machine's power.
  LocalDatabase(const std::string& dataDir, const std::string& fileName, const std::string& schema,
                bool fullSync = true);
  ~LocalDatabase();
  LocalDatabase(const LocalDatabase&) = delete;
  LocalDatabase& operator=(const LocalDatabase&) = delete;

  bool ok() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }
  // Runs one statement with parameters ?1, ?2, ...; false with a log line on failure.
  bool Exec(const std::string& sql, const std::vector<Value>& params = {});
  std::vector<Row> Query(const std::string& sql, const std::vector<Value>& params = {});
  int64_t LastInsertId() const;

 private:
  int OpenFile();  // SQLite's primary result code
  void CopyFrom(const std::string& file);
  sqlite3_stmt* Prepare(const std::string& sql, const std::vector<Value>& params);
  sqlite3* db_ = nullptr;
  std::string path_;
  std::string schema_;
  bool fullSync_ = true;
};

}  // namespace vurble
