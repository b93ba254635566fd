#pragma once
// The drawing surface handed to Renderer::Draw: one SDL renderer (the window's, the headless
// software one, or a double-size one for screenshots), the camera being drawn and the caches of
// rasterised pictures and text images that belong to that renderer.
// Game code does not need this header; a custom Renderer uses it to draw.
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace vurble {

class Camera;

class Canvas {
 public:
  // `scale`: target pixels per screen pixel (2 for a double-resolution screenshot).
  Canvas(SDL_Renderer* r, int width, int height, float scale);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  SDL_Renderer* sdl() const { return r_; }
  int width() const { return w_; }
  int height() const { return h_; }
  float scale() const { return scale_; }

  // Set by the render system before a camera's renderers are drawn.
  void BeginCamera(const Camera& cam);
  const Camera* camera() const { return cam_; }
  float PixelsPerUnit() const { return ppu_; }  // target pixels per world unit
  // World point -> target pixel (y down).
  void ToPixels(Vec2 world, float& x, float& y) const;

  // An SVG picture (full file path) rasterised at about w x h target pixels and cached. While a
  // size keeps changing (`resizing`), a somewhat larger cached raster is reused and scaled down
  // instead of rasterising every frame. Null if the file cannot be read (logged once).
  SDL_Texture* Svg(const std::string& file, int w, int h, bool resizing);
  // A cached texture made by `make` (called once per key; a null surface caches the miss).
  SDL_Texture* Cached(const std::string& key, const std::function<SDL_Surface*()>& make,
                      int* w = nullptr, int* h = nullptr);

  // Draws a texture with its centre at a world point, `pw` x `ph` target pixels, rotated
  // `degrees` counter-clockwise, tinted (colour and alpha).
  void DrawTexture(SDL_Texture* tex, Vec2 worldCenter, float pw, float ph, float degrees,
                   Color tint, bool flipX = false, bool flipY = false);

  // Forgets textures unused for a while; called once a frame.
  void EndFrame();
  size_t cachedTextures() const { return cache_.size(); }
  int rasterisations() const { return rasterisations_; }  // SVG rasterisations so far

 private:
  struct Entry {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    long lastUsed = 0;
    std::string file;  // SVG entries: the file, for reuse across sizes
  };
  SDL_Renderer* r_;
  int w_, h_;
  float scale_;
  const Camera* cam_ = nullptr;
  float ppu_ = 1;
  float camX_ = 0, camY_ = 0, vpX_ = 0, vpY_ = 0, vpW_ = 0, vpH_ = 0, halfW_ = 1, halfH_ = 1;
  long frame_ = 0;
  int rasterisations_ = 0;
  std::unordered_map<std::string, Entry> cache_;
  std::unordered_map<std::string, std::vector<std::string>> svgSizes_;  // file -> keys
};

}  // namespace vurble
