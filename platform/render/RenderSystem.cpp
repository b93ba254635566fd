#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/Log.h"

namespace vurble {

RenderSystem::RenderSystem(Engine& e, SDL_Window* window) : engine_(e), window_(window) {
  if (window_) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_) SDL_RenderSetLogicalSize(renderer_, e.screenWidth, e.screenHeight);
  } else {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, e.screenWidth, e.screenHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  if (!renderer_) Log::Error(std::string("renderer could not be created: ") + SDL_GetError());
}

RenderSystem::~RenderSystem() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void RenderSystem::OnRender() {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  std::vector<Camera*> cams;
  for (Camera* c : engine_.cameras)
    if (c->isActiveAndEnabled()) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* c : cams) {
    if (!c->clearColor) continue;
    Rect r = c->pixelRect();
    SDL_Rect px{static_cast<int>(r.x), static_cast<int>(engine_.screenHeight - r.y - r.h),
                static_cast<int>(r.w + 0.5f), static_cast<int>(r.h + 0.5f)};
    auto col = c->backgroundColor;
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(col.r * 255), static_cast<Uint8>(col.g * 255),
                           static_cast<Uint8>(col.b * 255), 255);
    SDL_RenderFillRect(renderer_, &px);
  }
  if (window_) SDL_RenderPresent(renderer_);
}

bool RenderSystem::Screenshot(const std::string& path, int scale) {
  if (!renderer_) return false;
  int w = engine_.screenWidth, h = engine_.screenHeight;
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return false;
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch);
  bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
  SDL_FreeSurface(shot);
  if (!ok) Log::Error("screenshot " + path + " could not be written: " + SDL_GetError());
  (void)scale;
  return ok;
}

RenderSystem* InstallRenderSystem(Engine& e, SDL_Window* window) {
  auto sys = std::make_unique<RenderSystem>(e, window);
  RenderSystem* raw = sys.get();
  e.AddSystem(std::move(sys));
  return raw;
}

}  // namespace vurble
