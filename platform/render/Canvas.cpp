#include "platform/render/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace vurble {
namespace {
// How much larger a raster may be than the size shown while the size is changing.
constexpr float kHeadroom = 1.2f;

std::set<std::string>& FailedFiles() {
  static std::set<std::string> s;
  return s;
}

const std::string* FileBytes(const std::string& file) {
  static std::unordered_map<std::string, std::string> bytes;
  auto it = bytes.find(file);
  if (it != bytes.end()) return &it->second;
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  std::stringstream ss;
  ss << in.rdbuf();
  return &bytes.emplace(file, ss.str()).first->second;
}
}  // namespace

Canvas::Canvas(SDL_Renderer* r, int width, int height, float scale)
    : r_(r), w_(width), h_(height), scale_(scale) {}

Canvas::~Canvas() {
  for (auto& [k, e] : cache_)
    if (e.tex) SDL_DestroyTexture(e.tex);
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
  halfH_ = cam.orthographicSize;
  halfW_ = cam.orthographicSize * cam.aspect();
  ppu_ = halfH_ > 0 ? vpH_ / (2 * halfH_) : 1;
}

void Canvas::ToPixels(Vec2 world, float& x, float& y) const {
  x = vpX_ + vpW_ * 0.5f + (world.x - camX_) * ppu_;
  y = vpY_ + vpH_ * 0.5f - (world.y - camY_) * ppu_;
}

SDL_Texture* Canvas::Cached(const std::string& key, const std::function<SDL_Surface*()>& make,
                            int* w, int* h) {
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    Entry e;
    if (SDL_Surface* s = make()) {
      e.tex = SDL_CreateTextureFromSurface(r_, s);
      e.w = s->w;
      e.h = s->h;
      SDL_FreeSurface(s);
      if (e.tex) {
        SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.tex, SDL_ScaleModeLinear);
      }
    }
    it = cache_.emplace(key, std::move(e)).first;
  }
  it->second.lastUsed = frame_;
  if (w) *w = it->second.w;
  if (h) *h = it->second.h;
  return it->second.tex;
}

SDL_Texture* Canvas::Svg(const std::string& file, int w, int h, bool resizing) {
  if (w < 1 || h < 1 || w > 8192 || h > 8192) return nullptr;
  if (FailedFiles().count(file)) return nullptr;
  if (scale_ != 1) resizing = false;  // screenshots: always the exact size
  std::string key = file + '|' + std::to_string(w) + 'x' + std::to_string(h);
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUsed = frame_;
    return it->second.tex;
  }
  auto& sizes = svgSizes_[file];
  if (resizing) {
    Entry* best = nullptr;
    for (auto& k : sizes) {
      auto it = cache_.find(k);
      if (it == cache_.end() || !it->second.tex) continue;
      Entry& e = it->second;
      if (e.w >= w && e.h >= h && e.w <= w * kHeadroom * 1.15f && e.h <= h * kHeadroom * 1.15f &&
          (!best || e.w < best->w))
        best = &e;
    }
    if (best) {
      best->lastUsed = frame_;
      return best->tex;
    }
    w = static_cast<int>(std::ceil(w * kHeadroom));
    h = static_cast<int>(std::ceil(h * kHeadroom));
    key = file + '|' + std::to_string(w) + 'x' + std::to_string(h);
    if (auto it = cache_.find(key); it != cache_.end()) {
      it->second.lastUsed = frame_;
      return it->second.tex;
    }
  }
  const std::string* bytes = FileBytes(file);
  if (!bytes) {
    FailedFiles().insert(file);
    Log::Error("picture " + file + " could not be read");
    return nullptr;
  }
  SDL_Texture* tex = Cached(key, [&]() -> SDL_Surface* {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    ++rasterisations_;
    return s;
  });
  if (!tex) {
    FailedFiles().insert(file);
    Log::Error("picture " + file + " could not be rasterised: " + SDL_GetError());
    return nullptr;
  }
  cache_[key].file = file;
  sizes.push_back(key);
  return tex;
}

void Canvas::DrawTexture(SDL_Texture* tex, Vec2 worldCenter, float pw, float ph, float degrees,
                         Color tint, bool flipX, bool flipY) {
  if (!tex || tint.a <= 0.002f) return;
  float cx, cy;
  ToPixels(worldCenter, cx, cy);
  SDL_FRect dst{cx - pw / 2, cy - ph / 2, pw, ph};
  auto u8 = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  SDL_SetTextureColorMod(tex, u8(tint.r), u8(tint.g), u8(tint.b));
  SDL_SetTextureAlphaMod(tex, u8(tint.a));
  int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  // Whole-pixel destinations keep unscaled pictures on the fast copy path.
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  if (std::fabs(pw - tw) < 0.5f && std::fabs(ph - th) < 0.5f) {
    dst.x = std::round(dst.x);
    dst.y = std::round(dst.y);
    dst.w = static_cast<float>(tw);
    dst.h = static_cast<float>(th);
  }
  if (std::fabs(degrees) < 0.01f && flip == 0)
    SDL_RenderCopyF(r_, tex, nullptr, &dst);
  else
    SDL_RenderCopyExF(r_, tex, nullptr, &dst, -degrees, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void Canvas::EndFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  long keep = cache_.size() > 1500 ? 60 : 600;  // frames
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.lastUsed < frame_ - keep) {
      if (!it->second.file.empty()) std::erase(svgSizes_[it->second.file], it->first);
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vurble
