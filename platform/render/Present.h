#pragma once
// Gets the composed frame to the window, letterboxed to the game's aspect, sending only the
// boxes that changed. With a hardware renderer the frame is a streaming texture updated in
// those boxes and drawn scaled by the GPU; without one the frame is scaled in software straight
// into the window's surface, box by box (each window pixel worked out from the frame alone, so
// a box matches the whole), and only those boxes are handed to the window system. A frame with
// no changed box presents nothing. The window is shown whole again when it was resized,
// uncovered or restored, or its renderer lost its textures.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Canvas.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace vurble {

class Presenter {
 public:
  // A presenter for the window; the frame is gameW x gameH. Null when neither way works.
  static std::unique_ptr<Presenter> Make(SDL_Window* window, int gameW, int gameH);
  virtual ~Presenter();
  // Shows the frame where it changed (game pixels); nothing when `boxes` is empty and the
  // window needs nothing else.
  virtual void Show(SDL_Surface* frame, const std::vector<PixelBox>& boxes) = 0;
  // The next Show sends all of the frame.
  void Invalidate() { whole_ = true; }
  virtual SDL_Renderer* renderer() const { return nullptr; }
  long presents() const { return presents_; }

 protected:
  explicit Presenter(SDL_Window* window);
  SDL_Window* window_;
  std::atomic<bool> whole_{true};
  long presents_ = 0;
};

// The table of a one-axis bilinear scale: for every output pixel the first of its two source
// pixels and the weight of the second (0..255).
struct ScaleTaps {
  std::vector<int32_t> first;
  std::vector<uint8_t> weight;
  // `out` pixels from `in` (in >= 1); each output pixel's centre sampled.
  void Make(int in, int out);
  // The output pixels [o0, o1) that read the source pixels [i0, i1).
  void Reading(int i0, int i1, int& o0, int& o1) const;
};

}  // namespace vurble
