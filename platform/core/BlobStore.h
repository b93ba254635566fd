#pragma once
// Bytes kept from one run to the next under a key: what is costly to make and always made the
// same (a picture rasterised at a size), so that a second start makes it no more. On the
// desktop a folder of files; a browser build backs the same interface with its own storage
// (IndexedDB, read into memory as the page starts). A stored entry that is cut or damaged
// reads as missing.
//
//   if (BlobStore* s = BlobStore::Get()) {
//     std::string bytes;
//     if (!s->Read(key, bytes)) { bytes = Make(); s->Write(key, bytes); }
//   }
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace vurble {

class BlobStore {
 public:
  virtual ~BlobStore() = default;
  // Both are safe from any thread.
  virtual bool Read(const std::string& key, std::string& out) = 0;
  virtual void Write(const std::string& key, const std::string& bytes) = 0;

  // An entry in pieces, each read into or written from the caller's own memory (a large
  // picture is then never held twice): the entry's bytes are the pieces one after another.
  // ReadInto is false, with the pieces' contents undefined, unless the entry is there, whole
  // and exactly as long as the pieces. The stores here do it without a copy of the entry;
  // these defaults go through Read and Write.
  struct Piece {
    void* at;
    size_t bytes;
  };
  struct ConstPiece {
    const void* at;
    size_t bytes;
  };
  virtual bool ReadInto(const std::string& key, const std::vector<Piece>& pieces);
  virtual void WriteFrom(const std::string& key, const std::vector<ConstPiece>& pieces);

  // The store of this run, or null (none: everything is made anew).
  static BlobStore* Get();
  static void Set(std::unique_ptr<BlobStore> store);
};

// A folder of files holding at most about `maxBytes` (the entries written longest ago go first).
// Null when the folder cannot be made.
std::unique_ptr<BlobStore> MakeFolderStore(const std::string& dir, size_t maxBytes);

// A 64-bit FNV-1a hash (a key's file name, a picture's version).
uint64_t Fnv1a(const void* data, size_t n, uint64_t h = 1469598103934665603ull);

}  // namespace vurble
