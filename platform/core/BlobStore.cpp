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
    std::ifstream in(Path(key), std::ios::binary);
    if (!in) return false;
    char mark[8];
    uint32_t keyLen = 0;
    uint64_t len = 0, hash = 0;
    if (!in.read(mark, 8) || std::memcmp(mark, kMark, 8) != 0) return false;
    if (!in.read(reinterpret_cast<char*>(&keyLen), 4) || keyLen != key.size()) return false;
    std::string k(keyLen, '\0');
    if (!in.read(k.data(), keyLen) || k != key) return false;
    if (!in.read(reinterpret_cast<char*>(&len), 8) || !in.read(reinterpret_cast<char*>(&hash), 8))
      return false;
    if (len > (1ull << 31)) return false;
    out.resize(static_cast<size_t>(len));
    if (!in.read(out.data(), static_cast<std::streamsize>(len))) return false;
    if (Fnv1a(out.data(), out.size()) != hash) {
      out.clear();
      return false;
    }
    return true;
  }

  void Write(const std::string& key, const std::string& bytes) override {
    const std::string path = Path(key);
    // Written aside and moved into place: a reader (or another run) never sees half of it.
    static std::atomic<unsigned> serial{0};
    const std::string tmp =
        path + ".part" + std::to_string(serial++) + "-" +
        std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
    {
      std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
      const uint32_t keyLen = static_cast<uint32_t>(key.size());
      const uint64_t len = bytes.size(), hash = Fnv1a(bytes.data(), bytes.size());
      out.write(kMark, 8);
      out.write(reinterpret_cast<const char*>(&keyLen), 4);
      out.write(key.data(), static_cast<std::streamsize>(key.size()));
      out.write(reinterpret_cast<const char*>(&len), 8);
      out.write(reinterpret_cast<const char*>(&hash), 8);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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
    total_ += bytes.size() + key.size() + 28;
    if (total_ > max_) Trim();
  }

 private:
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

BlobStore* BlobStore::Get() {
  return Current().get();
}

void BlobStore::Set(std::unique_ptr<BlobStore> store) {
  Current() = std::move(store);
}

std::unique_ptr<BlobStore> MakeFolderStore(const std::string& dir, size_t maxBytes) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    Log::Warning("cache folder " + dir + " could not be made: pictures are made anew each run");
    return nullptr;
  }
  return std::make_unique<FolderStore>(dir, maxBytes);
}

}  // namespace vurble
