#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Renderer.h"
#include "platform/render/Canvas.h"
#include "platform/render/Present.h"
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

void ActiveCameras(const Engine& e, std::vector<Camera*>& cams) {
  cams.clear();
  for (Camera* c : e.cameras)
    if (c->isActiveAndEnabled()) cams.push_back(c);
  // By depth, keeping the order of equal depths (an insertion sort: a few cameras, and no
  // scratch buffer as std::stable_sort takes).
  for (size_t i = 1; i < cams.size(); ++i)
    for (size_t k = i; k > 0 && cams[k]->depth < cams[k - 1]->depth; --k)
      std::swap(cams[k], cams[k - 1]);
}
}  // namespace

RenderSystem::RenderSystem(Engine& e, SDL_Window* window) : engine_(e), window_(window) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, e.screenWidth, e.screenHeight, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    Log::Error(std::string("frame surface could not be created: ") + SDL_GetError());
    return;
  }
  canvas_ = std::make_unique<Canvas>(surface_, 1.f);
  // Headless, frames are composed now and then: a raster kept from an earlier frame must not
  // change how a frame looks.
  canvas_->reuse = window_ != nullptr;
  // The window never waits for a picture: it shows the frame before until the pictures of
  // the new one are made.
  canvas_->holdForPictures = window_ != nullptr;
  drawEveryFrame = window_ != nullptr;
  if (window_) presenter_ = Presenter::Make(window_, e.screenWidth, e.screenHeight);
}

RenderSystem::~RenderSystem() {
  canvas_.reset();
  presenter_.reset();
  if (surface_) SDL_FreeSurface(surface_);
}

long RenderSystem::presents() const {
  return presenter_ ? presenter_->presents() : 0;
}

SDL_Renderer* RenderSystem::sdl() const {
  return presenter_ ? presenter_->renderer() : nullptr;
}

void RenderSystem::DrawFrame(Canvas& c, bool recordOrder) {
  std::vector<DrawOp> ops;
  Walk(&c, &ops, recordOrder);
  const PixelBox all{0, 0, c.width(), c.height()};
  for (const DrawOp& op : ops) c.Execute(op, all);
  c.EndFrame();
}

void RenderSystem::Walk(Canvas* cv, std::vector<DrawOp>* ops, bool recordOrder) {
  if (recordOrder) lastDrawn_.clear();
  ActiveCameras(engine_, cams_);
  if (cv) {
    ops->clear();
    cv->BeginRecording(ops);
    cv->ResetClip();
    // The frame is cleared to black unless the first camera fills all of it with its colour.
    bool covered = false;
    if (!cams_.empty() && cams_[0]->clearColor) {
      Rect pr = cams_[0]->pixelRect();
      const float sc = cv->scale(), height = static_cast<float>(cv->height());
      // The camera loop's own rounding of its viewport.
      const long x = std::lround(pr.x * sc), y = std::lround(height - (pr.y + pr.h) * sc);
      const long w = std::lround(pr.w * sc), h = std::lround(pr.h * sc);
      covered = x <= 0 && y <= 0 && x + w >= cv->width() && y + h >= cv->height();
    }
    if (!covered) cv->Clear({0, 0, 0, 1});
  }
  std::vector<Item>& items = items_;  // kept from frame to frame
  items.clear();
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
  if (cv && cv->reuse) {
    // A first pass sends every picture this frame shows for the first time to the workers, so
    // a screen that opens waits for the slowest of its pictures, not for all of them in turn
    // (and a canvas that holds for pictures does not wait at all).
    cv->prefetchNewOnly = true;
    for (Camera* cam : cams_) {
      cv->BeginCamera(*cam);
      Rect view = cam->WorldRect();
      for (auto& it : items)
        if (CameraDraws(*cam, *it.r) && Overlaps(view, it.r->Bounds())) it.r->Prepare(*cv);
    }
    cv->prefetchNewOnly = false;
    if (!cv->holdForPictures) cv->FinishPrefetch();
  }
  for (size_t ci = 0; ci < cams_.size(); ++ci) {
    Camera* cam = cams_[ci];
    Rect pr = cam->pixelRect();
    float s = cv ? cv->scale() : 1.f;
    float height = cv ? static_cast<float>(cv->height()) : static_cast<float>(engine_.screenHeight);
    int x = static_cast<int>(std::lround(pr.x * s));
    int y = static_cast<int>(std::lround(height - (pr.y + pr.h) * s));
    int w = static_cast<int>(std::lround(pr.w * s)), h = static_cast<int>(std::lround(pr.h * s));
    if (w <= 0 || h <= 0) continue;
    const uint32_t part = static_cast<uint32_t>(ci) << 8;
    if (cv) {
      cv->SetClip(x, y, w, h);
      if (cam->clearColor) {
        cv->SetOwner(cam, part);
        cv->FillRect(x, y, w, h,
                     {cam->backgroundColor.r, cam->backgroundColor.g, cam->backgroundColor.b, 1});
      }
      cv->BeginCamera(*cam);
    }
    Rect view = cam->WorldRect();
    for (auto& it : items) {
      if (!CameraDraws(*cam, *it.r)) continue;
      if (!Overlaps(view, it.r->Bounds())) continue;
      if (cv) {
        cv->SetOwner(it.r, part);
        it.r->Draw(*cv);
      } else {
        it.r->CheckResources();
      }
      if (recordOrder) lastDrawn_.push_back(it.r);
    }
  }
  if (cv) {
    cv->EndRecording();
    cv->ResetClip();
  }
}

void RenderSystem::Compose(bool recordOrder) {
  Walk(canvas_.get(), &ops_, recordOrder);
  if (canvas_->waiting() > 0) {
    // Its pictures are on their way: the window goes on showing the frame before.
    fresh_ = false;
    ++held_;
    if (heldInARow_++ == 0 && presenter_)
      Log::Debug("window: frame held, its pictures on their way");
  } else {
    composer_.Compose(*canvas_, ops_);
    fresh_ = true;
    ++composed_;
    if (heldInARow_ > 0 && presenter_)
      Log::Debug("window: frame shown after " + std::to_string(heldInARow_) + " held");
    heldInARow_ = 0;
  }
  canvas_->EndFrame();
}

void RenderSystem::UpdateVisibility() {
  std::vector<Camera*>& cams = cams_;
  ActiveCameras(engine_, cams);
  std::vector<Rect>& views = views_;
  views.clear();
  for (Camera* c : cams) views.push_back(c->WorldRect());
  // Copy: a notice may add or remove renderers.
  std::vector<Renderer*>& list = renderers_;
  list.assign(engine_.renderers.begin(), engine_.renderers.end());
  std::vector<Ref<Renderer>>& refs = refs_;
  refs.clear();
  bool noticed = false;
  for (size_t i = 0; i < list.size(); ++i) {
    Renderer* r = list[i];
    // Until the first notice nothing can have been destroyed: read the list as it stands, and
    // take references (which allocate) only from then on.
    if (noticed) {
      r = refs[i].get();
      if (!r) continue;
    }
    bool seen = false;
    if (r->isActiveAndEnabled()) {
      Rect b = r->Bounds();
      for (size_t k = 0; k < cams.size() && !seen; ++k)
        seen = CameraDraws(*cams[k], *r) && Overlaps(views[k], b);
    }
    if (seen == r->isVisible) continue;
    r->isVisible = seen;
    if (!noticed) {
      refs.assign(list.begin(), list.end());  // all still alive here
      noticed = true;
    }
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

void RenderSystem::OnSceneLoaded(int) {
  if (canvas_ && (drawEveryFrame || window_)) PrepareScene();
}

void RenderSystem::PrepareScene() {
  Canvas& cv = *canvas_;
  ActiveCameras(engine_, cams_);
  // What the scene shows as it starts; what it shows later is made by the frames' first pass
  // (Walk), on the workers too.
  for (Camera* cam : cams_) {
    cv.BeginCamera(*cam);
    for (const Renderer* r : engine_.renderers)
      if (r->isActiveAndEnabled() && CameraDraws(*cam, *r)) r->Prepare(cv);
  }
  // The last scene's pictures go before the new ones arrive.
  cv.ReleaseUnused();
  if (!cv.holdForPictures) cv.FinishPrefetch();
}

SDL_Surface* RenderSystem::frame() {
  if (canvas_ && !fresh_) {
    // What is read now is the current state, with all its pictures.
    const bool hold = canvas_->holdForPictures;
    canvas_->holdForPictures = false;
    Compose(false);
    canvas_->holdForPictures = hold;
    // The window has not been sent this frame's changes.
    if (presenter_) presenter_->Invalidate();
  }
  return surface_;
}

void RenderSystem::OnRender() {
  bool compose = canvas_ && (drawEveryFrame || drawNext_ || window_);
  drawNext_ = false;
  if (compose) {
    Compose(true);
    if (fresh_ && onComposed) onComposed();
    if (fresh_ && presenter_) presenter_->Show(surface_, composer_.changed());
  } else {
    Walk(nullptr, nullptr, true);
    fresh_ = false;
  }
  UpdateVisibility();
}

bool RenderSystem::Screenshot(const std::string& path, int scale) {
  if (!surface_) return false;
  // No side of a picture is larger than this: a huge screen is shot at its own size.
  constexpr int kMaxSide = 4096;
  scale = std::clamp(scale, 1, 8);
  const int asked = scale;
  while (scale > 1 && std::max(engine_.screenWidth, engine_.screenHeight) * scale > kMaxSide)
    --scale;
  if (scale != asked)
    Log::Warning("screenshot " + path + ": taken at " + std::to_string(scale) +
                 " times the screen, not " + std::to_string(asked) + ", to stay within " +
                 std::to_string(kMaxSide) + " pixels a side");
  SDL_Surface* shot = scale == 1 ? frame() : surface_;
  if (scale != 1) {
    // Draw the frame again at the asked size: pictures and texts rasterised for it.
    shot = SDL_CreateRGBSurfaceWithFormat(
        0, engine_.screenWidth * scale, engine_.screenHeight * scale, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) {
      Log::Error("screenshot " + path + " could not be made: " + SDL_GetError());
      return false;
    }
    Canvas big(shot, static_cast<float>(scale));
    big.reuse = false;
    DrawFrame(big, false);
  }
  // Opaque PNG: the frame has no holes.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB24, 0);
  // A new file, never written through a symbolic link; one of the game's own before is replaced.
  std::string why;
  std::FILE* out = rgb ? files::OpenStream(path, files::Existing::Replace, why) : nullptr;
  SDL_RWops* rw = out ? SDL_RWFromFP(out, SDL_TRUE) : nullptr;
  if (out && !rw) std::fclose(out);
  bool ok = rw && IMG_SavePNG_RW(rgb, rw, 1) == 0;
  if (!rw && why.empty()) why = SDL_GetError();
  if (rw && !ok) why = SDL_GetError();
  if (rgb) SDL_FreeSurface(rgb);
  if (shot != surface_) SDL_FreeSurface(shot);
  if (!ok) Log::Error("screenshot " + path + " could not be written: " + why);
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
