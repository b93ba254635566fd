/*
 * Keeps byte entries as files in one folder, named by the hash of their key, and drops the oldest
 * when the folder outgrows its bound. A write puts header and bytes in a side file and renames it
 * into place; a read checks mark, key, length and hash, so a damaged entry reads as missing. The
 * mutex covers the size count and the trimming, while reading and writing run outside it and lean
 * on the rename. The store in use sits behind one static pointer, which a static reset clears.
 */
#include "platform/core/BlobStore.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

namespace vurble {

// Pass an earlier result as h to go on where it stopped: hashing ab and then c gives the hash of
// abc. With n at 0 it returns h itself, which is how the callers here get the start value.
uint64_t Fnv1a(const void* data, size_t n, uint64_t h) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

namespace {
std::unique_ptr<BlobStore>& Current() {
  static std::unique_ptr<BlobStore> s;
  return s;
}
// Each engine starts without one; the runner sets it up.
[[maybe_unused]] const bool kReset = StaticReset::Add("BlobStore", [] { Current().reset(); });

// An entry's file: a mark, the key (to tell two keys of one hash apart), the length and hash of
// the bytes, the bytes.
constexpr char kMark[8] = {'v', 'u', 'r', 'b', 'l', 'o', 'b', '1'};

class FolderStore : public BlobStore {
 public:
  FolderStore(std::string dir, size_t maxBytes) : dir_(std::move(dir)), max_(maxBytes) {
    std::error_code ec;
    for (auto& f : std::filesystem::directory_iterator(dir_, ec))
      if (f.is_regular_file(ec)) total_ += static_cast<size_t>(f.file_size(ec));
  }

  bool Read(const std::string& key, std::string& out) override {
    std::ifstream in;
    uint64_t len = 0, hash = 0;
    if (!Open(key, in, len, hash)) return false;
    out.resize(static_cast<size_t>(len));
    if (!in.read(out.data(), static_cast<std::streamsize>(len)) ||
        Fnv1a(out.data(), out.size()) != hash) {
      out.clear();
      return false;
    }
    return true;
  }

  bool ReadInto(const std::string& key, const std::vector<Piece>& pieces) override {
    std::ifstream in;
    uint64_t len = 0, hash = 0;
    if (!Open(key, in, len, hash)) return false;
    uint64_t total = 0;
    for (const Piece& p : pieces) total += p.bytes;
    // Checked before a byte lands in the caller's memory: pieces of 100 and 50 fit an entry of 150
    // and no other.
    if (total != len) return false;
    uint64_t h = Fnv1a(nullptr, 0);
    for (const Piece& p : pieces) {
      if (!in.read(static_cast<char*>(p.at), static_cast<std::streamsize>(p.bytes))) return false;
      // Chained over the pieces, this equals the hash stored for the entry, however it was cut
      // when written.
      h = Fnv1a(p.at, p.bytes, h);
    }
    return h == hash;
  }

  void Write(const std::string& key, const std::string& bytes) override {
    WriteFrom(key, {{bytes.data(), bytes.size()}});
  }

  void WriteFrom(const std::string& key, const std::vector<ConstPiece>& pieces) override {
    const std::string path = Path(key);
    // Written aside and moved into place: a reader (or another run) never sees half of it.
    static std::atomic<unsigned> serial{0};
    // The serial number keeps two writes of one key in this process from sharing a side file.
    const std::string tmp =
        path + ".part" + std::to_string(serial++) + "-" +
        std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
    uint64_t len = 0, hash = Fnv1a(nullptr, 0);
    for (const ConstPiece& p : pieces) {
      len += p.bytes;
      hash = Fnv1a(p.at, p.bytes, hash);
    }
    {
      std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
      const uint32_t keyLen = static_cast<uint32_t>(key.size());
      out.write(kMark, 8);
      out.write(reinterpret_cast<const char*>(&keyLen), 4);
      out.write(key.data(), static_cast<std::streamsize>(key.size()));
      out.write(reinterpret_cast<const char*>(&len), 8);
      out.write(reinterpret_cast<const char*>(&hash), 8);
      for (const ConstPiece& p : pieces)
        out.write(static_cast<const char*>(p.at), static_cast<std::streamsize>(p.bytes));
      if (!out) {
        out.close();
        std::error_code ec;
        std::filesystem::remove(tmp, ec);
        Log::Warning("cache " + dir_ + " could not be written (" + key + ")");
        return;
      }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
      std::filesystem::remove(tmp, ec);
      return;
    }
    std::lock_guard lock(mutex_);
    // 28 is the header without the key: 8 for the mark, 4 for the key length, 8 each for length
    // and hash. A rewritten entry is added again in full, until Trim counts the folder afresh.
    total_ += len + key.size() + 28;
    if (total_ > max_) Trim();
  }

 private:
  // Opens the entry of `key` and reads up to its bytes: false when it is not there or is
  // another key's.
  bool Open(const std::string& key, std::ifstream& in, uint64_t& len, uint64_t& hash) const {
    in.open(Path(key), std::ios::binary);
    if (!in) return false;
    char mark[8];
    uint32_t keyLen = 0;
    if (!in.read(mark, 8) || std::memcmp(mark, kMark, 8) != 0) return false;
    if (!in.read(reinterpret_cast<char*>(&keyLen), 4) || keyLen != key.size()) return false;
    std::string k(keyLen, '\0');
    if (!in.read(k.data(), keyLen) || k != key) return false;
    if (!in.read(reinterpret_cast<char*>(&len), 8) || !in.read(reinterpret_cast<char*>(&hash), 8))
      return false;
    // Bounds the length before Read sizes its buffer by it, so a damaged header cannot ask for
    // more than 2 GiB.
    return len <= (1ull << 31);
  }

  // Keys with equal hashes share a file: the later write replaces the earlier entry, and Open then
  // turns the earlier key away.
  std::string Path(const std::string& key) const {
    char name[32];
    std::snprintf(name, sizeof name, "/%016llx",
                  static_cast<unsigned long long>(Fnv1a(key.data(), key.size())));
    return dir_ + name;
  }
  // The oldest entries go until the folder holds three quarters of its bound.
  void Trim() {
    struct File {
      std::filesystem::path path;
      std::filesystem::file_time_type time;
      size_t size;
    };
    std::vector<File> files;
    std::error_code ec;
    size_t total = 0;
    for (auto& f : std::filesystem::directory_iterator(dir_, ec)) {
      if (!f.is_regular_file(ec)) continue;
      files.push_back({f.path(), f.last_write_time(ec), static_cast<size_t>(f.file_size(ec))});
      total += files.back().size;
    }
    std::sort(files.begin(), files.end(),
              [](const File& a, const File& b) { return a.time < b.time; });
    for (auto& f : files) {
      // With max_ at 1000, removal stops once the total is at most 750, which leaves room for
      // further writes before the next trim.
      if (total <= max_ / 4 * 3) break;
      if (std::filesystem::remove(f.path, ec)) total -= f.size;
    }
    total_ = total;
  }

  std::string dir_;
  size_t max_;
  std::mutex mutex_;
  size_t total_ = 0;
};
}  // namespace

bool BlobStore::ReadInto(const std::string& key, const std::vector<Piece>& pieces) {
  std::string b;
  if (!Read(key, b)) return false;
  size_t total = 0;
  for (const Piece& p : pieces) total += p.bytes;
  if (total != b.size()) return false;
  size_t at = 0;
  for (const Piece& p : pieces) {
    // An empty piece may have a null address, which memcpy does not allow even for zero bytes.
    if (p.bytes) std::memcpy(p.at, b.data() + at, p.bytes);
    at += p.bytes;
  }
  return true;
}

void BlobStore::WriteFrom(const std::string& key, const std::vector<ConstPiece>& pieces) {
  std::string b;
  for (const ConstPiece& p : pieces) b.append(static_cast<const char*>(p.at), p.bytes);
  Write(key, b);
}

BlobStore* BlobStore::Get() {
  return Current().get();
}

// Destroys the store set before, so a pointer from an earlier Get must not be used after this.
void BlobStore::Set(std::unique_ptr<BlobStore> store) {
  Current() = std::move(store);
}

std::unique_ptr<BlobStore> MakeFolderStore(const std::string& dir, size_t maxBytes) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // create_directories returns false for a folder that already exists, so ec decides and not the
  // result.
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    Log::Warning("cache folder " + dir + " could not be made: pictures are made anew each run");
    return nullptr;
  }
  return std::make_unique<FolderStore>(dir, maxBytes);
}

}  // namespace vurble
