#include "platform/render/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#include <sys/mman.h>
#endif
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <new>
#include <set>
#include <sstream>
#include <thread>

#include "platform/core/BlobStore.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/WorkerThread.h"
#include "platform/render/Blend.h"
#include "platform/render/Sprite.h"

namespace vurble {
using blend::Div255;
using blend::Scale;

namespace {
// Pixel buffers from this size on are mapped on their own.
constexpr size_t kMappedBytes = 256 * 1024;
std::atomic<uint64_t> gImageIds{1};
}  // namespace

uint64_t NewImageId() {
  return gImageIds.fetch_add(1, std::memory_order_relaxed);
}

template <class T>
T* PixelAllocator<T>::allocate(size_t n) {
  const size_t bytes = n * sizeof(T);
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  if (bytes >= kMappedBytes) {
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
#endif
  return std::allocator<T>().allocate(n);
}

template <class T>
void PixelAllocator<T>::deallocate(T* p, size_t n) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  if (n * sizeof(T) >= kMappedBytes) {
    munmap(p, n * sizeof(T));
    return;
  }
#endif
  std::allocator<T>().deallocate(p, n);
}

template struct PixelAllocator<uint32_t>;
namespace {
// How much larger a raster may be than the size shown while the size is changing.
constexpr float kHeadroom = 1.2f;

std::set<std::string>& FailedFiles() {
  static std::set<std::string> s;
  return s;
}
// A picture that failed is tried again (and reported again) by the next engine.
[[maybe_unused]] const bool kReset = StaticReset::Add("Canvas", [] { FailedFiles().clear(); });

std::unordered_map<std::string, std::string>& KnownBytes() {
  static std::unordered_map<std::string, std::string> bytes;
  return bytes;
}
// Each engine reads its pictures afresh (no worker of the last one is left to read them).
[[maybe_unused]] const bool kResetBytes =
    StaticReset::Add("PictureBytes", [] { KnownBytes().clear(); });

const std::string* FileBytes(const std::string& file) {
  auto& bytes = KnownBytes();
  auto it = bytes.find(file);
  if (it != bytes.end()) return &it->second;
  std::string read, why;
  if (!files::ReadAll(file, read, why)) {
    if (std::filesystem::exists(file)) Log::Error("picture " + file + " cannot be read: " + why);
    return nullptr;
  }
  const std::string& b = bytes.emplace(file, std::move(read)).first->second;
  // A cut or broken file still draws what the rasteriser makes of it, but is named once.
  pugi::xml_document doc;
  if (auto r = doc.load_buffer(b.data(), b.size()); !r)
    Log::Warning("picture " + file + " is not a well-formed SVG (" + r.description() +
                 " at offset " + std::to_string(r.offset) + "); drawn as far as it goes");
  return &b;
}

uint32_t PackTint(Color c) {
  auto u8 = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255)); };
  uint32_t a = u8(c.a);
  // Premultiplied: the colour channels carry the alpha too.
  return (a << 24) | (Div255(u8(c.r) * a) << 16) | (Div255(u8(c.g) * a) << 8) | Div255(u8(c.b) * a);
}

inline uint32_t* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}
}  // namespace

Image ToImage(SDL_Surface* s) {
  Image img;
  if (!s) return img;
  // The rasteriser's ABGR is read as it stands (red and blue swapped on the way), without a
  // converted copy of a large picture.
  const bool abgr = s->format->format == SDL_PIXELFORMAT_ABGR8888;
  SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 || abgr
                          ? s
                          : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return img;
  img.w = argb->w;
  img.h = argb->h;
  img.px.resize(static_cast<size_t>(img.w) * img.h);
  for (int y = 0; y < img.h; ++y) {
    const uint32_t* row = Row(argb, y);
    uint32_t* out = &img.px[static_cast<size_t>(y) * img.w];
    for (int x = 0; x < img.w; ++x) {
      uint32_t p = row[x];
      if (abgr) p = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
      const uint32_t a = p >> 24;
      out[x] = a == 255 ? p : a == 0 ? 0 : ((Scale(p, a) & 0x00FFFFFF) | (a << 24));
    }
  }
  if (argb != s) SDL_FreeSurface(argb);
  img.opaque = true;
  img.spanStart.resize(static_cast<size_t>(img.h));
  img.spanEnd.resize(static_cast<size_t>(img.h));
  for (int y = 0; y < img.h; ++y) {
    const uint32_t* row = &img.px[static_cast<size_t>(y) * img.w];
    int a = 0, b = img.w;
    while (a < b && row[a] == 0) ++a;
    while (b > a && row[b - 1] == 0) --b;
    img.spanStart[static_cast<size_t>(y)] = static_cast<uint16_t>(a);
    img.spanEnd[static_cast<size_t>(y)] = static_cast<uint16_t>(b);
    for (int x = 0; x < img.w && img.opaque; ++x) img.opaque = (row[x] >> 24) == 255;
  }
  return img;
}

namespace {
// SVG bytes rasterised at exactly w x h: the rasteriser keeps the picture's aspect (`own`, its
// own size), so it draws at the scale that covers w x h and the other side is stretched down
// to the size asked for. Safe on any thread.
SDL_Surface* LoadSvg(const std::string& bytes, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  return s;
}

// A large picture that is one colour all over (a dimming veil) is filled, not rasterised: the
// rasteriser takes long over a large area and gives every pixel that same colour. Found by a
// small raster of it being one colour.
bool Uniform(const std::string& bytes, uint32_t& colour) {
  constexpr int kSide = 32;
  SDL_Surface* s = LoadSvg(bytes, kSide, kSide);
  if (!s) return false;
  SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? s
                          : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  bool same = argb && argb->w == kSide && argb->h == kSide;
  if (same) {
    colour = *static_cast<const uint32_t*>(argb->pixels);
    for (int y = 0; y < kSide && same; ++y) {
      const uint32_t* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
      for (int x = 0; x < kSide && same; ++x) same = row[x] == colour;
    }
  }
  if (argb && argb != s) SDL_FreeSurface(argb);
  SDL_FreeSurface(s);
  return same;
}

// ---- large pictures in bands
// A picture of many rows is rasterised as horizontal bands, each an SVG of its own whose
// viewBox is that band of the picture's, on threads of their own. The bands are cut by the
// picture's size alone, never by the machine, so a picture comes out the same everywhere.
constexpr int kBandRows = 320;
constexpr int kMaxBands = 4;

// The value of an attribute of the root tag [a, b) of `svg`, and where the attribute is.
bool RootAttribute(const std::string& svg, size_t a, size_t b, const char* name, std::string& value,
                   size_t& from, size_t& to) {
  const std::string key = std::string(name) + "=";
  for (size_t p = svg.find(key, a); p != std::string::npos && p < b; p = svg.find(key, p + 1)) {
    if (!std::isspace(static_cast<unsigned char>(svg[p - 1]))) continue;
    const size_t q = p + key.size();
    if (q >= b || (svg[q] != '"' && svg[q] != '\'')) continue;
    const size_t e = svg.find(svg[q], q + 1);
    if (e == std::string::npos || e >= b) return false;
    value = svg.substr(q + 1, e - q - 1);
    from = p;
    to = e + 1;
    return true;
  }
  return false;
}

// What a band needs of the picture: the root tag and its viewBox, in the picture's own units.
struct BandFrame {
  std::string head, tail;  // the file before and after the root tag's attributes to replace
  float vx = 0, vy = 0, vw = 0, vh = 0;
};
bool Bandable(const std::string& svg, Vec2 own, BandFrame& f) {
  const size_t a = svg.find("<svg");
  const size_t b = a == std::string::npos ? a : svg.find('>', a);
  if (b == std::string::npos || own.x <= 0 || own.y <= 0) return false;
  std::string v;
  size_t from, to;
  f.vx = f.vy = 0;
  f.vw = own.x;
  f.vh = own.y;
  if (RootAttribute(svg, a, b, "viewBox", v, from, to)) {
    std::istringstream in(v);
    if (!(in >> f.vx >> f.vy >> f.vw >> f.vh) || f.vw <= 0 || f.vh <= 0) return false;
    // One scale both ways: a band is then the same strip of the picture.
    if (std::fabs(f.vw / own.x - f.vh / own.y) > 1e-4f * (f.vw / own.x)) return false;
  }
  if (RootAttribute(svg, a, b, "preserveAspectRatio", v, from, to)) return false;
  // The root tag without its size and viewBox; each band writes its own.
  std::string tag = svg.substr(a, b - a);
  for (const char* name : {"width", "height", "viewBox"}) {
    if (RootAttribute(tag, 0, tag.size(), name, v, from, to)) tag.erase(from, to - from);
  }
  f.head = svg.substr(0, a) + tag;
  f.tail = svg.substr(b);
  return true;
}

// Rasterises the picture as SDL_image would at rw x rh, in bands; null when the bands do not
// come out the size they must (the whole picture is rasterised at once then).
SDL_Surface* LoadSvgInBands(const BandFrame& f, Vec2 own, int rw, int rh) {
  const float k = std::min(rw / own.x, rh / own.y);  // the rasteriser's own scale
  const int fw = static_cast<int>(std::ceil(own.x * k)),
            fh = static_cast<int>(std::ceil(own.y * k));
  const int bands = std::clamp(fh / kBandRows, 1, kMaxBands);
  if (bands < 2) return nullptr;
  const float units = f.vw / own.x;  // viewBox units a picture unit
  std::vector<SDL_Surface*> parts(static_cast<size_t>(bands), nullptr);
  auto band = [&](int i) {
    const int r0 = fh * i / bands, r1 = fh * (i + 1) / bands;
    char attrs[256];
    std::snprintf(attrs, sizeof attrs,
                  " width=\"%.9g\" height=\"%.9g\" viewBox=\"%.9g %.9g %.9g %.9g\" "
                  "preserveAspectRatio=\"none\"",
                  double(own.x), double((r1 - r0) / k), double(f.vx), double(f.vy + r0 / k * units),
                  double(f.vw), double((r1 - r0) / k * units));
    const std::string svg = f.head + attrs + f.tail;
    SDL_Surface* s = LoadSvg(svg, fw, r1 - r0);
    if (s && (s->w != fw || s->h != r1 - r0)) {
      SDL_FreeSurface(s);
      s = nullptr;
    }
    parts[static_cast<size_t>(i)] = s;
  };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  for (int i = 0; i < bands; ++i) band(i);
#else
  {
    std::vector<std::thread> others;
    for (int i = 1; i < bands; ++i) others.emplace_back(band, i);
    band(0);
    for (auto& t : others) t.join();
  }
#endif
  SDL_Surface* out = nullptr;
  if (std::all_of(parts.begin(), parts.end(), [](SDL_Surface* s) { return s != nullptr; }))
    out = SDL_CreateRGBSurfaceWithFormat(0, fw, fh, 32, parts[0]->format->format);
  if (out) {
    for (int i = 0; i < bands; ++i) {
      SDL_Surface* s = parts[static_cast<size_t>(i)];
      const int r0 = fh * i / bands;
      for (int y = 0; y < s->h; ++y)
        std::memcpy(static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(r0 + y) * out->pitch,
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    static_cast<size_t>(fw) * 4);
    }
  }
  for (SDL_Surface* s : parts)
    if (s) SDL_FreeSurface(s);
  return out;
}

Image RasteriseSvg(const std::string& bytes, Vec2 own, int w, int h, std::string& error) {
  // A picture without a size of its own is not handed to the rasteriser: it gives up on such a
  // file and keeps a little memory of each one it gave up on.
  if (!(own.x > 0 && own.y > 0)) {
    error = "it has no size of its own (width and height, or a viewBox)";
    return {};
  }
  uint32_t colour = 0;
  if (static_cast<long>(w) * h >= 256 * 256 && Uniform(bytes, colour)) {
    SDL_Surface* one = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (one) {
      *static_cast<uint32_t*>(one->pixels) = colour;
      Image dot = ToImage(one);  // premultiplied as any raster is
      SDL_FreeSurface(one);
      Image img;
      img.w = w;
      img.h = h;
      img.px.assign(1, dot.px[0]);
      img.flat = true;
      img.opaque = dot.opaque;
      const bool empty = dot.px[0] == 0;
      img.spanStart.assign(static_cast<size_t>(h), empty ? static_cast<uint16_t>(w) : 0);
      img.spanEnd.assign(static_cast<size_t>(h), static_cast<uint16_t>(w));
      return img;
    }
  }
  int rw0 = w, rh0 = h;
  if (own.x > 0 && own.y > 0) {
    float sc = std::max(w / own.x, h / own.y);
    rw0 = std::max(w, static_cast<int>(std::lround(own.x * sc)));
    rh0 = std::max(h, static_cast<int>(std::lround(own.y * sc)));
  }
  SDL_Surface* s = nullptr;
  BandFrame frame;
  if (rh0 >= 2 * kBandRows && Bandable(bytes, own, frame)) s = LoadSvgInBands(frame, own, rw0, rh0);
  if (!s) s = LoadSvg(bytes, rw0, rh0);
  if (s && (s->w != w || s->h != h)) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (argb && exact && SDL_SoftStretchLinear(argb, nullptr, exact, nullptr) == 0) {
      SDL_FreeSurface(s);
      s = exact;
      exact = nullptr;
    }
    if (argb) SDL_FreeSurface(argb);
    if (exact) SDL_FreeSurface(exact);
  }
  Image img;
  if (s) {
    img = ToImage(s);
    SDL_FreeSurface(s);
  }
  if (img.w <= 0 || img.h <= 0) error = SDL_GetError();
  return img;
}
// ---- rasters kept on disk (BlobStore): a second start rasterises nothing
// The key names the file, the size, the file's bytes (a changed picture is a new key) and the
// layout of the stored raster.
std::string RasterKey(const std::string& file, const std::string& bytes, int w, int h) {
  char head[96];
  std::snprintf(head, sizeof head, "raster1|%dx%d|%016llx|", w, h,
                static_cast<unsigned long long>(Fnv1a(bytes.data(), bytes.size())));
  return head + file;
}

// A stored raster: its width, height and opaque mark, the rows' visible spans, the pixels; read
// and written in place (a large picture is never held twice on its way to or from the store).
bool ReadRaster(BlobStore& store, const std::string& key, int w, int h, Image& img) {
  const size_t rows = static_cast<size_t>(h), n = static_cast<size_t>(w) * rows;
  uint32_t head[3] = {};
  img.spanStart.resize(rows);
  img.spanEnd.resize(rows);
  img.px.resize(n);
  if (!store.ReadInto(key, {{head, sizeof head},
                            {img.spanStart.data(), rows * 2},
                            {img.spanEnd.data(), rows * 2},
                            {img.px.data(), n * 4}}))
    return false;
  if (head[0] != static_cast<uint32_t>(w) || head[1] != static_cast<uint32_t>(h)) return false;
  for (size_t y = 0; y < rows; ++y)
    if (img.spanStart[y] > w || img.spanEnd[y] > w) return false;
  img.w = w;
  img.h = h;
  img.opaque = head[2] != 0;
  return true;
}

void WriteRaster(BlobStore& store, const std::string& key, const Image& img) {
  const size_t rows = static_cast<size_t>(img.h);
  const uint32_t head[3] = {static_cast<uint32_t>(img.w), static_cast<uint32_t>(img.h),
                            img.opaque ? 1u : 0u};
  store.WriteFrom(key, {{head, sizeof head},
                        {img.spanStart.data(), rows * 2},
                        {img.spanEnd.data(), rows * 2},
                        {img.px.data(), img.px.size() * 4}});
}

// A raster of the picture: from the store when it holds one, else rasterised (and stored).
Image MakeRaster(const std::string& file, const std::string& bytes, Vec2 own, int w, int h,
                 std::string& error, bool& stored) {
  BlobStore* store = BlobStore::Get();
  std::string key;
  stored = false;
  if (store) {
    key = RasterKey(file, bytes, w, h);
    Image img;
    if (ReadRaster(*store, key, w, h, img)) {
      stored = true;
      return img;
    }
  }
  Image img = RasteriseSvg(bytes, own, w, h, error);
  if (store && img.w > 0 && img.h > 0 && !img.flat) WriteRaster(*store, key, img);
  return img;
}
}  // namespace

// The cores this process may run on (a process pinned to two has two, whatever the machine).
static int UsableCores() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
  return static_cast<int>(std::thread::hardware_concurrency());
}

// A picture rasterised on a worker thread.
struct Canvas::Job {
  std::string file;
  const std::string* bytes = nullptr;
  Vec2 own;
  int w = 0, h = 0;
  Image img;
  std::string error;
  bool stored = false;  // read from the store, not rasterised
  bool done = false;    // under the workers' lock
};

// Worker threads rasterising jobs in the order given.
class Canvas::Workers {
 public:
  explicit Workers(int n) {
    for (int i = 0; i < n; ++i) threads_.emplace_back([this] { Run(); });
  }
  ~Workers() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
  }
  void Push(std::shared_ptr<Job> job) {
    if (threads_.empty()) {  // a build without threads rasterises on the calling thread
      job->img = RasteriseSvg(*job->bytes, job->own, job->w, job->h, job->error);
      job->done = true;
      return;
    }
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(job));
    }
    wake_.notify_one();
  }
  bool Done(const Job& job) {
    std::lock_guard lock(mutex_);
    return job.done;
  }
  // Until every job pushed so far is done.
  void WaitAll() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return queue_.empty() && busy_ == 0; });
  }

 private:
  void Run() {
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
        if (stop_) {
          // What SDL keeps for this thread (the text of an error from a picture it could not
          // decode) goes with it: SDL frees it by itself only for threads it started.
          SDL_TLSCleanup();
          return;
        }
        job = std::move(queue_.front());
        queue_.pop_front();
        ++busy_;
      }
      bool stored = false;
      Image img = MakeRaster(job->file, *job->bytes, job->own, job->w, job->h, job->error, stored);
      bool last;
      {
        std::lock_guard lock(mutex_);
        job->img = std::move(img);
        job->stored = stored;
        job->done = true;
        --busy_;
        last = queue_.empty() && busy_ == 0;
      }
      idle_.notify_all();
#if defined(__GLIBC__)
      // The rasteriser's scratch surfaces were freed into this thread's heap: give it back.
      if (last) malloc_trim(0);
#else
      (void)last;
#endif
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::shared_ptr<Job>> queue_;
  int busy_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

Canvas::Canvas(SDL_Surface* target, float scale)
    : target_(target), w_(target ? target->w : 0), h_(target ? target->h : 0), scale_(scale) {
  ResetClip();
#if defined(__GLIBC__)
  // The rasteriser's and the fonts' large scratch surfaces are mapped on their own and given
  // back when freed (the heap would otherwise raise its own threshold after the first and keep
  // them). Nothing this large is allocated a frame: the window's frame goes out without scratch
  // surfaces.
  static const bool kMapped = mallopt(M_MMAP_THRESHOLD, 1 << 20) != 0;
  (void)kMapped;
#endif
}

Canvas::~Canvas() = default;

void Canvas::Prefetch(const std::string& file, int w, int h) {
  if (w < 1 || h < 1 || w > 8192 || h > 8192) return;
  if (FailedFiles().count(file)) return;
  if (prefetchNewOnly) {
    auto sz = svgSizes_.find(file);
    if (sz != svgSizes_.end() && !sz->second.empty()) return;
  }
  std::string k = file + '|' + std::to_string(w) + 'x' + std::to_string(h);
  if (auto it = cache_.find(k); it != cache_.end()) {
    it->second.lastUsed = frame_;
    return;
  }
  if (pending_.count(k) || !CheckPicture(file)) return;
  auto job = std::make_shared<Job>();
  job->file = file;
  job->bytes = FileBytes(file);
  job->own = SvgSize(file);
  job->w = w;
  job->h = h;
  if (!workers_) {
    workers_ =
        std::make_unique<Workers>(WorkerThread::kAvailable ? std::clamp(UsableCores(), 2, 6) : 0);
  }
  workers_->Push(job);
  pending_.emplace(std::move(k), std::move(job));
}

void Canvas::FinishPrefetch() {
  Adopt(true);
}

void Canvas::Adopt(bool wait) {
  if (pending_.empty()) return;
  if (wait) workers_->WaitAll();
  for (auto it = pending_.begin(); it != pending_.end();) {
    Job& job = *it->second;
    if (!wait && !workers_->Done(job)) {
      ++it;
      continue;
    }
    ++rasterisations_;
    if (job.stored) ++loaded_;
    Entry e;
    e.ok = job.img.w > 0 && job.img.h > 0;
    e.img = std::move(job.img);
    e.lastUsed = frame_;
    if (e.ok) {
      e.file = job.file;
      svgSizes_[job.file].push_back(it->first);
    } else {
      FailedFiles().insert(job.file);
      Log::Error("picture " + job.file + " could not be rasterised: " + job.error);
    }
    cache_.emplace(it->first, std::move(e));
    it = pending_.erase(it);
  }
}

size_t Canvas::cachedBytes() const {
  size_t n = 0;
  for (auto& [k, e] : cache_) n += e.img.px.capacity() * 4 + e.img.spanStart.capacity() * 4;
  for (auto& t : turned_) n += t->img.px.capacity() * 4 + t->img.spanStart.capacity() * 4;
  return n;
}

std::vector<std::pair<std::string, size_t>> Canvas::cachedEntries() const {
  std::vector<std::pair<std::string, size_t>> out;
  for (auto& [k, e] : cache_) out.emplace_back(k, e.img.px.capacity() * 4);
  return out;
}

void Canvas::ReleaseUnused() {
  // Pictures still on their way are kept: they are cached as used when they arrive.
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (!it->second.file.empty() && it->second.lastUsed < frame_) {
      std::erase(svgSizes_[it->second.file], it->first);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
  turned_.clear();
  turned_.shrink_to_fit();
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void Canvas::SetClip(int x, int y, int w, int h) {
  clipX0_ = std::clamp(x, 0, w_);
  clipY0_ = std::clamp(y, 0, h_);
  clipX1_ = std::clamp(x + w, 0, w_);
  clipY1_ = std::clamp(y + h, 0, h_);
}
void Canvas::ResetClip() {
  SetClip(0, 0, w_, h_);
}

namespace {
void Fill(SDL_Surface* target, const PixelBox& b, uint32_t v) {
  for (int yy = b.y0; yy < b.y1; ++yy) {
    uint32_t* row = Row(target, yy);
    if ((v >> 24) == 255)
      std::fill(row + b.x0, row + b.x1, v);
    else
      for (int xx = b.x0; xx < b.x1; ++xx) blend::Over(row[xx], v);
  }
}
}  // namespace

void Canvas::Record(DrawOp op) {
  if (op.box.empty()) return;
  op.owner = owner_;
  op.part = part_++;
  ops_->push_back(op);
}

void Canvas::BeginRecording(std::vector<DrawOp>* ops) {
  ops_ = ops;
  owner_ = nullptr;
  part_ = 0;
  waiting_ = 0;
}

void Canvas::Clear(Color c) {
  if (!target_) return;
  const uint32_t v = PackTint({c.r, c.g, c.b, 1});
  const PixelBox all{0, 0, w_, h_};
  if (ops_) {
    DrawOp op;
    op.colour = v;
    op.clip = op.box = all;
    Record(op);
    return;
  }
  Fill(target_, all, v);
}

void Canvas::FillRect(int x, int y, int w, int h, Color c) {
  if (!target_) return;
  const PixelBox clip{clipX0_, clipY0_, clipX1_, clipY1_};
  const PixelBox b = PixelBox{x, y, x + w, y + h}.Intersect(clip);
  if (b.empty()) return;
  const uint32_t v = PackTint(c);
  if (ops_) {
    DrawOp op;
    op.colour = v;
    op.clip = clip;
    op.box = b;
    Record(op);
    return;
  }
  Fill(target_, b, v);
}

void Canvas::Execute(const DrawOp& op, const PixelBox& region) {
  if (!target_) return;
  const PixelBox c = op.clip.Intersect(region).Intersect({0, 0, w_, h_});
  if (c.empty()) return;
  switch (op.kind) {
    case DrawOp::Kind::Fill:
      Fill(target_, op.box.Intersect(c), op.colour);
      return;
    case DrawOp::Kind::Blit:
    case DrawOp::Kind::Transform: {
      const int sx0 = clipX0_, sy0 = clipY0_, sx1 = clipX1_, sy1 = clipY1_;
      clipX0_ = c.x0;
      clipY0_ = c.y0;
      clipX1_ = c.x1;
      clipY1_ = c.y1;
      if (op.kind == DrawOp::Kind::Blit)
        Blit(*op.img, op.x, op.y, op.colour);
      else
        Transformed(*op.img, op.cx, op.cy, op.pw, op.ph, op.degrees, op.colour, op.flipX, op.flipY);
      clipX0_ = sx0;
      clipY0_ = sy0;
      clipX1_ = sx1;
      clipY1_ = sy1;
      return;
    }
  }
}

void Canvas::BeginCamera(const Camera& cam) {
  cam_ = &cam;
  Rect pr = cam.pixelRect();
  vpX_ = pr.x * scale_;
  vpW_ = pr.w * scale_;
  vpH_ = pr.h * scale_;
  vpY_ = h_ - (pr.y * scale_ + vpH_);  // top edge, y down
  Vec3 p = cam.gameObject()->position();
  camX_ = p.x;
  camY_ = p.y;
  float halfH = cam.orthographicSize;
  ppu_ = halfH > 0 ? vpH_ / (2 * halfH) : 1;
}

void Canvas::ToPixels(Vec2 world, float& x, float& y) const {
  x = vpX_ + vpW_ * 0.5f + (world.x - camX_) * ppu_;
  y = vpY_ + vpH_ * 0.5f - (world.y - camY_) * ppu_;
}

const Image* Canvas::Cached(const std::string& key, const std::function<SDL_Surface*()>& make) {
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    Entry e;
    if (SDL_Surface* s = make()) {
      e.img = ToImage(s);
      e.ok = e.img.w > 0 && e.img.h > 0;
      SDL_FreeSurface(s);
    }
    ++made_;
    textBytes_ += e.img.px.size() * 4;
    it = cache_.emplace(key, std::move(e)).first;
  }
  it->second.lastUsed = frame_;
  return it->second.ok ? &it->second.img : nullptr;
}

bool Canvas::CheckPicture(const std::string& file) {
  if (FailedFiles().count(file)) return false;
  if (FileBytes(file)) return true;
  FailedFiles().insert(file);
  Log::Error("picture " + file + " could not be read");
  return false;
}

const Image* Canvas::Svg(const std::string& file, int w, int h, bool resizing) {
  if (w < 1 || h < 1 || w > 8192 || h > 8192) return nullptr;
  if (FailedFiles().count(file)) return nullptr;
  if (scale_ != 1 || !reuse) resizing = false;  // screenshots: always the exact size
  // The key is built in a buffer kept from call to call: a steady frame allocates nothing.
  std::string& k = keyBuf_;
  auto key = [&](int kw, int kh) -> std::string& {
    char num[32];
    int n = std::snprintf(num, sizeof num, "|%dx%d", kw, kh);
    k.assign(file);
    k.append(num, static_cast<size_t>(n));
    return k;
  };
  key(w, h);
  if (auto it = cache_.find(k); it != cache_.end()) {
    it->second.lastUsed = frame_;
    return it->second.ok ? &it->second.img : nullptr;
  }
  auto sizesIt = svgSizes_.find(file);
  if (sizesIt == svgSizes_.end())
    sizesIt = svgSizes_.emplace(file, std::vector<std::string>{}).first;
  auto& sizes = sizesIt->second;
  if (resizing) {
    Entry* best = nullptr;
    for (auto& sk : sizes) {
      auto it = cache_.find(sk);
      if (it == cache_.end() || !it->second.ok) continue;
      Entry& e = it->second;
      if (e.img.w >= w && e.img.h >= h && e.img.w <= w * kHeadroom * 1.15f &&
          e.img.h <= h * kHeadroom * 1.15f && (!best || e.img.w < best->img.w))
        best = &e;
    }
    if (best) {
      best->lastUsed = frame_;
      return &best->img;
    }
    w = static_cast<int>(std::ceil(w * kHeadroom));
    h = static_cast<int>(std::ceil(h * kHeadroom));
    key(w, h);
    if (auto it = cache_.find(k); it != cache_.end()) {
      it->second.lastUsed = frame_;
      return it->second.ok ? &it->second.img : nullptr;
    }
  }
  if (reuse && scale_ == 1) {
    // A size not made yet is drawn from the nearest raster of the picture while the workers
    // make it: no frame waits for the rasteriser. Only the first size of a picture is made
    // here and now.
    Entry* nearest = nullptr;
    float best = 0;
    for (auto& sk : sizes) {
      auto it = cache_.find(sk);
      if (it == cache_.end() || !it->second.ok) continue;
      float d = std::fabs(std::log(static_cast<float>(it->second.img.w) / w)) +
                std::fabs(std::log(static_cast<float>(it->second.img.h) / h));
      if (!nearest || d < best) {
        nearest = &it->second;
        best = d;
      }
    }
    if (nearest) {
      nearest->lastUsed = frame_;
      Prefetch(file, w, h);
      return &nearest->img;
    }
    if (holdForPictures) {
      // Nothing of it to draw yet: the workers make it while the frame is held back.
      if (!pending_.count(k)) {
        const std::string asked = k;
        Prefetch(file, w, h);
        k = asked;
      }
      if (pending_.count(k)) {
        ++waiting_;
        return nullptr;
      }
    }
    if (pending_.count(k)) {
      Adopt(true);
      key(w, h);
      if (auto it = cache_.find(k); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.ok ? &it->second.img : nullptr;
      }
    }
  }
  if (!CheckPicture(file)) return nullptr;
  const std::string* bytes = FileBytes(file);
  Entry e;
  std::string error;
  bool stored = false;
  e.img = MakeRaster(file, *bytes, SvgSize(file), w, h, error, stored);
  if (stored) ++loaded_;
  e.ok = e.img.w > 0 && e.img.h > 0;
  e.lastUsed = frame_;
  ++rasterisations_;
  if (!e.ok) {
    cache_.emplace(k, std::move(e));
    FailedFiles().insert(file);
    Log::Error("picture " + file + " could not be rasterised: " + error);
    return nullptr;
  }
  e.file = file;
  auto it = cache_.emplace(k, std::move(e)).first;
  sizes.push_back(k);
  return &it->second.img;
}

void Canvas::Blit(const Image& img, int x, int y, uint32_t tint) {
  int x0 = std::max(x, clipX0_), y0 = std::max(y, clipY0_);
  int x1 = std::min(x + img.w, clipX1_), y1 = std::min(y + img.h, clipY1_);
  if (x0 >= x1 || y0 >= y1) return;
  const bool plain = tint == blend::kPlain;
  for (int yy = y0; yy < y1; ++yy) {
    size_t row = static_cast<size_t>(yy - y);
    // Only the visible part of the picture's row.
    int a = std::max(x0, x + img.spanStart[row]), b = std::min(x1, x + img.spanEnd[row]);
    if (a >= b) continue;
    uint32_t* d = Row(target_, yy) + a;
    const uint32_t* s = &img.px[row * img.w + (a - x)];
    int n = b - a;
    if (plain && img.opaque)
      std::memcpy(d, s, static_cast<size_t>(n) * 4);
    else
      blend::OverRow(d, s, n, tint);
  }
}

namespace {
// The box of target pixels a picture turned by `degrees` and drawn pw x ph about (cx, cy) may
// touch (before any clip).
PixelBox TurnedBox(float cx, float cy, float pw, float ph, float degrees) {
  const float rad = degrees * kDegToRad;
  const float c = std::cos(rad), s = std::sin(rad);
  const float hw = pw / 2, hh = ph / 2;
  const float ex = std::fabs(hw * c) + std::fabs(hh * s),
              ey = std::fabs(hw * s) + std::fabs(hh * c);
  return {static_cast<int>(std::floor(cx - ex)), static_cast<int>(std::floor(cy - ey)),
          static_cast<int>(std::ceil(cx + ex)), static_cast<int>(std::ceil(cy + ey))};
}
}  // namespace

void Canvas::Transformed(const Image& img, float cx, float cy, float pw, float ph, float degrees,
                         uint32_t tint, bool flipX, bool flipY) {
  // Destination pixel -> source position: undo the rotation (clockwise on screen for
  // counter-clockwise degrees, since y points down) and the scale. Every row is worked out
  // from the picture's own box, never from the clip, so a part of the picture drawn alone has
  // the pixels the same part has when all of it is drawn.
  const float rad = degrees * kDegToRad;
  const float c = std::cos(rad), s = std::sin(rad);
  const float hw = pw / 2, hh = ph / 2;
  const PixelBox box = TurnedBox(cx, cy, pw, ph, degrees);
  const int y0 = std::max(box.y0, clipY0_), y1 = std::min(box.y1, clipY1_);
  if (std::max(box.x0, clipX0_) >= std::min(box.x1, clipX1_) || y0 >= y1) return;
  const float sx = img.w / pw, sy = img.h / ph;
  const int W = img.w, H = img.h;
  const blend::Source src{img.px.data(), W, H};
  // u, v (source pixel coordinates) are linear in the destination x: step them.
  const float fx = flipX ? -1.f : 1.f, fy = flipY ? -1.f : 1.f;
  const float dudx = c * fx * sx, dvdx = s * fy * sy;
  const int32_t dU = static_cast<int32_t>(std::lround(dudx * 65536));
  const int32_t dV = static_cast<int32_t>(std::lround(dvdx * 65536));
  for (int y = y0; y < y1; ++y) {
    const float dy = y + 0.5f - cy;
    const float dx0 = box.x0 + 0.5f - cx;
    const float u0 = ((dx0 * c - dy * s) * fx + hw) * sx - 0.5f;
    const float v0 = ((dx0 * s + dy * c) * fy + hh) * sy - 0.5f;
    // The columns where (u, v) lies inside (-1, W) x (-1, H).
    float lo = 0, hi = static_cast<float>(box.x1 - box.x0);
    auto limit = [&](float p0, float dp, float maxv) {
      if (std::fabs(dp) < 1e-6f) {
        if (p0 <= -1 || p0 >= maxv) hi = -1;
        return;
      }
      float a = (-1 - p0) / dp, b = (maxv - p0) / dp;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a);
      hi = std::min(hi, b);
    };
    limit(u0, dudx, static_cast<float>(W));
    limit(v0, dvdx, static_cast<float>(H));
    if (hi <= lo) continue;
    const int xa = box.x0 + std::max(0, static_cast<int>(std::floor(lo))),
              xb = std::min(box.x1, box.x0 + static_cast<int>(std::ceil(hi)));
    // Fixed point 16.16 from here on, stepped from the first column of the row's run.
    const int32_t U = static_cast<int32_t>(std::lround((u0 + (xa - box.x0) * dudx) * 65536));
    const int32_t V = static_cast<int32_t>(std::lround((v0 + (xa - box.x0) * dvdx) * 65536));
    const int a = std::max(xa, clipX0_), b = std::min(xb, clipX1_);
    if (a >= b) continue;
    const uint32_t k = static_cast<uint32_t>(a - xa);
    blend::SampleRow(Row(target_, y) + a, b - a, src,
                     static_cast<int32_t>(static_cast<uint32_t>(U) + k * static_cast<uint32_t>(dU)),
                     static_cast<int32_t>(static_cast<uint32_t>(V) + k * static_cast<uint32_t>(dV)),
                     dU, dV, tint);
  }
}

void Canvas::DrawImage(const Image* img, Vec2 worldCenter, float pw, float ph, float degrees,
                       Color tint, bool flipX, bool flipY) {
  if (!img || !target_ || tint.a <= 0.002f || pw < 0.5f || ph < 0.5f) return;
  float cx, cy;
  ToPixels(worldCenter, cx, cy);
  const uint32_t t = PackTint(tint);
  const PixelBox clip{clipX0_, clipY0_, clipX1_, clipY1_};
  // Copied straight, or recorded as a step of the frame.
  auto blit = [&](const Image& im) {
    const int x = static_cast<int>(std::lround(cx - im.w / 2.f));
    const int y = static_cast<int>(std::lround(cy - im.h / 2.f));
    if (!ops_) {
      Blit(im, x, y, t);
      return;
    }
    DrawOp op;
    op.kind = DrawOp::Kind::Blit;
    op.colour = t;
    op.img = &im;
    op.imgId = im.id;
    op.x = x;
    op.y = y;
    op.clip = clip;
    op.box = PixelBox{x, y, x + im.w, y + im.h}.Intersect(clip);
    Record(op);
  };
  auto transform = [&] {
    if (!ops_) {
      Transformed(*img, cx, cy, pw, ph, degrees, t, flipX, flipY);
      return;
    }
    DrawOp op;
    op.kind = DrawOp::Kind::Transform;
    op.flipX = flipX;
    op.flipY = flipY;
    op.colour = t;
    op.img = img;
    op.imgId = img->id;
    op.cx = cx;
    op.cy = cy;
    op.pw = pw;
    op.ph = ph;
    op.degrees = degrees;
    op.clip = clip;
    op.box = TurnedBox(cx, cy, pw, ph, degrees).Intersect(clip);
    Record(op);
  };
  bool straight = std::fabs(std::remainder(degrees, 360.f)) < 0.01f && !flipX && !flipY;
  const bool asIs = straight && std::fabs(pw - img->w) < 0.5f && std::fabs(ph - img->h) < 0.5f;
  if (img->flat && asIs) {
    // One colour copied straight: the box filled with it (the pixels a copy would give).
    const int x = static_cast<int>(std::lround(cx - img->w / 2.f));
    const int y = static_cast<int>(std::lround(cy - img->h / 2.f));
    const uint32_t c = t == blend::kPlain ? img->px[0] : blend::Tint(img->px[0], t);
    const PixelBox b = PixelBox{x, y, x + img->w, y + img->h}.Intersect(clip);
    if (ops_) {
      DrawOp op;
      op.colour = c;
      op.clip = clip;
      op.box = b;
      Record(op);
    } else if (!b.empty()) {
      Fill(target_, b, c);
    }
    return;
  }
  if (img->flat) {
    // Drawn turned or resized: its pixels spelt out once (the canvas owns its images).
    Image& spelt = const_cast<Image&>(*img);
    spelt.px.assign(static_cast<size_t>(spelt.w) * spelt.h, spelt.px[0]);
    spelt.flat = false;
  }
  if (asIs) {
    blit(*img);
    return;
  }
  // A picture shown turned or resized the same way two frames running is turned once into an
  // image of its own and then copied; one that keeps changing is drawn through the transform.
  if (!reuse) {
    transform();
    return;
  }
  const TurnKey key{img->id,
                    static_cast<int32_t>(std::lround(pw * 10)),
                    static_cast<int32_t>(std::lround(ph * 10)),
                    static_cast<int32_t>(std::lround(degrees * 100)),
                    flipX,
                    flipY};
  Turned* found = nullptr;
  Turned* free = nullptr;
  for (auto& entry : turned_) {
    Turned& tr = *entry;
    if (tr.live && tr.key == key) {
      found = &tr;
      break;
    }
    if (!tr.live && !free) free = &tr;
  }
  if (!found) {
    // A pooled entry: its pixel buffers are kept for the next picture turned.
    if (!free) free = turned_.emplace_back(std::make_unique<Turned>()).get();
    free->key = key;
    free->live = true;
    free->lastUsed = frame_;
    free->seen = 1;
    free->img.w = free->img.h = 0;
  } else {
    Turned& tr = *found;
    if (tr.seen < 2 && tr.lastUsed == frame_ - 1) {
      tr.seen = 2;
      float rad = degrees * kDegToRad;
      int bw = static_cast<int>(
                   std::ceil(std::fabs(pw * std::cos(rad)) + std::fabs(ph * std::sin(rad)))) +
               2;
      int bh = static_cast<int>(
                   std::ceil(std::fabs(pw * std::sin(rad)) + std::fabs(ph * std::cos(rad)))) +
               2;
      // Drawn into the entry's own pixels through a transparent scratch canvas of that size.
      tr.img.px.assign(static_cast<size_t>(bw) * bh, 0);
      tr.img.id = NewImageId();
      SDL_Surface* scratch = SDL_CreateRGBSurfaceWithFormatFrom(tr.img.px.data(), bw, bh, 32,
                                                                bw * 4, SDL_PIXELFORMAT_ARGB8888);
      if (scratch) {
        Canvas sc(scratch, 1);
        sc.Transformed(*img, bw / 2.f, bh / 2.f, pw, ph, degrees, blend::kPlain, flipX, flipY);
        SDL_FreeSurface(scratch);
        tr.img.w = bw;
        tr.img.h = bh;
        tr.img.opaque = false;
        tr.img.spanStart.assign(static_cast<size_t>(bh), 0);
        tr.img.spanEnd.assign(static_cast<size_t>(bh), static_cast<uint16_t>(bw));
      }
    }
    tr.lastUsed = frame_;
    if (tr.seen == 2 && tr.img.w > 0) {
      blit(tr.img);
      return;
    }
  }
  transform();
}

void Canvas::Forget(std::unordered_map<std::string, Entry>::iterator it) {
  if (!it->second.file.empty())
    std::erase(svgSizes_[it->second.file], it->first);
  else
    textBytes_ -= it->second.img.px.size() * 4;
}

void Canvas::EndFrame() {
  Adopt(false);
  // Turned images not shown this frame go (a changing turn leaves one entry a frame behind).
  for (auto& tr : turned_)
    if (tr->live && tr->lastUsed < frame_) tr->live = false;
  ++frame_;
  // Texts over their bound: the ones shown longest ago go first (none shown this frame).
  if (textBytes_ > kTextBytes) {
    std::vector<std::pair<long, std::string>> old;
    for (auto& [k, e] : cache_)
      if (e.file.empty() && e.lastUsed < frame_ - 1) old.emplace_back(e.lastUsed, k);
    std::sort(old.begin(), old.end());
    for (auto& [used, k] : old) {
      if (textBytes_ <= kTextBytes / 4 * 3) break;
      auto it = cache_.find(k);
      Forget(it);
      cache_.erase(it);
    }
  }
  if (frame_ % 30 != 0) return;
  // Pictures not shown for a while go: the window's after a few seconds (a screen that opens
  // again reads them back from the store), texts and the headless canvas's after ten.
  const long keep = cache_.size() > 1500 ? 60 : 600;  // frames
  const long keepPictures = reuse && BlobStore::Get() ? std::min(keep, kPictureFrames) : keep;
  for (auto it = cache_.begin(); it != cache_.end();) {
    const bool picture = !it->second.file.empty();
    if (it->second.lastUsed < frame_ - (picture ? keepPictures : keep)) {
      Forget(it);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vurble
