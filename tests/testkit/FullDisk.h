#pragma once
// Test helper: while one of these lives, SQLite sees a full disk.
#include <sqlite3.h>

#include <atomic>
#include <filesystem>

namespace vurble::testkit {

// A disk that has filled up, as SQLite sees it: over the default file system, no new file can be
// made and nothing can be written (reads go on). Files SQLite opened before the first FullDisk
// (or Install) keep the disk as it is; those opened after see it fill up and empty again, so a
// store opened after Install can have its disk fill in the middle of a game.
class FullDisk {
 public:
  FullDisk() {
    Install();
    full_ = true;
  }
  ~FullDisk() { full_ = false; }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // Puts the switchable disk under SQLite (room on it until a FullDisk is made).
  static void Install() {
    if (base_) return;
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "vurble-full-disk";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  static bool full() { return full_; }

 private:
  struct File {
    sqlite3_file head;
    sqlite3_file* real;
    bool mapped;
  };
  static inline sqlite3_vfs* base_ = nullptr;
  static inline sqlite3_vfs vfs_{};
  static inline sqlite3_io_methods methods_{};
  static inline std::atomic<bool> full_{false};

  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    auto* file = reinterpret_cast<File*>(f);
    file->head.pMethods = nullptr;
    if (full_ && name && !std::filesystem::exists(name)) return SQLITE_FULL;  // no room for it
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    file->mapped = false;
    const int rc = base_->xOpen(base_, name, file->real, flags, out);
    if (rc != SQLITE_OK || !file->real->pMethods) return rc;
    methods_ = *file->real->pMethods;
    methods_.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
      return Real(f)->pMethods->xRead(Real(f), b, n, o);
    };
    methods_.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
      return full_ ? SQLITE_FULL : Real(f)->pMethods->xWrite(Real(f), b, n, o);
    };
    methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) {
      return full_ ? SQLITE_FULL : Real(f)->pMethods->xTruncate(Real(f), s);
    };
    methods_.xSync = [](sqlite3_file* f, int fl) { return Real(f)->pMethods->xSync(Real(f), fl); };
    methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) {
      return Real(f)->pMethods->xFileSize(Real(f), s);
    };
    methods_.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
    methods_.xUnlock = [](sqlite3_file* f, int l) {
      return Real(f)->pMethods->xUnlock(Real(f), l);
    };
    methods_.xCheckReservedLock = [](sqlite3_file* f, int* r) {
      return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
    };
    methods_.xFileControl = [](sqlite3_file* f, int op, void* a) {
      return Real(f)->pMethods->xFileControl(Real(f), op, a);
    };
    methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
    methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
      return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
    };
    // Shared memory mapped before the disk filled stays (its file is there); none is made.
    methods_.xShmMap = [](sqlite3_file* f, int pg, int sz, int ext, void volatile** p) {
      auto* file = reinterpret_cast<File*>(f);
      if (full_ && !file->mapped) return SQLITE_FULL;
      const int rc = Real(f)->pMethods->xShmMap(Real(f), pg, sz, ext, p);
      if (rc == SQLITE_OK) file->mapped = true;
      return rc;
    };
    methods_.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
      return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
    };
    methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
    methods_.xShmUnmap = [](sqlite3_file* f, int d) {
      reinterpret_cast<File*>(f)->mapped = false;
      return Real(f)->pMethods->xShmUnmap(Real(f), d);
    };
    methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
      return Real(f)->pMethods->xFetch(Real(f), o, n, p);
    };
    methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
      return Real(f)->pMethods->xUnfetch(Real(f), o, p);
    };
    file->head.pMethods = &methods_;
    return SQLITE_OK;
  }
};

}  // namespace vurble::testkit
