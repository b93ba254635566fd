#include "platform/render/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/WorkerThread.h"
#include "platform/render/Sprite.h"

namespace vurble {
namespace {
// How much larger a raster may be than the size shown while the size is changing.
constexpr float kHeadroom = 1.2f;

std::set<std::string>& FailedFiles() {
  static std::set<std::string> s;
  return s;
}
// A picture that failed is tried again (and reported again) by the next engine.
[[maybe_unused]] const bool kReset = StaticReset::Add("Canvas", [] { FailedFiles().clear(); });

const std::string* FileBytes(const std::string& file) {
  static std::unordered_map<std::string, std::string> bytes;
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

inline uint32_t Div255(uint32_t x) {
  return (x + 128 + ((x + 128) >> 8)) >> 8;
}

// Both pairs of channels of a pixel times f/255 (f 0..255).
inline uint32_t Scale(uint32_t p, uint32_t f) {
  uint32_t rb = (p & 0x00FF00FF) * f + 0x00800080;
  rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
  uint32_t ag = ((p >> 8) & 0x00FF00FF) * f + 0x00800080;
  ag = (ag + ((ag >> 8) & 0x00FF00FF)) & 0xFF00FF00;
  return rb | ag;
}

// Premultiplied source over destination.
inline void Over(uint32_t& d, uint32_t s) {
  uint32_t a = s >> 24;
  if (a == 0) return;
  if (a == 255) {
    d = s;
    return;
  }
  d = s + Scale(d, 255 - a);
}

// Per-channel multiply of a premultiplied pixel by a tint (premultiplied ARGB).
inline uint32_t Tint(uint32_t p, uint32_t t) {
  uint32_t a = Div255((p >> 24) * (t >> 24));
  uint32_t r = Div255(((p >> 16) & 255) * ((t >> 16) & 255));
  uint32_t g = Div255(((p >> 8) & 255) * ((t >> 8) & 255));
  uint32_t b = Div255((p & 255) * (t & 255));
  return (a << 24) | (r << 16) | (g << 8) | b;
}

uint32_t PackTint(Color c) {
  auto u8 = [](float v) { return static_cast<uint32_t>(std::lround(Clamp01(v) * 255)); };
  uint32_t a = u8(c.a);
  // Premultiplied: the colour channels carry the alpha too.
  return (a << 24) | (Div255(u8(c.r) * a) << 16) | (Div255(u8(c.g) * a) << 8) | Div255(u8(c.b) * a);
}

// a + (b - a) * f / 256 on all four channels (f 0..255).
inline uint32_t Lerp2(uint32_t a, uint32_t b, uint32_t f) {
  uint32_t g = 256 - f;
  uint32_t rb = (((a & 0x00FF00FF) * g + (b & 0x00FF00FF) * f) >> 8) & 0x00FF00FF;
  uint32_t ag = (((a >> 8) & 0x00FF00FF) * g + ((b >> 8) & 0x00FF00FF) * f) & 0xFF00FF00;
  return rb | ag;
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
      img.px.assign(static_cast<size_t>(w) * h, dot.px[0]);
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
  SDL_Surface* s = LoadSvg(bytes, rw0, rh0);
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
}  // namespace

// A picture rasterised on a worker thread.
struct Canvas::Job {
  std::string file;
  const std::string* bytes = nullptr;
  Vec2 own;
  int w = 0, h = 0;
  Image img;
  std::string error;
  bool done = false;  // under the workers' lock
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
      Image img = RasteriseSvg(*job->bytes, job->own, job->w, job->h, job->error);
      {
        std::lock_guard lock(mutex_);
        job->img = std::move(img);
        job->done = true;
        --busy_;
      }
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::shared_ptr<Job>> queue_;
  int busy_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

namespace {
// A row of premultiplied pixels over the destination.
void OverRow(uint32_t* d, const uint32_t* s, int n) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255), round = _mm_set1_epi16(128);
  for (; i + 4 <= n; i += 4) {
    __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    __m128i alpha = _mm_srli_epi32(src, 24);
    int mask = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero));
    if (mask == 0xFFFF) continue;  // all transparent
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i ia = _mm_sub_epi32(full, alpha);
    ia = _mm_or_si128(ia, _mm_slli_epi32(ia, 16));
    __m128i iaLo = _mm_unpacklo_epi32(ia, ia), iaHi = _mm_unpackhi_epi32(ia, ia);
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), iaLo), round);
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), iaHi), round);
    lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
    __m128i out = _mm_add_epi8(src, _mm_packus_epi16(lo, hi));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
  }
#endif
  for (; i < n; ++i) Over(d[i], s[i]);
}

// A row tinted (premultiplied tint, per channel) over the destination.
void OverRowTint(uint32_t* d, const uint32_t* s, int n, uint32_t tint) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(255), round = _mm_set1_epi16(128);
  const __m128i t = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
  auto div = [&](__m128i x) {
    x = _mm_add_epi16(x, round);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  for (; i + 4 <= n; i += 4) {
    __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(src, zero)) == 0xFFFF) continue;
    src = _mm_packus_epi16(div(_mm_mullo_epi16(_mm_unpacklo_epi8(src, zero), t)),
                           div(_mm_mullo_epi16(_mm_unpackhi_epi8(src, zero), t)));
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i ia = _mm_sub_epi32(full, _mm_srli_epi32(src, 24));
    ia = _mm_or_si128(ia, _mm_slli_epi32(ia, 16));
    __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi32(ia, ia));
    __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi32(ia, ia));
    __m128i out = _mm_add_epi8(src, _mm_packus_epi16(div(lo), div(hi)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
  }
#endif
  for (; i < n; ++i)
    if (s[i]) Over(d[i], Tint(s[i], tint));
}
}  // namespace

Canvas::Canvas(SDL_Surface* target, float scale)
    : target_(target), w_(target ? target->w : 0), h_(target ? target->h : 0), scale_(scale) {
  ResetClip();
#if defined(__GLIBC__)
  // Rasters are large and come and go with scenes: they are always mapped on their own, so a
  // released scene's pictures give their memory back (the allocator would otherwise raise this
  // limit after the first large free and keep such blocks in the heap).
  static const bool kMapped = mallopt(M_MMAP_THRESHOLD, 256 * 1024) != 0;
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
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    workers_ =
        std::make_unique<Workers>(WorkerThread::kAvailable ? std::clamp(cores - 1, 1, 6) : 0);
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
  for (auto& t : turned_) n += t.img.px.capacity() * 4 + t.img.spanStart.capacity() * 4;
  return n;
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

void Canvas::Clear(Color c) {
  if (!target_) return;
  uint32_t v = PackTint({c.r, c.g, c.b, 1});
  for (int y = 0; y < h_; ++y) std::fill(Row(target_, y), Row(target_, y) + w_, v);
}

void Canvas::FillRect(int x, int y, int w, int h, Color c) {
  if (!target_) return;
  int x0 = std::max(x, clipX0_), y0 = std::max(y, clipY0_);
  int x1 = std::min(x + w, clipX1_), y1 = std::min(y + h, clipY1_);
  uint32_t v = PackTint(c);
  for (int yy = y0; yy < y1; ++yy) {
    uint32_t* row = Row(target_, yy);
    if ((v >> 24) == 255)
      std::fill(row + x0, row + x1, v);
    else
      for (int xx = x0; xx < x1; ++xx) Over(row[xx], v);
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
  e.img = RasteriseSvg(*bytes, SvgSize(file), w, h, error);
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
  bool plain = tint == 0xFFFFFFFFu;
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
    else if (plain)
      OverRow(d, s, n);
    else
      OverRowTint(d, s, n, tint);
  }
}

void Canvas::Transformed(const Image& img, float cx, float cy, float pw, float ph, float degrees,
                         uint32_t tint, bool flipX, bool flipY) {
  // Destination pixel -> source position: undo the rotation (clockwise on screen for
  // counter-clockwise degrees, since y points down) and the scale.
  float rad = degrees * kDegToRad;
  float c = std::cos(rad), s = std::sin(rad);
  float hw = pw / 2, hh = ph / 2;
  float ex = std::fabs(hw * c) + std::fabs(hh * s), ey = std::fabs(hw * s) + std::fabs(hh * c);
  int x0 = std::max(static_cast<int>(std::floor(cx - ex)), clipX0_);
  int x1 = std::min(static_cast<int>(std::ceil(cx + ex)), clipX1_);
  int y0 = std::max(static_cast<int>(std::floor(cy - ey)), clipY0_);
  int y1 = std::min(static_cast<int>(std::ceil(cy + ey)), clipY1_);
  if (x0 >= x1 || y0 >= y1) return;
  float sx = img.w / pw, sy = img.h / ph;
  bool plain = tint == 0xFFFFFFFFu;
  const int W = img.w, H = img.h;
  auto at = [&](int u, int v) -> uint32_t {
    if (u < 0 || v < 0 || u >= W || v >= H) return 0;
    return img.px[static_cast<size_t>(v) * W + u];
  };
  // u, v (source pixel coordinates) are linear in the destination x: step them.
  float fx = flipX ? -1.f : 1.f, fy = flipY ? -1.f : 1.f;
  float dudx = c * fx * sx, dvdx = s * fy * sy;
  for (int y = y0; y < y1; ++y) {
    uint32_t* row = Row(target_, y);
    float dy = y + 0.5f - cy;
    float dx0 = x0 + 0.5f - cx;
    float u0 = ((dx0 * c - dy * s) * fx + hw) * sx - 0.5f;
    float v0 = ((dx0 * s + dy * c) * fy + hh) * sy - 0.5f;
    // The columns where (u, v) lies inside (-1, W) x (-1, H).
    float lo = 0, hi = static_cast<float>(x1 - x0);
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
    int xa = x0 + std::max(0, static_cast<int>(std::floor(lo))),
        xb = std::min(x1, x0 + static_cast<int>(std::ceil(hi)));
    // Fixed point 16.16 from here on; the four neighbours are read directly where they are all
    // inside the picture.
    int32_t U = static_cast<int32_t>(std::lround((u0 + (xa - x0) * dudx) * 65536));
    int32_t V = static_cast<int32_t>(std::lround((v0 + (xa - x0) * dvdx) * 65536));
    const int32_t dU = static_cast<int32_t>(std::lround(dudx * 65536));
    const int32_t dV = static_cast<int32_t>(std::lround(dvdx * 65536));
    const uint32_t* base = img.px.data();
    for (int x = xa; x < xb; ++x, U += dU, V += dV) {
      int iu = U >> 16, iv = V >> 16;
      if (iu < -1 || iv < -1 || iu >= W || iv >= H) continue;
      uint32_t fu = (static_cast<uint32_t>(U) >> 8) & 255,
               fv = (static_cast<uint32_t>(V) >> 8) & 255;
      uint32_t p00, p10, p01, p11;
      if (iu >= 0 && iv >= 0 && iu + 1 < W && iv + 1 < H) {
        const uint32_t* q = base + static_cast<size_t>(iv) * W + iu;
        p00 = q[0];
        p10 = q[1];
        p01 = q[W];
        p11 = q[W + 1];
      } else {
        p00 = at(iu, iv);
        p10 = at(iu + 1, iv);
        p01 = at(iu, iv + 1);
        p11 = at(iu + 1, iv + 1);
      }
      if ((p00 | p10 | p01 | p11) == 0) continue;
      uint32_t p = Lerp2(Lerp2(p00, p10, fu), Lerp2(p01, p11, fu), fv);
      Over(row[x], plain ? p : Tint(p, tint));
    }
  }
}

void Canvas::DrawImage(const Image* img, Vec2 worldCenter, float pw, float ph, float degrees,
                       Color tint, bool flipX, bool flipY) {
  if (!img || !target_ || tint.a <= 0.002f || pw < 0.5f || ph < 0.5f) return;
  float cx, cy;
  ToPixels(worldCenter, cx, cy);
  uint32_t t = PackTint(tint);
  bool straight = std::fabs(std::remainder(degrees, 360.f)) < 0.01f && !flipX && !flipY;
  if (straight && std::fabs(pw - img->w) < 0.5f && std::fabs(ph - img->h) < 0.5f) {
    Blit(*img, static_cast<int>(std::lround(cx - img->w / 2.f)),
         static_cast<int>(std::lround(cy - img->h / 2.f)), t);
    return;
  }
  // A picture shown turned or resized the same way two frames running is turned once into an
  // image of its own and then copied; one that keeps changing is drawn through the transform.
  if (!reuse) {
    Transformed(*img, cx, cy, pw, ph, degrees, t, flipX, flipY);
    return;
  }
  const TurnKey key{img,
                    static_cast<int32_t>(std::lround(pw * 10)),
                    static_cast<int32_t>(std::lround(ph * 10)),
                    static_cast<int32_t>(std::lround(degrees * 100)),
                    flipX,
                    flipY};
  Turned* found = nullptr;
  Turned* free = nullptr;
  for (Turned& tr : turned_) {
    if (tr.live && tr.key == key) {
      found = &tr;
      break;
    }
    if (!tr.live && !free) free = &tr;
  }
  if (!found) {
    // A pooled entry: its pixel buffers are kept for the next picture turned.
    if (!free) free = &turned_.emplace_back();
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
      SDL_Surface* scratch = SDL_CreateRGBSurfaceWithFormatFrom(tr.img.px.data(), bw, bh, 32,
                                                                bw * 4, SDL_PIXELFORMAT_ARGB8888);
      if (scratch) {
        Canvas sc(scratch, 1);
        sc.Transformed(*img, bw / 2.f, bh / 2.f, pw, ph, degrees, 0xFFFFFFFFu, flipX, flipY);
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
      Blit(tr.img, static_cast<int>(std::lround(cx - tr.img.w / 2.f)),
           static_cast<int>(std::lround(cy - tr.img.h / 2.f)), t);
      return;
    }
  }
  Transformed(*img, cx, cy, pw, ph, degrees, t, flipX, flipY);
}

void Canvas::EndFrame() {
  Adopt(false);
  // Turned images not shown this frame go (a changing turn leaves one entry a frame behind).
  for (Turned& tr : turned_)
    if (tr.live && tr.lastUsed < frame_) tr.live = false;
  ++frame_;
  if (frame_ % 60 != 0) return;
  long keep = cache_.size() > 1500 ? 60 : 600;  // frames
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.lastUsed < frame_ - keep) {
      if (!it->second.file.empty()) std::erase(svgSizes_[it->second.file], it->first);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vurble
