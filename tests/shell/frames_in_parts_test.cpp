// A frame is drawn again only where it changed; every scene of the game, played with random
// taps and drags, gives at random frames the very bytes of the same frame drawn whole: by a
// canvas of its own from the game's state (headless, where no raster is kept from frame to
// frame), and from the frame's own steps (as the window draws, with rasters and turned pictures
// kept from frame to frame and the bottom layers kept composed).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/render/Canvas.h"
#include "platform/render/RenderSystem.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

struct Surface {
  Surface(int w, int h)
      : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {}
  ~Surface() { SDL_FreeSurface(s); }
  SDL_Surface* s;
};

// Rows of two surfaces of one size that differ, and the first pixel that does.
int DifferingRows(SDL_Surface* a, SDL_Surface* b, int& firstX, int& firstY) {
  int rows = 0;
  firstX = firstY = -1;
  for (int y = 0; y < a->h; ++y) {
    const auto* ra =
        reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(a->pixels) + y * a->pitch);
    const auto* rb =
        reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(b->pixels) + y * b->pitch);
    if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) == 0) continue;
    if (rows++ == 0)
      for (int x = 0; x < a->w && firstX < 0; ++x)
        if (ra[x] != rb[x]) {
          firstX = x;
          firstY = y;
        }
  }
  return rows;
}

class FramesInParts : public ::testing::TestWithParam<bool> {};

TEST_P(FramesInParts, EveryScenesFramesDrawnWhereTheyChangedAreTheFramesDrawnWhole) {
  const bool keepRasters = GetParam();
  testkit::HeadlessGame g({"--draw-every-frame", "--seed", "9", "--no-mic"}, testkit::WholeGame);
  g.Start();
  Engine& e = g.engine();
  auto* rs = e.GetSystem<RenderSystem>();
  ASSERT_TRUE(rs && rs->canvas());
  rs->canvas()->reuse = keepRasters;
  Surface ref(e.screenWidth, e.screenHeight);
  Canvas whole(ref.s, 1);
  whole.reuse = false;
  const PixelBox all{0, 0, e.screenWidth, e.screenHeight};
  std::mt19937 rng(keepRasters ? 23 : 29);
  long frames = 0, compared = 0;
  bool check = false;
  // Checked in the frame, against the state that made it.
  rs->onComposed = [&] {
    if (!check) return;
    SDL_Surface* shown = rs->frame();
    if (keepRasters) {
      Canvas steps(ref.s, 1);
      for (const DrawOp& op : rs->steps()) steps.Execute(op, all);
    } else {
      rs->DrawFrame(whole, false);
    }
    int fx, fy;
    const int rows = DifferingRows(shown, ref.s, fx, fy);
    if (rows && std::getenv("VURBLE_FRAMES_DEBUG")) {
      SDL_SaveBMP(shown, "/tmp/parts_shown.bmp");
      SDL_SaveBMP(ref.s, "/tmp/parts_whole.bmp");
    }
    EXPECT_EQ(rows, 0) << "scene " << e.currentScene() << " frame " << e.frameCount
                       << ": first difference at " << fx << "," << fy;
    ++compared;
  };
  const long drawnBefore = rs->composer().pixelsDrawn();
  for (int scene = 0; scene <= 9; ++scene) {
    if (scene > 0) e.LoadScene(scene);
    int dragLeft = 0;
    float x = 0, y = 0;
    for (int f = 0; f < 90; ++f) {
      // A tap now and then, or a drag across a few frames.
      if (dragLeft > 0) {
        x += static_cast<float>(static_cast<int>(rng() % 81) - 40);
        y += static_cast<float>(static_cast<int>(rng() % 81) - 40);
        if (--dragLeft == 0)
          g.Up(x, y);
        else
          g.Move(x, y);
      } else if (rng() % 9 == 0) {
        x = static_cast<float>(rng() % static_cast<unsigned>(e.screenWidth));
        y = static_cast<float>(rng() % static_cast<unsigned>(e.screenHeight));
        if (rng() % 3 == 0) {
          g.Down(x, y);
          dragLeft = 2 + static_cast<int>(rng() % 10);
        } else {
          g.Tap(x, y);
        }
      }
      check = rng() % 8 == 0;
      g.RunFrames(1);
      ++frames;
    }
  }
  rs->onComposed = nullptr;
  EXPECT_GT(compared, 50);
  // Most frames were drawn in parts: what was drawn again is far less than whole frames.
  const long drawn = rs->composer().pixelsDrawn() - drawnBefore;
  EXPECT_LT(drawn, frames * all.area() / 2) << "frames " << frames;
  if (keepRasters) {
    EXPECT_GT(rs->composer().backdropsMade(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, FramesInParts, ::testing::Values(false, true),
                         [](const auto& info) {
                           return std::string(info.param ? "RastersKept" : "EachFrameAlone");
                         });

}  // namespace
}  // namespace vurble
