// Drawing order: cameras by depth with their viewports and background colours, sorting layers
// back to front, order inside a layer, creation order last; layers changed at run time.
#include <gtest/gtest.h>

#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "render_util.h"

namespace vurble {
namespace {
using rendertest::AddCamera;
using rendertest::PixelAt;
using rendertest::SolidSvg;
using testkit::HeadlessGame;

struct Layered {
  const char* name;
  const char* layer;
  int order;
};

std::vector<std::string> DrawnNames(Engine& e) {
  std::vector<std::string> out;
  for (auto* r : e.GetSystem<RenderSystem>()->lastDrawn()) out.push_back(r->gameObject()->name);
  return out;
}

TEST(RenderSorting, LayersBackToFrontThenOrderThenCreation) {
  std::string dir = testkit::MakeTempDir("vurble-sort");
  std::string red = SolidSvg(dir, "red", "#FF0000");
  const Layered items[] = {
      {"front", "ispred", -5},     {"menuText", "TextMeni", 0}, {"b2", "Default", 2},
      {"b1", "Default", 1},        {"b1later", "Default", 1},   {"back", "Zadnji", 9},
      {"behind", "IzaSvega", 100},
  };
  HeadlessGame g({}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      AddCamera(e);
      for (auto& it : items) {
        auto* s = e.CreateObject(it.name)->AddComponent<SpriteRenderer>(red);
        s->sortingLayer = it.layer;
        s->sortingOrder = it.order;
      }
    });
  });
  g.Start();
  g.RunFrames(2);
  EXPECT_EQ(DrawnNames(g.engine()), (std::vector<std::string>{"behind", "back", "b1", "b1later",
                                                              "b2", "menuText", "front"}));
  // A layer can change at run time (order 100 keeps it last in its new layer); an unknown
  // layer goes in front of all.
  g.Find("behind")->GetComponent<SpriteRenderer>()->sortingLayer = "TextMeni";
  g.Find("b2")->GetComponent<SpriteRenderer>()->sortingLayer = "NoviSloj";
  g.RunFrames(1);
  EXPECT_EQ(DrawnNames(g.engine()), (std::vector<std::string>{"back", "b1", "b1later", "menuText",
                                                              "behind", "front", "b2"}));
  EXPECT_TRUE(g.LogContains("sorting layer \"NoviSloj\" added in front of all layers"));
}

TEST(RenderSorting, FrontSpriteCoversBackOneAndCamerasKeepTheirViewports) {
  std::string dir = testkit::MakeTempDir("vurble-sort");
  HeadlessGame g({}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      // Left half: world camera; right half: a second camera drawn later, own background.
      Camera* left = AddCamera(e, "Left", 0x102030);
      left->rect = {0, 0, 0.5f, 1};
      Camera* right = AddCamera(e, "Right", 0x00FF00);
      right->rect = {0.5f, 0, 0.5f, 1};
      right->depth = 1;
      right->gameObject()->localPosition = {100, 0, 0};  // looks at nothing
      auto* blue =
          e.CreateObject("Blue")->AddComponent<SpriteRenderer>(SolidSvg(dir, "b", "#0000FF"));
      blue->sortingOrder = 2;
      blue->size = {1, 1};
      auto* red =
          e.CreateObject("Red")->AddComponent<SpriteRenderer>(SolidSvg(dir, "r", "#FF0000"));
      red->sortingOrder = 1;
      red->size = {2, 2};
    });
  });
  g.Start();
  g.RunFrames(1);
  Engine& e = g.engine();
  // The left camera is 360 px wide, 10 units tall: 128 px a unit, centred at (180, 640).
  EXPECT_EQ(PixelAt(e, 180, 640), 0x0000FFu);       // blue in front
  EXPECT_EQ(PixelAt(e, 180 + 96, 640), 0xFF0000u);  // red around it
  EXPECT_EQ(PixelAt(e, 20, 100), 0x102030u);        // background
  EXPECT_EQ(PixelAt(e, 540, 640), 0x00FF00u);       // the right camera's own background
  // Swapping the orders puts red in front.
  g.Find("Red")->GetComponent<SpriteRenderer>()->sortingOrder = 3;
  g.RunFrames(1);
  EXPECT_EQ(PixelAt(e, 180, 640), 0xFF0000u);
}

TEST(RenderSorting, CameraLayerListAndTintAndAlpha) {
  std::string dir = testkit::MakeTempDir("vurble-sort");
  HeadlessGame g({}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      Camera* c = AddCamera(e, "Cam", 0x000000);
      c->layers = {"Default"};
      auto* w =
          e.CreateObject("White")->AddComponent<SpriteRenderer>(SolidSvg(dir, "w", "#FFFFFF"));
      w->color = Color::Hex(0xFF8000);
      w->gameObject()->localPosition = {-1, 0};
      auto* half =
          e.CreateObject("Half")->AddComponent<SpriteRenderer>(SolidSvg(dir, "w", "#FFFFFF"));
      half->color = {1, 1, 1, 0.5f};
      half->gameObject()->localPosition = {1, 0};
      auto* hidden =
          e.CreateObject("Hidden")->AddComponent<SpriteRenderer>(SolidSvg(dir, "w", "#FFFFFF"));
      hidden->sortingLayer = "ispred";
    });
  });
  g.Start();
  g.RunFrames(1);
  Engine& e = g.engine();
  EXPECT_EQ(PixelAt(e, 360 - 128, 640), 0xFF8000u);  // tinted
  unsigned h = PixelAt(e, 360 + 128, 640);
  EXPECT_NEAR(static_cast<int>(h & 0xFF), 128, 2);  // half alpha over black
  EXPECT_EQ(PixelAt(e, 360, 640), 0x000000u);       // "ispred" is not drawn by this camera
}

}  // namespace
}  // namespace vurble
