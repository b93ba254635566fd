// The window's pointer, through SDL's dummy video driver: every press and every release the
// window hands on reaches the game in a frame of its own and where it was made, however many
// come in within one frame (a loaded phone, a quick player).
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/runner/Runner.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

// What the game read each frame: "down L", "up R" (the half of the screen), one frame a line.
class Edges : public Behaviour {
 public:
  VURBLE_COMPONENT(Edges)
  static std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
  }
  void Update() override {
    const bool left = Input::mousePosition().x < Engine::TryGet()->screenWidth / 2.f;
    std::string frame;
    if (Input::GetMouseButtonDown(0)) frame += std::string("down ") + (left ? "L" : "R");
    if (Input::GetMouseButtonUp(0))
      frame += std::string(frame.empty() ? "" : ", ") + "up " + (left ? "L" : "R");
    if (!frame.empty()) Seen().push_back(frame);
  }
};

void PushButton(SDL_Window* w, Uint32 type, int x, int y) {
  SDL_Event ev{};
  ev.type = type;
  ev.button.windowID = SDL_GetWindowID(w);
  ev.button.which = 0;
  ev.button.button = SDL_BUTTON_LEFT;
  ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  ev.button.clicks = 1;
  ev.button.x = x;
  ev.button.y = y;
  SDL_PushEvent(&ev);
}

TEST(RunnerWindowInput, ClicksWithinOneFrameEachPressAndReleaseInAFrameOfTheirOwn) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  const std::string dir = testkit::MakeTempDir("vurble-window-input");
  Edges::Seen().clear();
  {
    Runner r({"--data-dir", dir, "--screen", "720x1280"}, [](Engine& e) {
      e.RegisterScene(0, "Test", [](Engine& e) {
        e.CreateObject("Cam")->AddComponent<Camera>();
        e.CreateObject("Edges")->AddComponent<Edges>();
      });
    });
    ASSERT_EQ(r.Init(), 0) << r.error();
    r.StepFrame();
    SDL_Window* w = SDL_GetWindowFromID(1);
    for (Uint32 id = 1; !w && id < 16; ++id) w = SDL_GetWindowFromID(id);
    ASSERT_NE(w, nullptr);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    // Two quick clicks, one on each half, and a third on the left, all before one frame.
    PushButton(w, SDL_MOUSEBUTTONDOWN, ww / 4, wh / 2);
    PushButton(w, SDL_MOUSEBUTTONUP, ww / 4, wh / 2);
    PushButton(w, SDL_MOUSEBUTTONDOWN, ww * 3 / 4, wh / 2);
    PushButton(w, SDL_MOUSEBUTTONUP, ww * 3 / 4, wh / 2);
    PushButton(w, SDL_MOUSEBUTTONDOWN, ww / 4, wh / 2);
    PushButton(w, SDL_MOUSEBUTTONUP, ww / 4, wh / 2);
    for (int i = 0; i < 8; ++i) r.StepFrame();
  }
  std::filesystem::remove_all(dir);
  EXPECT_EQ(Edges::Seen(),
            (std::vector<std::string>{"down L", "up L", "down R", "up R", "down L", "up L"}));
}

}  // namespace
}  // namespace vurble
