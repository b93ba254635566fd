/*
 * Puts a finished frame on the window, either through a streaming texture on a hardware renderer
 * or by scaling it into the window's own surface. Presenter::Make tries the first and falls back
 * to the second. Show takes the boxes that changed and sends only those, unless whole_ asks for
 * everything; an event watch raises that flag when the window or the device may have lost its
 * picture, and Show lowers it. For the surface path, ScaleTaps holds the source pixels and weights
 * of each output column and row, and also tells which output pixels a changed box reaches.
 */
#include "platform/render/Present.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/render/Blend.h"

namespace vurble {

// Pixel centres are matched: output o reads source position (o + 0.5) * in / out - 0.5, split into
// a whole pixel and a weight in 256ths for the next one. From 4 to 8 pixels, output 1 falls at
// 0.25: first 0, weight 64.
void ScaleTaps::Make(int in, int out) {
  first.resize(static_cast<size_t>(std::max(out, 0)));
  weight.resize(first.size());
  for (int o = 0; o < out; ++o) {
    const double u = (o + 0.5) * in / out - 0.5;
    int x = static_cast<int>(std::floor(u));
    int f = static_cast<int>(std::lround((u - x) * 256));
    // Rounding can reach a full 256, which a byte cannot hold; it is the next pixel with weight 0.
    if (f >= 256) {
      ++x;
      f = 0;
    }
    if (x < 0) {
      x = 0;
      f = 0;
    }
    if (x >= in - 1) {  // the last source pixel: its own value
      // Stepping back to in - 2 keeps first + 1 inside the source. With a single source pixel
      // there is no second tap to read, which is why the direct path asks for at least 2.
      x = std::max(in - 2, 0);
      f = in >= 2 ? 255 : 0;
    }
    first[static_cast<size_t>(o)] = x;
    weight[static_cast<size_t>(o)] = static_cast<uint8_t>(f);
  }
}

void ScaleTaps::Reading(int i0, int i1, int& o0, int& o1) const {
  // `first` grows with the output pixel: the run whose taps (first, first + 1) meet [i0, i1).
  auto lo = std::lower_bound(first.begin(), first.end(), i0 - 1);
  // Scaling 4 to 8 gives first = 0 0 0 1 1 2 2 2, so a change in source pixel 2 alone reaches
  // outputs [3, 8). When shrinking, a source pixel may lie between the taps and the run comes out
  // empty.
  auto hi = std::lower_bound(first.begin(), first.end(), i1);
  o0 = static_cast<int>(lo - first.begin());
  o1 = static_cast<int>(hi - first.begin());
}

namespace {
// SDL may call a watch from whichever thread adds the event, so it only sets an atomic flag and
// leaves the drawing to the next Show. SDL ignores a watch's return value.
int WatchWindow(void* data, SDL_Event* ev) {
  auto* whole = static_cast<std::atomic<bool>*>(data);
  if (ev->type == SDL_RENDER_TARGETS_RESET || ev->type == SDL_RENDER_DEVICE_RESET) {
    *whole = true;
  } else if (ev->type == SDL_WINDOWEVENT) {
    switch (ev->window.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
        *whole = true;
        break;
      default:
        break;
    }
  }
  return 1;
}

// Through a hardware renderer: a streaming texture, updated where the frame changed.
class TexturePresenter : public Presenter {
 public:
  TexturePresenter(SDL_Window* w, SDL_Renderer* r, SDL_Texture* t)
      : Presenter(w), renderer_(r), texture_(t) {}
  ~TexturePresenter() override {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
  }
  SDL_Renderer* renderer() const override { return renderer_; }
  void Show(SDL_Surface* frame, const std::vector<PixelBox>& boxes) override {
    // Taken and cleared in one step before the upload, so an event that arrives during it is kept
    // for the next Show.
    const bool whole = whole_.exchange(false);
    if (whole) {
      SDL_UpdateTexture(texture_, nullptr, frame->pixels, frame->pitch);
    } else {
      if (boxes.empty()) return;
      for (const PixelBox& b : boxes) {
        const SDL_Rect r{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
        // The pointer starts at the box's first pixel, while the pitch stays that of the full
        // frame so each row lands on the next.
        SDL_UpdateTexture(texture_, &r,
                          static_cast<const uint8_t*>(frame->pixels) +
                              static_cast<size_t>(b.y0) * frame->pitch +
                              static_cast<size_t>(b.x0) * 4,
                          frame->pitch);
      }
    }
    // The back buffer is not kept from one present to the next: all of it is drawn.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // This also blackens the bars around the picture when the window's shape differs from the
    // game's.
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    ++presents_;
  }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_;
};

// Without one: the frame scaled into the window's own surface, box by box.
class SurfacePresenter : public Presenter {
 public:
  SurfacePresenter(SDL_Window* w, int gw, int gh) : Presenter(w), gw_(gw), gh_(gh) {}
  void Show(SDL_Surface* frame, const std::vector<PixelBox>& boxes) override {
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws) return;
    // Read only once there is a surface; after the early return above, the request for a whole
    // draw still stands.
    bool whole = whole_.exchange(false);
    if (ws != surface_ || ws->w != sw_ || ws->h != sh_) {
      surface_ = ws;
      sw_ = ws->w;
      sh_ = ws->h;
      // The largest size that fits with the shape kept, centred: a 1280 x 720 game in a 1920 x
      // 1200 window scales by 1.5 to 1920 x 1080, with bars of 60 rows above and below.
      const double s = std::min(double(sw_) / gw_, double(sh_) / gh_);
      ow_ = std::max(1, static_cast<int>(std::lround(gw_ * s)));
      oh_ = std::max(1, static_cast<int>(std::lround(gh_ * s)));
      ox_ = (sw_ - ow_) / 2;
      oy_ = (sh_ - oh_) / 2;
      cols_.Make(gw_, ow_);
      rows_.Make(gh_, oh_);
      whole = true;
    }
    const uint32_t fmt = ws->format->format;
    // Both formats are 32 bits with the colours in the same places, so rows can be written without
    // conversion.
    direct_ =
        (fmt == SDL_PIXELFORMAT_ARGB8888 || fmt == SDL_PIXELFORMAT_RGB888) && gw_ >= 2 && gh_ >= 2;
    if (!whole && boxes.empty()) return;
    if (SDL_MUSTLOCK(ws)) SDL_LockSurface(ws);
    rects_.clear();
    if (whole) {
      SDL_FillRect(ws, nullptr, SDL_MapRGB(ws->format, 0, 0, 0));
      Scale(frame, ws, {0, 0, gw_, gh_});
    } else {
      for (const PixelBox& b : boxes) Scale(frame, ws, b);
    }
    if (SDL_MUSTLOCK(ws)) SDL_UnlockSurface(ws);
    if (whole)
      SDL_UpdateWindowSurface(window_);
    else if (!rects_.empty())
      SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    ++presents_;
  }

 private:
  void Scale(SDL_Surface* frame, SDL_Surface* ws, const PixelBox& b) {
    int x0, x1, y0, y1;
    cols_.Reading(b.x0, b.x1, x0, x1);
    rows_.Reading(b.y0, b.y1, y0, y1);
    // Nothing on the window reads this box, so it adds no rectangle to update.
    if (x0 >= x1 || y0 >= y1) return;
    rects_.push_back({ox_ + x0, oy_ + y0, x1 - x0, y1 - y0});
    if (!direct_) {
      SDL_Rect src{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
      SDL_Rect dst{ox_ + x0, oy_ + y0, x1 - x0, y1 - y0};
      SDL_BlitScaled(frame, &src, ws, &dst);
      return;
    }
    auto row = [](SDL_Surface* s, int y) {
      return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                         static_cast<size_t>(y) * s->pitch);
    };
    const bool same = ow_ == gw_ && oh_ == gh_;
    for (int y = y0; y < y1; ++y) {
      uint32_t* d = row(ws, oy_ + y) + ox_ + x0;
      if (same) {
        std::memcpy(d, row(frame, y) + x0, static_cast<size_t>(x1 - x0) * 4);
        continue;
      }
      // Row sy + 1 exists because Make keeps first at most in - 2. The column taps are absolute
      // source columns, so the source rows are passed unshifted and only the tap arrays start at
      // x0.
      const int sy = rows_.first[static_cast<size_t>(y)];
      blend::ScaleRow(d, x1 - x0, row(frame, sy), row(frame, sy + 1),
                      rows_.weight[static_cast<size_t>(y)], cols_.first.data() + x0,
                      cols_.weight.data() + x0);
    }
  }

  int gw_, gh_;
  SDL_Surface* surface_ = nullptr;
  int sw_ = 0, sh_ = 0, ow_ = 0, oh_ = 0, ox_ = 0, oy_ = 0;
  bool direct_ = false;
  ScaleTaps cols_, rows_;
  std::vector<SDL_Rect> rects_;
};
}  // namespace

Presenter::Presenter(SDL_Window* window) : window_(window) {
  SDL_AddEventWatch(WatchWindow, &whole_);
}

Presenter::~Presenter() {
  // SDL finds the watch by function and data together; left in place, it would write to a
  // destroyed flag.
  SDL_DelEventWatch(WatchWindow, &whole_);
}

std::unique_ptr<Presenter> Presenter::Make(SDL_Window* window, int gameW, int gameH) {
  if (!window) return nullptr;
  // A GPU scales and shows the frame best; SDL's own software renderer would scale all of it
  // every frame, so without a GPU the frame goes straight to the window's surface.
  if (SDL_Renderer* r =
          SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE)) {
      SDL_RenderSetLogicalSize(r, gameW, gameH);
      // SDL reads this hint when a texture is created, so it has to come first.
      SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
      if (SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, gameW, gameH))
        return std::make_unique<TexturePresenter>(window, r, t);
    }
    // The renderer has to go before the window's surface is asked for: SDL does not allow both on
    // one window.
    SDL_DestroyRenderer(r);
  }
  if (SDL_GetWindowSurface(window)) return std::make_unique<SurfacePresenter>(window, gameW, gameH);
  Log::Error(std::string("the window cannot show the game: ") + SDL_GetError());
  return nullptr;
}

}  // namespace vurble
