#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Renderer.h"
#include "platform/render/Canvas.h"
#include "platform/render/SortingLayers.h"

namespace vurble {

void StepAllPlayers(float dt);    // Animation.cpp
void StepAllAnimators(float dt);  // Animator.cpp

namespace {
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

bool CameraDraws(const Camera& c, const Renderer& r) {
  if (c.layers.empty()) return true;
  return std::find(c.layers.begin(), c.layers.end(), r.sortingLayer) != c.layers.end();
}

std::vector<Camera*> ActiveCameras(const Engine& e) {
  std::vector<Camera*> cams;
  for (Camera* c : e.cameras)
    if (c->isActiveAndEnabled()) cams.push_back(c);
  std::stable_sort(cams.begin(), cams.end(),
                   [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cams;
}
}  // namespace

RenderSystem::RenderSystem(Engine& e, SDL_Window* window) : engine_(e), window_(window) {
  if (window_) {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_) SDL_RenderSetLogicalSize(renderer_, e.screenWidth, e.screenHeight);
  } else {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, e.screenWidth, e.screenHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  if (!renderer_) Log::Error(std::string("renderer could not be created: ") + SDL_GetError());
  if (renderer_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    canvas_ = std::make_unique<Canvas>(renderer_, e.screenWidth, e.screenHeight, 1.f);
  }
}

RenderSystem::~RenderSystem() {
  canvas_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void RenderSystem::DrawFrame(Canvas& c, bool recordOrder) {
  SDL_Renderer* r = c.sdl();
  if (recordOrder) lastDrawn_.clear();
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  struct Item {
    const Renderer* r;
    int layer;
    int order;
    size_t seq;
  };
  std::vector<Item> items;
  items.reserve(engine_.renderers.size());
  for (size_t i = 0; i < engine_.renderers.size(); ++i) {
    const Renderer* rd = engine_.renderers[i];
    if (rd->isActiveAndEnabled())
      items.push_back({rd, SortingLayers::Order(rd->sortingLayer), rd->sortingOrder, i});
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;
  });
  for (Camera* cam : ActiveCameras(engine_)) {
    Rect pr = cam->pixelRect();
    float s = c.scale();
    SDL_Rect px{static_cast<int>(pr.x * s + 0.5f),
                static_cast<int>(c.height() - (pr.y + pr.h) * s + 0.5f),
                static_cast<int>(pr.w * s + 0.5f), static_cast<int>(pr.h * s + 0.5f)};
    if (px.w <= 0 || px.h <= 0) continue;
    SDL_RenderSetClipRect(r, &px);
    if (cam->clearColor) {
      auto col = cam->backgroundColor;
      SDL_SetRenderDrawColor(r, static_cast<Uint8>(Clamp01(col.r) * 255 + 0.5f),
                             static_cast<Uint8>(Clamp01(col.g) * 255 + 0.5f),
                             static_cast<Uint8>(Clamp01(col.b) * 255 + 0.5f), 255);
      SDL_RenderFillRect(r, &px);
    }
    c.BeginCamera(*cam);
    Rect view = cam->WorldRect();
    for (auto& it : items) {
      if (!CameraDraws(*cam, *it.r)) continue;
      if (!Overlaps(view, it.r->Bounds())) continue;
      it.r->Draw(c);
      if (recordOrder) lastDrawn_.push_back(it.r);
    }
  }
  SDL_RenderSetClipRect(r, nullptr);
  c.EndFrame();
}

void RenderSystem::UpdateVisibility() {
  auto cams = ActiveCameras(engine_);
  std::vector<Rect> views;
  for (Camera* c : cams) views.push_back(c->WorldRect());
  // Copy: a notice may add or remove renderers.
  std::vector<Renderer*> list = engine_.renderers;
  std::vector<Ref<Renderer>> refs(list.begin(), list.end());
  for (size_t i = 0; i < refs.size(); ++i) {
    Renderer* r = refs[i].get();
    if (!r) continue;
    bool seen = false;
    if (r->isActiveAndEnabled()) {
      Rect b = r->Bounds();
      for (size_t k = 0; k < cams.size() && !seen; ++k)
        seen = CameraDraws(*cams[k], *r) && Overlaps(views[k], b);
    }
    if (seen == r->isVisible) continue;
    r->isVisible = seen;
    GameObject* go = r->gameObject();
    std::vector<Ref<Behaviour>> bs;
    for (auto& c : go->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) bs.emplace_back(b);
    for (auto& b : bs) {
      if (!b || !b->isActiveAndEnabled()) continue;
      if (seen)
        b->OnBecameVisible();
      else
        b->OnBecameInvisible();
    }
  }
}

void RenderSystem::OnRender() {
  if (canvas_) DrawFrame(*canvas_, true);
  if (window_ && renderer_) SDL_RenderPresent(renderer_);
  UpdateVisibility();
}

bool RenderSystem::Screenshot(const std::string& path, int scale) {
  if (!renderer_) return false;
  scale = std::clamp(scale, 1, 8);
  int w = engine_.screenWidth * scale, h = engine_.screenHeight * scale;
  SDL_Surface* shot = nullptr;
  if (scale == 1 && surface_) {
    // Headless: the frame is in the surface already.
    shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (shot) SDL_BlitSurface(surface_, nullptr, shot, nullptr);
  } else {
    // Draw the frame again into a surface of the asked size.
    shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* soft = shot ? SDL_CreateSoftwareRenderer(shot) : nullptr;
    if (soft) {
      SDL_SetRenderDrawBlendMode(soft, SDL_BLENDMODE_BLEND);
      Canvas big(soft, w, h, static_cast<float>(scale));
      DrawFrame(big, false);
      SDL_RenderPresent(soft);
    }
    if (soft) SDL_DestroyRenderer(soft);
  }
  if (!shot) {
    Log::Error("screenshot " + path + " could not be made: " + SDL_GetError());
    return false;
  }
  // Opaque PNG: the frame has no holes.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
  bool ok = rgb && IMG_SavePNG(rgb, path.c_str()) == 0;
  if (rgb) SDL_FreeSurface(rgb);
  SDL_FreeSurface(shot);
  if (!ok) Log::Error("screenshot " + path + " could not be written: " + SDL_GetError());
  return ok;
}

void AnimationSystem::OnAfterUpdate(float dt) {
  StepAllPlayers(dt);
  StepAllAnimators(dt);
}

AnimationSystem* InstallAnimationSystem(Engine& e) {
  if (auto* a = e.GetSystem<AnimationSystem>()) return a;
  auto sys = std::make_unique<AnimationSystem>();
  AnimationSystem* raw = sys.get();
  e.AddSystem(std::move(sys));
  return raw;
}

RenderSystem* InstallRenderSystem(Engine& e, SDL_Window* window) {
  InstallAnimationSystem(e);
  auto sys = std::make_unique<RenderSystem>(e, window);
  RenderSystem* raw = sys.get();
  e.AddSystem(std::move(sys));
  return raw;
}

}  // namespace vurble
