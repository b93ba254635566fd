#pragma once
// The settings store: whole numbers, reals and texts by key, kept in SQLite in the data folder.
// Every set is durable when it returns (write-ahead log, full sync). A file that SQLite reports as
// damaged is moved aside (under a name no earlier copy has) with a log line and a fresh store is
// used; any other failure (a full disk, a read-only folder, an I/O error) leaves the file as it
// is and runs on a store in memory, with a log line.
#include <optional>
#include <string>
#include <vector>

namespace vurble {

enum class StoreKind { Int = 0, Float = 1, String = 2 };

struct StoreEntry {
  std::string key;
  StoreKind kind;
  std::string value;  // as printed by --print-store
};

class Store {
 public:
  // Opens (or creates) the store file; an empty path keeps the store in memory. False when the
  // file could not be used (the store is then in memory for this run).
  static bool Open(const std::string& path);
  // Opens an existing store file only to read it: nothing in it or beside it changes. False
  // (and an empty store in memory) when there is no readable store.
  static bool OpenReadOnly(const std::string& path);
  static void Close();
  static const std::string& Path();

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int def = 0);
  static float GetFloat(const std::string& key, float def = 0);
  static std::string GetString(const std::string& key, const std::string& def = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();  // every set is already durable; kept for callers that ask for it
  static std::vector<StoreEntry> All();  // sorted by key
};

}  // namespace vurble
