#pragma once
// The settings store: whole numbers, reals and texts by key, kept in SQLite in the data folder.
// Every set is durable when it returns (write-ahead log, full sync). A file that SQLite reports as
// damaged is moved aside (under a name no earlier copy has) with a log line and a fresh store is
// used. A file that cannot be opened for writing (a full disk, a read-only folder) is left as it
// is and read for its values, with a log line; it is opened for writing again as soon as it can
// be.
//
// A write that fails (a full disk, an I/O error, a store only readable) is not forgotten: the
// value is kept in memory, every get reads it, and it is written again at the next write and at
// every Retry until it is on disk or the store closes.
//
// Records that only move forward (a best score, a play counter) are raised or counted with
// RaiseInt / AddInt and their real counterparts: each compares with, or adds to, the value stored
// at the moment of writing, in one transaction, so another copy of the game writing the same
// file never makes them go backwards.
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
  // file could not be opened for writing (the store is then read from it, or kept in memory).
  static bool Open(const std::string& path);
  // Opens an existing store file only to read it: nothing in it or beside it changes. False
  // (and an empty store in memory) when there is no readable store.
  static bool OpenReadOnly(const std::string& path);
  // Writes what is still only in memory one last time (a log line names what could not be) and
  // closes.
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

  // The stored whole number (absent or of another kind: none) raised to at least `value`;
  // returns the value now kept.
  static int RaiseInt(const std::string& key, int value);
  // The stored whole number (absent or of another kind: 0) with `delta` added, stopping at the
  // ends of int; returns the value now kept.
  static int AddInt(const std::string& key, int delta = 1);
  static float RaiseFloat(const std::string& key, float value);
  static float AddFloat(const std::string& key, float delta);

  // Writes again what a failed write left in memory (and opens a store that could only be read
  // for writing). True when nothing is left unwritten.
  static bool Retry();
  // Some value is kept only in memory: a write of it failed and has not succeeded since.
  static bool Unsaved();
  // Writes that have failed since the store was opened (0: every write reached the disk).
  static int FailedWrites();
  // The store file is open only for reading (it could not be opened for writing).
  static bool ReadOnly();
};

}  // namespace vurble
