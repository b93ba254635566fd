// The window, through SDL's dummy video driver (no GPU: the frame is scaled into the window's
// own surface): a frame where nothing changed is not presented, the window's pixels after
// frames sent in parts are those of the frame sent whole, and a scene whose pictures are still
// being made leaves the frame before on the window until all of them are there.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Store.h"
#include "platform/render/Blend.h"
#include "platform/render/Present.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "render_util.h"

namespace vurble {
namespace {
using rendertest::AddCamera;
using rendertest::SolidSvg;

// A picture that takes the rasteriser a while: many overlapping soft shapes.
std::string BusySvg(const std::string& dir) {
  std::string path = dir + "/busy.svg";
  std::ofstream f(path);
  f << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"1280\">"
    << "<rect width=\"720\" height=\"1280\" fill=\"#2040C0\"/>";
  for (int i = 0; i < 400; ++i)
    f << "<circle cx=\"" << (i * 37) % 720 << "\" cy=\"" << (i * 91) % 1280 << "\" r=\""
      << 30 + i % 50 << "\" fill=\"#3050D0\" fill-opacity=\"0.3\"/>";
  f << "</svg>";
  return path;
}

// The window's pixels inside the letterboxed picture, and the same worked out from the frame
// sent whole.
struct WindowPixels {
  std::vector<uint32_t> shown, whole;
};
WindowPixels Read(SDL_Window* w, SDL_Surface* frame) {
  SDL_Surface* ws = SDL_GetWindowSurface(w);
  WindowPixels p;
  const double s = std::min(double(ws->w) / frame->w, double(ws->h) / frame->h);
  const int ow = static_cast<int>(std::lround(frame->w * s)),
            oh = static_cast<int>(std::lround(frame->h * s));
  const int ox = (ws->w - ow) / 2, oy = (ws->h - oh) / 2;
  ScaleTaps cols, rows;
  cols.Make(frame->w, ow);
  rows.Make(frame->h, oh);
  std::vector<uint32_t> line(static_cast<size_t>(ow));
  auto row = [](SDL_Surface* s, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
  };
  for (int y = 0; y < oh; ++y) {
    const int sy = rows.first[static_cast<size_t>(y)];
    blend::ScaleRow(line.data(), ow, row(frame, sy), row(frame, sy + 1),
                    rows.weight[static_cast<size_t>(y)], cols.first.data(), cols.weight.data());
    const uint32_t* win = row(ws, oy + y) + ox;
    for (int x = 0; x < ow; ++x) {
      p.shown.push_back(win[x] & 0xFFFFFFu);
      p.whole.push_back(line[static_cast<size_t>(x)] & 0xFFFFFFu);
    }
  }
  return p;
}

class RenderWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, 366, 652, 0);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window_ = nullptr;
};

TEST_F(RenderWindow, OnlyChangesArePresentedAndTheWindowMatchesTheFrameSentWhole) {
  Store::Open("");
  const std::string dir = testkit::MakeTempDir("vurble-window");
  const std::string red = SolidSvg(dir, "red", "#E02020"),
                    green = SolidSvg(dir, "green", "#20C040");
  GameObject* mover = nullptr;
  {
    Engine e;
    e.RegisterScene(0, "T", [&](Engine& e) {
      AddCamera(e, "Main Camera", 0x303030);
      e.CreateObject("Mirno")->AddComponent<SpriteRenderer>(green)->size = {3, 3};
      mover = e.CreateObject("Pokretno");
      mover->AddComponent<SpriteRenderer>(red)->size = {1, 1};
    });
    auto* rs = InstallRenderSystem(e, window_);
    e.LoadScene(0);
    // The pictures are made on the workers meanwhile.
    for (int i = 0; i < 1000 && rs->presents() == 0; ++i) {
      e.Step(1.0 / 60);
      SDL_Delay(2);
    }
    ASSERT_GT(rs->presents(), 0);
    e.Step(1.0 / 60);
    const long settled = rs->presents();
    for (int i = 0; i < 10; ++i) e.Step(1.0 / 60);
    EXPECT_EQ(rs->presents(), settled) << "frames where nothing changed were presented";
    // One thing moves, turns and fades a little each frame: each such frame is presented, in
    // parts, and the window always holds what the whole frame would give.
    for (int i = 0; i < 12; ++i) {
      mover->localPosition = {-2.f + 0.37f * i, 1.5f - 0.29f * i, 0};
      mover->SetRotationZ(7.f * i);
      mover->GetComponent<SpriteRenderer>()->color.a = 1.f - 0.05f * i;
      e.Step(1.0 / 60);
      EXPECT_EQ(rs->presents(), settled + i + 1);
      EXPECT_LT(rs->composer().changed().size() == 1 ? rs->composer().changed()[0].area() : 0,
                720L * 1280)
          << "frame " << i << " was sent whole";
      WindowPixels p = Read(window_, rs->frame());
      ASSERT_EQ(p.shown, p.whole) << "frame " << i;
    }
  }
  Store::Close();
}

TEST_F(RenderWindow, ANewScenesPicturesAllArriveInOneFrameAndTheFrameBeforeStaysUntilThen) {
  Store::Open("");
  const std::string dir = testkit::MakeTempDir("vurble-window");
  const std::string red = SolidSvg(dir, "red", "#E02020"), busy = BusySvg(dir);
  {
    Engine e;
    e.RegisterScene(0, "Prva", [&](Engine& e) {
      AddCamera(e, "Main Camera", 0x000000);
      e.CreateObject("Crveno")->AddComponent<SpriteRenderer>(red)->size = {20, 20};
    });
    e.RegisterScene(1, "Druga", [&](Engine& e) {
      AddCamera(e, "Main Camera", 0x000000);
      e.CreateObject("Zauzeto")->AddComponent<SpriteRenderer>(busy)->size = {7.2f, 12.8f};
    });
    auto* rs = InstallRenderSystem(e, window_);
    e.LoadScene(0);
    for (int i = 0; i < 1000 && rs->presents() == 0; ++i) {
      e.Step(1.0 / 60);
      SDL_Delay(2);
    }
    const long before = rs->presents();
    ASSERT_GT(before, 0);
    auto center = [&] {
      SDL_Surface* ws = SDL_GetWindowSurface(window_);
      return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(ws->pixels) +
                                               (ws->h / 2) * ws->pitch)[ws->w / 2] &
             0xFFFFFFu;
    };
    EXPECT_EQ(center(), 0xE02020u);
    e.LoadScene(1);
    int frames = 0;
    while (rs->presents() == before && frames < 1000) {
      e.Step(1.0 / 60);
      ++frames;
      if (rs->presents() == before) {
        EXPECT_EQ(center(), 0xE02020u) << "frame " << frames;
        SDL_Delay(2);
      }
    }
    ASSERT_GT(rs->presents(), before) << "the new scene never came";
    EXPECT_GT(rs->framesHeld(), 0);
    // Shown whole, with its picture: blue everywhere, no red left.
    WindowPixels p = Read(window_, rs->frame());
    EXPECT_EQ(p.shown, p.whole);
    for (uint32_t px : p.shown) {
      ASSERT_NE(px, 0xE02020u);
      ASSERT_GT(px & 0xFF, 0x80u);
    }
  }
  Store::Close();
}

}  // namespace
}  // namespace vurble
