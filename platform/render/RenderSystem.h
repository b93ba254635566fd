#pragma once
// Draws every frame: cameras in depth order, each clearing its viewport to its background colour
// and drawing the renderers it sees, back to front by sorting layer (SortingLayers.h), then
// sortingOrder, then creation order. Headless runs draw with the software renderer into a
// surface of the screen's size, so screenshots are identical from run to run; a window uses the
// hardware renderer where there is one, letterboxed to the game's aspect.
//
// Visibility notices: after drawing, every renderer that became seen by at least one camera
// (or stopped being seen by all) tells the behaviours of its object (OnBecameVisible /
// OnBecameInvisible); Renderer::isVisible holds the state.
//
// Screenshots: Engine::Screenshot(path, scale) writes a PNG of the frame; scale 2 draws the
// frame again at twice the screen resolution (pictures and texts rasterised at that size).
//
// InstallRenderSystem also installs the AnimationSystem, which steps every Animation and
// Animator after Update on game time. Tests without the runner can call InstallAnimationSystem.
#include <memory>
#include <string>

#include "platform/core/Engine.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace vurble {

class Canvas;
class Renderer;

class RenderSystem : public System {
 public:
  RenderSystem(Engine& e, SDL_Window* window);
  ~RenderSystem() override;
  void OnRender() override;
  bool Screenshot(const std::string& path, int scale) override;
  SDL_Renderer* sdl() const { return renderer_; }
  Canvas* canvas() const { return canvas_.get(); }

  // Renderers drawn by the last frame, in drawing order (tests of sorting).
  const std::vector<const Renderer*>& lastDrawn() const { return lastDrawn_; }
  // Renderers drawn by the last frame for all cameras.
  int drawnCount() const { return static_cast<int>(lastDrawn_.size()); }

  // Draws the current state into a canvas (the frame, or a screenshot's double-size one).
  void DrawFrame(Canvas& c, bool recordOrder);

 private:
  void UpdateVisibility();

  Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  std::unique_ptr<Canvas> canvas_;
  std::vector<const Renderer*> lastDrawn_;
};

// Steps every Animation and Animator after Update (game time).
class AnimationSystem : public System {
 public:
  void OnAfterUpdate(float dt) override;
};

// Called by the runner: a window, or nullptr for headless. Also installs the AnimationSystem.
RenderSystem* InstallRenderSystem(Engine& e, SDL_Window* window);
AnimationSystem* InstallAnimationSystem(Engine& e);

}  // namespace vurble
