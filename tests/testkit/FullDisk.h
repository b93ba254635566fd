/*
 * Puts a copy of SQLite's default file system in front of the real one and makes it the default
 * while the object lives. An open passes through Open, which lets the real file system do the work
 * and gives SQLite a method table that forwards reads, locks and syncs but answers writes,
 * truncations and shared memory maps with SQLITE_FULL. The state is static, so only one object may
 * live at a time: a second would take the first one's copy for the real file system.
 */
#pragma once
// Test helper: while one of these lives, SQLite sees a full disk.
#include <sqlite3.h>

#include <filesystem>

namespace vurble::testkit {

// A disk that has filled up, as SQLite sees it: over the default file system, no new file can be
// made and nothing can be written (reads go on).
class FullDisk {
 public:
  FullDisk() {
    base_ = sqlite3_vfs_find(nullptr);
    vfs_ = *base_;
    vfs_.zName = "vurble-full-disk";
    // SQLite allocates szOsFile bytes per open file: room for File, then for the real file's own
    // record right behind it, which Open finds at file + 1.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, 1);
  }
  ~FullDisk() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering the base again with 1 restores it as the default.
    sqlite3_vfs_register(base_, 1);
  }

 private:
  // The head must stay the first member, because SQLite holds the record as a sqlite3_file* and
  // the methods cast that pointer back.
  struct File {
    sqlite3_file head;
    sqlite3_file* real;
  };
  static inline sqlite3_vfs* base_ = nullptr;
  static inline sqlite3_vfs vfs_{};
  static inline sqlite3_io_methods methods_{};

  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    auto* file = reinterpret_cast<File*>(f);
    // SQLite closes a file only when pMethods is set, so after the refusal below it does not call
    // xClose on a real file that was never opened.
    file->head.pMethods = nullptr;
    if (name && !std::filesystem::exists(name)) return SQLITE_FULL;  // no room for a new file
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = base_->xOpen(base_, name, file->real, flags, out);
    if (rc != SQLITE_OK || !file->real->pMethods) return rc;
    // The copy keeps the real table's iVersion, which tells SQLite which of the later methods it
    // may call.
    methods_ = *file->real->pMethods;
    methods_.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
    methods_.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
      return Real(f)->pMethods->xRead(Real(f), b, n, o);
    };
    methods_.xWrite = [](sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_FULL; };
    methods_.xTruncate = [](sqlite3_file*, sqlite3_int64) { return SQLITE_FULL; };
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
    // The index of a write-ahead log lives in this shared memory, so mapping it is refused like a
    // write.
    methods_.xShmMap = [](sqlite3_file*, int, int, int, void volatile**) { return SQLITE_FULL; };
    methods_.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
      return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
    };
    methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
    methods_.xShmUnmap = [](sqlite3_file* f, int d) {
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
