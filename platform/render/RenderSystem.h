#pragma once
// Draws frames into an ARGB surface of the screen's size (composed in software, see Canvas.h);
// a window shows every frame through its hardware renderer where there is one, letterboxed to
// the game's aspect. Headless, a frame is composed only when something reads its pixels: a
// screenshot the runner was asked for before the frame (DrawNextFrame), a screenshot or a read
// of frame() between frames (the current state is composed then), or every frame with
// drawEveryFrame (--draw-every-frame). Frames that are not composed still sort and cull the
// renderers (lastDrawn), check their pictures (a missing file is logged as when drawn) and send
// the visibility notices, so the game runs the same either way. The headless canvas does not
// reuse rasters from frame to frame (Canvas::reuse), so a composed frame depends only on the
// state it shows, never on which frames before it were composed. Order: cameras in depth
// order, each clearing its viewport to its background colour and drawing the renderers it sees,
// back to front by sorting layer (SortingLayers.h), then sortingOrder, then creation order.
// Screenshots are identical from run to run.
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
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/Compose.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace vurble {

class Camera;
class Presenter;
class Renderer;

class RenderSystem : public System {
 public:
  RenderSystem(Engine& e, SDL_Window* window);
  ~RenderSystem() override;
  void OnRender() override;
  // A canvas that composes every frame has every picture and text of the scene made as the
  // scene is built (pictures on worker threads), at the sizes they are then drawn, and lets the
  // last scene's pictures go.
  void OnSceneLoaded(int index) override;
  void PrepareScene();
  bool Screenshot(const std::string& path, int scale) override;
  SDL_Renderer* sdl() const;  // the window's hardware renderer; null headless or without one
  // The composed frame (ARGB8888). When the last frame was not composed, the current state is
  // composed first.
  SDL_Surface* frame();
  Canvas* canvas() const { return canvas_.get(); }

  // Compose every frame (the window always does; headless with --draw-every-frame).
  bool drawEveryFrame = true;
  // The coming frame is composed (headless: a screenshot is due after it).
  void DrawNextFrame() { drawNext_ = true; }
  int framesComposed() const { return composed_; }  // frames composed so far

  // Renderers drawn by the last frame, in drawing order (tests of sorting).
  const std::vector<const Renderer*>& lastDrawn() const { return lastDrawn_; }
  // Renderers drawn by the last frame for all cameras.
  int drawnCount() const { return static_cast<int>(lastDrawn_.size()); }

  // Draws the current state into a canvas (the frame, or a screenshot's double-size one), all
  // of it.
  void DrawFrame(Canvas& c, bool recordOrder);
  // The frame's steps as last recorded, and what drew them again where they changed.
  const std::vector<DrawOp>& steps() const { return ops_; }
  Composer& composer() { return composer_; }
  // Frames the window kept showing the frame before, its pictures not made yet.
  int framesHeld() const { return held_; }
  // Frames handed to the window so far (a frame where nothing changed is not).
  long presents() const;
  // Called in the frame, right after it is composed (a check of the frame against the state
  // that made it).
  std::function<void()> onComposed;

 private:
  // Sorts and culls as DrawFrame does; records the steps of the frame into `ops` when a canvas
  // is given, else only records the order and checks the pictures of what would be drawn.
  void Walk(Canvas* c, std::vector<DrawOp>* ops, bool recordOrder);
  // Records the current state and brings the frame to it where it changed.
  void Compose(bool recordOrder);
  void UpdateVisibility();

  Engine& engine_;
  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;  // the frame
  std::unique_ptr<Presenter> presenter_;
  std::unique_ptr<Canvas> canvas_;
  std::vector<DrawOp> ops_;
  Composer composer_;
  int held_ = 0;
  int heldInARow_ = 0;  // frames held since the window last showed a new one
  std::vector<const Renderer*> lastDrawn_;
  // Buffers kept from frame to frame (a steady frame allocates nothing).
  struct Item {
    const Renderer* r;
    int layer;
    int order;
    size_t seq;
  };
  std::vector<Item> items_;
  std::vector<Camera*> cams_;
  std::vector<Rect> views_;
  std::vector<Renderer*> renderers_;
  std::vector<Ref<Renderer>> refs_;
  bool drawNext_ = false;
  bool fresh_ = false;  // the surface shows the latest frame (or the state since)
  int composed_ = 0;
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
