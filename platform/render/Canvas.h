#pragma once
// The drawing surface handed to Renderer::Draw: a 32-bit ARGB surface the frame is composed in
// (the headless frame, the window's frame before it is shown, or a double-size one for
// screenshots), the camera being drawn and the caches of rasterised pictures and text images.
// Composition is done here in software with premultiplied alpha, so the window and headless
// runs produce the same pixels and screenshots are identical from run to run.
// Game code does not need this header; a custom Renderer uses it to draw.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Surface;

namespace vurble {

class Camera;

// Storage of pictures' pixels. A large buffer is mapped on its own, so the pictures a scene
// lets go give their memory back at once, without raising the heap's own mapping threshold
// (which would make every other large block, the window's scratch surfaces among them, a fresh
// mapping each time).
template <class T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <class U>
  PixelAllocator(const PixelAllocator<U>&) {}
  T* allocate(size_t n);
  void deallocate(T* p, size_t n);
  bool operator==(const PixelAllocator&) const { return true; }
};
using Pixels = std::vector<uint32_t, PixelAllocator<uint32_t>>;

// A number no other picture made in this run has (pictures are told apart by it, not by
// their address, which a later picture may take).
uint64_t NewImageId();

// A picture ready to draw: premultiplied ARGB pixels.
struct Image {
  int w = 0, h = 0;
  Pixels px;
  std::vector<uint16_t> spanStart, spanEnd;  // per row: the columns holding visible pixels
  bool opaque = false;                       // every pixel fully opaque
  // Every pixel is px[0] (a large picture of one colour, a dimming veil): drawn straight it is
  // a filled box; its pixels are spelt out only if it is drawn turned or resized.
  bool flat = false;
  uint64_t id = NewImageId();  // a new one whenever the pixels change
};

// A box of target pixels, [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
  PixelBox Intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  PixelBox Union(const PixelBox& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  bool Overlaps(const PixelBox& o) const { return !Intersect(o).empty(); }
  bool operator==(const PixelBox&) const = default;
};

// One step of a frame, as a canvas records it: a filled box or a picture copied or drawn
// turned or resized. A frame is the list of its steps; two frames differ where their steps do.
struct DrawOp {
  enum class Kind : uint8_t { Fill, Blit, Transform };
  Kind kind = Kind::Fill;
  bool flipX = false, flipY = false;
  uint32_t colour = 0;  // Fill: the colour; the others: the tint (premultiplied ARGB)
  const Image* img = nullptr;
  uint64_t imgId = 0;
  int x = 0, y = 0;                                   // Blit: the top-left pixel
  float cx = 0, cy = 0, pw = 0, ph = 0, degrees = 0;  // Transform
  PixelBox clip;                                      // the clip it was drawn under
  PixelBox box;                                       // the pixels it may change
  const void* owner = nullptr;                        // what drew it (a renderer, a camera)
  uint32_t part = 0;                                  // its steps told apart
  // Draws the same pixels as `o` (by value: a picture by its id).
  bool Same(const DrawOp& o) const {
    return kind == o.kind && flipX == o.flipX && flipY == o.flipY && colour == o.colour &&
           imgId == o.imgId && x == o.x && y == o.y && cx == o.cx && cy == o.cy && pw == o.pw &&
           ph == o.ph && degrees == o.degrees && clip == o.clip && box == o.box;
  }
};

class Canvas {
 public:
  // `target`: an ARGB8888 surface (not owned). `scale`: target pixels per screen pixel (2 for a
  // double-resolution screenshot).
  Canvas(SDL_Surface* target, float scale);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Rasters and turned pictures kept from earlier frames may stand in for exact ones while a
  // size or turn keeps changing (a window's every-frame drawing). Off: every frame is drawn
  // exactly from what it shows.
  bool reuse = true;

  // Reads a picture file as Svg would (kept for it); a file that cannot be read is logged once.
  static bool CheckPicture(const std::string& file);

  SDL_Surface* target() const { return target_; }
  int width() const { return w_; }
  int height() const { return h_; }
  float scale() const { return scale_; }

  // Whole-surface clear and rectangle fill (x, y, w, h in target pixels, y down), clipped.
  void Clear(Color c);
  void FillRect(int x, int y, int w, int h, Color c);
  void SetClip(int x, int y, int w, int h);
  void ResetClip();

  // While recording, Clear, FillRect and DrawImage add steps to `ops` instead of drawing, each
  // under the owner last set; Execute draws a step (into a part of the target).
  void BeginRecording(std::vector<DrawOp>* ops);
  void EndRecording() { ops_ = nullptr; }
  bool recording() const { return ops_ != nullptr; }
  void SetOwner(const void* owner, uint32_t part) {
    owner_ = owner;
    part_ = part;
  }
  // Draws the step where it meets `region` (target pixels), exactly as it draws those pixels
  // in the whole target: a frame can be drawn again in parts.
  void Execute(const DrawOp& op, const PixelBox& region);

  // A canvas that holds for pictures (the window's) does not wait for a picture it has no
  // raster of at any size: it sends it to the workers, draws nothing for it and counts it in
  // waiting() (reset when recording begins), so the frame can be held back until it is there.
  bool holdForPictures = false;
  int waiting() const { return waiting_; }
  // Pictures still being made on the workers.
  bool picturesPending() const { return !pending_.empty(); }

  // Set by the render system before a camera's renderers are drawn.
  void BeginCamera(const Camera& cam);
  const Camera* camera() const { return cam_; }
  float PixelsPerUnit() const { return ppu_; }  // target pixels per world unit
  // World point -> target pixel (y down).
  void ToPixels(Vec2 world, float& x, float& y) const;

  // An SVG picture (full file path) rasterised at about w x h target pixels and cached. While a
  // size keeps changing (`resizing`), a somewhat larger cached raster is reused and scaled down
  // instead of rasterising every frame. Null if the file cannot be read (logged once).
  const Image* Svg(const std::string& file, int w, int h, bool resizing);
  // Starts rasterising a picture at w x h on a worker thread unless it is cached or on its way;
  // FinishPrefetch waits for all of them and caches them. A canvas that reuses rasters (the
  // window's) also sends a size it has no raster for to the workers while a picture is drawn
  // from another size of it, so no frame waits for the rasteriser.
  void Prefetch(const std::string& file, int w, int h);
  // While set, Prefetch sends only pictures with no raster at all (any other size is drawn
  // scaled meanwhile).
  bool prefetchNewOnly = false;
  void FinishPrefetch();
  // Forgets every cached picture not used since the last frame began (a scene's pictures when
  // the next scene is built; texts expire as usual), and the turned images.
  void ReleaseUnused();
  // A cached image made from the surface `make` returns (called once per key; a null surface
  // caches the miss).
  const Image* Cached(const std::string& key, const std::function<SDL_Surface*()>& make);

  // Draws an image with its centre at a world point, `pw` x `ph` target pixels, rotated
  // `degrees` counter-clockwise, tinted (colour and alpha multiply).
  void DrawImage(const Image* img, Vec2 worldCenter, float pw, float ph, float degrees, Color tint,
                 bool flipX = false, bool flipY = false);

  // Forgets images unused for a while; called once a frame.
  void EndFrame();
  size_t cachedImages() const { return cache_.size(); }
  size_t cachedBytes() const;                      // pixels of the cached and turned images
  size_t textBytes() const { return textBytes_; }  // of them, the texts
  // Every cached image's key and bytes (benchmarks: what holds the memory).
  std::vector<std::pair<std::string, size_t>> cachedEntries() const;
  int rasterisations() const { return rasterisations_; }  // SVG rasters made so far
  int rastersLoaded() const { return loaded_; }  // of them, read from the store (BlobStore)
  int textImagesMade() const { return made_; }   // images made through Cached

 private:
  struct Entry {
    Image img;
    bool ok = false;
    long lastUsed = 0;
    std::string file;  // SVG entries: the file, for reuse across sizes
  };
  struct Job;
  class Workers;
  // Texts' images are kept to this many bytes; the window's pictures for this many frames
  // unseen.
  static constexpr size_t kTextBytes = size_t{12} << 20;
  static constexpr long kPictureFrames = 150;
  void Forget(std::unordered_map<std::string, Entry>::iterator it);
  size_t textBytes_ = 0;
  // Caches the finished jobs (all of them, waiting, when `wait`).
  void Adopt(bool wait);
  void Blit(const Image& img, int x, int y, uint32_t tint);
  void Transformed(const Image& img, float cx, float cy, float pw, float ph, float degrees,
                   uint32_t tint, bool flipX, bool flipY);
  void Record(DrawOp op);
  std::vector<DrawOp>* ops_ = nullptr;
  const void* owner_ = nullptr;
  uint32_t part_ = 0;
  int waiting_ = 0;

  SDL_Surface* target_;
  int w_, h_;
  float scale_;
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // [x0, x1) x [y0, y1)
  const Camera* cam_ = nullptr;
  float ppu_ = 1;
  float camX_ = 0, camY_ = 0, vpX_ = 0, vpY_ = 0, vpW_ = 0, vpH_ = 0;
  long frame_ = 0;
  int rasterisations_ = 0;
  int loaded_ = 0;
  int made_ = 0;
  std::unordered_map<std::string, Entry> cache_;
  std::unordered_map<std::string, std::vector<std::string>> svgSizes_;  // file -> keys
  struct TurnKey {
    uint64_t img;              // the picture's id
    int32_t w10, h10, deg100;  // tenths of pixels, hundredths of degrees
    bool flipX, flipY;
    bool operator==(const TurnKey&) const = default;
  };
  struct Turned {
    TurnKey key{};
    bool live = false;  // a free entry keeps its buffers for the next one
    Image img;
    long lastUsed = 0;
    int seen = 0;
  };
  // Pictures drawn turned or resized; entries are pooled (and stay where they are: a frame's
  // steps point at them).
  std::vector<std::unique_ptr<Turned>> turned_;
  std::string keyBuf_;  // cache keys are built here
  std::unique_ptr<Workers> workers_;
  std::unordered_map<std::string, std::shared_ptr<Job>> pending_;  // key -> job on its way
};

// Premultiplies an SDL surface (any format) into an image.
Image ToImage(SDL_Surface* s);

}  // namespace vurble
