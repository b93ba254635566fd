// Sprites and texts: materials with a swappable main texture, cached rasters and text images,
// font chains falling back by coverage, missing pictures, identical and double-size screenshots.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Camera.h"
#include "platform/core/Paths.h"
#include "platform/render/Canvas.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "render_util.h"

namespace vurble {
namespace {
using rendertest::AddCamera;
using rendertest::PixelAt;
using rendertest::SolidSvg;
using testkit::HeadlessGame;

TEST(RenderSprite, MaterialColourAndMainTextureChangeEveryUser) {
  std::string dir = testkit::MakeTempDir("vurble-mat");
  std::string red = SolidSvg(dir, "red", "#FF0000"), blue = SolidSvg(dir, "blue", "#0000FF");
  auto mat = std::make_shared<Material>("Odelo");
  HeadlessGame g({}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      AddCamera(e);
      for (float x : {-1.f, 1.f}) {
        GameObject* go = e.CreateObject("Deo");
        go->localPosition = {x, 0};
        go->AddComponent<SpriteRenderer>(red)->material = mat;
      }
    });
  });
  g.Start();
  g.RunFrames(1);
  Engine& e = g.engine();
  EXPECT_EQ(PixelAt(e, 360 - 128, 640), 0xFF0000u);
  mat->SetMainTexture(blue);  // like "Odela/Textura0": every sprite of the material shows it
  g.RunFrames(1);
  EXPECT_EQ(PixelAt(e, 360 - 128, 640), 0x0000FFu);
  EXPECT_EQ(PixelAt(e, 360 + 128, 640), 0x0000FFu);
  mat->color = {1, 1, 1, 0};  // the material's alpha hides them
  g.RunFrames(1);
  EXPECT_EQ(PixelAt(e, 360 + 128, 640), 0x000000u);
  // Resource paths without an extension name SVGs under assets/.
  EXPECT_EQ(PicturePath("Odela/Textura0"), Paths::Asset("Odela/Textura0.svg"));
}

TEST(RenderSprite, PicturesAreRasterisedOnceAndAMissingOneIsLoggedOnce) {
  std::string dir = testkit::MakeTempDir("vurble-raster");
  std::string red = SolidSvg(dir, "red", "#FF0000");
  HeadlessGame g({"--draw-every-frame"}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      AddCamera(e);
      for (int i = 0; i < 5; ++i) e.CreateObject("S")->AddComponent<SpriteRenderer>(red);
      e.CreateObject("Nema")->AddComponent<SpriteRenderer>(dir + "/missing.svg")->size = {1, 1};
    });
  });
  g.Start();
  g.RunFrames(10);
  Canvas* c = g.engine().GetSystem<RenderSystem>()->canvas();
  EXPECT_EQ(c->rasterisations(), 1);
  // A press-like squash and back, drawn as a window draws (rasters reused from frame to
  // frame): a few rasters of headroom, not one per frame.
  c->reuse = true;
  GameObject* s = g.Find("S");
  for (int i = 0; i <= 20; ++i) {
    s->localScale = {1 - 0.015f * (i <= 10 ? i : 20 - i), 1, 1};
    g.RunFrames(1);
  }
  EXPECT_LE(c->rasterisations(), 3);
  EXPECT_EQ(g.LogCount("picture " + dir + "/missing.svg could not be read"), 1);
}

// A picture turned and resized every frame (a head that nods as the pet breathes) is resampled
// whatever it is drawn from: the window keeps drawing it from the raster it has instead of
// making one for every size it passes through; once it stays straight at one size it gets its
// exact raster and is copied from it.
TEST(RenderSprite, ATurnedPictureThatKeepsChangingSizeKeepsItsRaster) {
  std::string dir = testkit::MakeTempDir("vurble-breathe");
  const std::string red = dir + "/face.svg";  // not one colour (that would be drawn as a fill)
  std::ofstream(red) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" "
                        "height=\"100\"><rect width=\"100\" height=\"100\" fill=\"#F00\"/>"
                        "<circle cx=\"50\" cy=\"50\" r=\"20\" fill=\"#00F\"/></svg>";
  HeadlessGame g({"--draw-every-frame"}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      AddCamera(e);
      e.CreateObject("Glava")->AddComponent<SpriteRenderer>(red);
    });
  });
  g.Start();
  g.RunFrames(1);
  Canvas* c = g.engine().GetSystem<RenderSystem>()->canvas();
  c->reuse = true;
  GameObject* s = g.Find("Glava");
  auto sizes = [&] {
    int n = 0;
    for (auto& [key, bytes] : c->cachedEntries()) n += key.rfind(red, 0) == 0;
    return n;
  };
  for (int i = 0; i < 200; ++i) {
    const float t = static_cast<float>(i) / 60;
    s->localScale = {1 - 0.01f * std::sin(t * 4), 1 + 0.025f * std::sin(t * 4), 1};
    s->SetRotationZ(3 * std::sin(t * 2));
    g.RunFrames(1);
  }
  c->FinishPrefetch();
  EXPECT_LE(sizes(), 2) << "a raster for every size the picture passed through";
  // Settled straight at one size: its exact raster, copied.
  s->localScale = {0.9f, 0.9f, 1};  // 128 pixels a unit: 115 x 115
  s->SetRotationZ(0);
  g.RunFrames(130);
  c->FinishPrefetch();
  g.RunFrames(2);
  bool exact = false;
  for (auto& [key, bytes] : c->cachedEntries()) exact = exact || key == red + "|115x115";
  EXPECT_TRUE(exact);
}

// A cut SVG file is named once, and whatever the rasteriser makes of it is drawn.
TEST(RenderSprite, ACutPictureIsNamed) {
  std::string dir = testkit::MakeTempDir("vurble-raster");
  const std::string cut = dir + "/cut.svg";
  std::ofstream(cut) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                        "<rect width=\"10\" height=\"10\" fill=\"#F00\"/><circ";
  HeadlessGame g({"--draw-every-frame"}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      AddCamera(e);
      e.CreateObject("S")->AddComponent<SpriteRenderer>(cut)->size = {1, 1};
    });
  });
  g.Start();
  g.RunFrames(3);
  EXPECT_EQ(g.LogCount("picture " + cut + " is not a well-formed SVG"), 1);
}

TEST(RenderSprite, HeadlessFramesNotReadAreNotComposedYetSortedCheckedAndComposedWhenRead) {
  std::string dir = testkit::MakeTempDir("vurble-lazy");
  std::string red = SolidSvg(dir, "red", "#FF0000");
  HeadlessGame g({}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      AddCamera(e);
      e.CreateObject("Crveni")->AddComponent<SpriteRenderer>(red);
      e.CreateObject("Nema")->AddComponent<SpriteRenderer>(dir + "/missing.svg")->size = {1, 1};
    });
  });
  g.Start();
  g.RunFrames(10);
  auto* rs = g.engine().GetSystem<RenderSystem>();
  EXPECT_EQ(rs->framesComposed(), 0);
  EXPECT_EQ(rs->canvas()->rasterisations(), 0);
  EXPECT_EQ(rs->drawnCount(), 2);  // sorted and culled all the same
  EXPECT_EQ(g.LogCount("picture " + dir + "/missing.svg could not be read"), 1);
  // Reading the frame composes the current state once.
  EXPECT_EQ(PixelAt(g.engine(), 360, 640), 0xFF0000u);
  EXPECT_EQ(PixelAt(g.engine(), 10, 10), 0x000000u);
  EXPECT_EQ(rs->framesComposed(), 1);
  g.Find("Crveni")->SetActive(false);
  g.RunFrames(1);
  EXPECT_EQ(PixelAt(g.engine(), 360, 640), 0x000000u);
  EXPECT_EQ(rs->framesComposed(), 2);
}

TEST(RenderText, UnchangedTextCostsNoNewImageAndColourIsFree) {
  TextRenderer* t = nullptr;
  HeadlessGame g({"--draw-every-frame"}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      AddCamera(e, "Cam", 0xFFFFFF);
      t = e.CreateObject("Tekst")->AddComponent<TextRenderer>("Zdravo\nsvete");
      t->size = 0.6f;
      t->color = Color::Hex(0x000000);
    });
  });
  g.Start();
  g.RunFrames(3);
  Canvas* c = g.engine().GetSystem<RenderSystem>()->canvas();
  int made = c->textImagesMade();
  EXPECT_EQ(made, 1);
  t->color = Color::Hex(0xFF0000);
  g.RunFrames(3);
  EXPECT_EQ(c->textImagesMade(), made);
  t->text = "Zdravo";
  g.RunFrames(1);
  EXPECT_EQ(c->textImagesMade(), made + 1);
  // Two lines are twice as tall as one; the box follows the text.
  t->text = "Zdravo\nsvete";
  Vec2 two = t->WorldSize();
  t->text = "Zdravo";
  Vec2 one = t->WorldSize();
  EXPECT_NEAR(two.y, 2 * 0.6f, 0.15f);
  EXPECT_NEAR(one.y, 0.6f, 0.1f);
}

// A text whose size keeps changing (a countdown that grows and shrinks) in a window's canvas
// is drawn from a few images at size steps, scaled, and the texts' images stay within their
// bound; once its size holds it is drawn from an image of its own size.
TEST(RenderText, AnAnimatedSizeMakesAFewImagesAndTextsStayWithinTheirBound) {
  TextRenderer* t = nullptr;
  HeadlessGame g({"--draw-every-frame"}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      AddCamera(e, "Cam", 0xFFFFFF);
      t = e.CreateObject("Odbrojavanje")->AddComponent<TextRenderer>("3");
      t->outlineWidth = 8;
    });
  });
  g.Start();
  Canvas* c = g.engine().GetSystem<RenderSystem>()->canvas();
  c->reuse = true;  // as the window's
  g.RunFrames(2);
  const int before = c->textImagesMade();
  for (int i = 0; i < 240; ++i) {
    t->size = 0.5f + 1.5f * static_cast<float>(i % 60) / 60.f;  // 64 to 256 pixels a line
    g.RunFrames(1);
  }
  EXPECT_LE(c->textImagesMade() - before, 14) << "an image a size";
  const int animated = c->textImagesMade();
  g.RunFrames(3);
  EXPECT_EQ(c->textImagesMade(), animated + 1);
  // Many texts of their own (about 1.5 MB each): the images kept stay within the bound.
  t->outlineWidth = 0;
  t->size = 1.5f;
  for (int i = 0; i < 150; ++i) {
    t->text = "Rezultat " + std::to_string(i * 7919);
    g.RunFrames(1);
  }
  EXPECT_LE(c->textBytes(), size_t{12} << 20);
  EXPECT_GT(c->textImagesMade(), animated + 140);
}

// A 10 MB text (a damaged resource) is drawn cut, with a log line, and nothing overflows.
TEST(RenderText, AHugeTextIsDrawnCut) {
  HeadlessGame g({}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      AddCamera(e, "Cam", 0xFFFFFF);
      auto* t = e.CreateObject("Tekst")->AddComponent<TextRenderer>(std::string(10'000'000, 'W'));
      t->size = 0.3f;
      t->color = Color::Hex(0x000000);
    });
  });
  g.Start();
  g.RunFrames(2);
  const std::string path = testkit::MakeTempDir() + "/huge.png";
  ASSERT_TRUE(g.engine().Screenshot(path, 1));
  EXPECT_TRUE(g.LogContains("text of 10000000 bytes drawn as its first 4096"));
}

TEST(RenderText, FontChainsFallBackByCoverage) {
  // Noto Sans Thai has no Latin digits: in a chain with Noto Sans behind it they come from Noto
  // Sans (another width than the missing-glyph boxes of the Thai font alone), while Thai letters
  // come from the Thai font either way.
  TextRenderer* t = nullptr;
  HeadlessGame g({}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      AddCamera(e);
      t = e.CreateObject("T")->AddComponent<TextRenderer>("");
    });
  });
  g.Start();
  auto width = [&](const char* font, const char* text) {
    t->font = Font::Get(font);
    t->text = text;
    return t->WorldSize().x;
  };
  Font::Define("SamoTajlandski", {"NotoSansThai-Regular.ttf"});
  Font::Define("TajlandskiPaLatinica", {"NotoSansThai-Regular.ttf", "NotoSans-Regular.ttf"});
  EXPECT_FLOAT_EQ(width("TajlandskiPaLatinica", "ภาษาไทย"), width("SamoTajlandski", "ภาษาไทย"));
  EXPECT_GT(std::fabs(width("TajlandskiPaLatinica", "12345") - width("SamoTajlandski", "12345")),
            0.01f);
  // Thai in the Latin chain is found further down the chain.
  EXPECT_GT(width("NotoSans", "ภาษาไทย"), 0.5f);
  // Presentation forms of the Arabic fix are found in DejaVu Sans from every chain.
  EXPECT_GT(width("NotoSans", "\uFE94\uFEF4\uFE91\uFEAE\uFECC\uFEDF\uFE8D"), 0.5f);
  Font::Get("NoSuchFont");
  EXPECT_TRUE(g.LogContains("font \"NoSuchFont\" is not defined; NotoSans used"));
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(RenderScreenshot, IdenticalFromRunToRunAndDoubleSize) {
  std::string shots[2];
  for (int run = 0; run < 2; ++run) {
    HeadlessGame g({}, [](Engine& e) {
      e.RegisterScene(0, "T", [](Engine& e) {
        AddCamera(e, "Cam", 0x4DA3FF);
        GameObject* go = e.CreateObject("Zvezda");
        go->localEuler.z = 20;
        go->AddComponent<SpriteRenderer>("demo/star.svg")->color = {1, 1, 1, 0.8f};
        e.CreateObject("Tekst")->AddComponent<TextRenderer>("Vurble ภาษาไทย");
      });
    });
    g.Start();
    g.RunFrames(5);
    std::string path = g.dataDir() + "/shot.png";
    ASSERT_TRUE(g.engine().Screenshot(path, 1));
    shots[run] = Bytes(path);
    if (run == 1) {
      std::string big = g.dataDir() + "/big.png";
      ASSERT_TRUE(g.engine().Screenshot(big, 2));
      SDL_Surface* s = IMG_Load(big.c_str());
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->w, 1440);
      EXPECT_EQ(s->h, 2560);
      SDL_FreeSurface(s);
    }
  }
  EXPECT_GT(shots[0].size(), 1000u);
  EXPECT_TRUE(shots[0] == shots[1]);
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// Pictures that cannot be decoded, asked of the worker threads: none is drawn, and nothing of
// them is left behind when the workers go (the sanitizer build's leak check sees it): neither
// what the rasteriser keeps of a file it gives up on, nor SDL's error text for the thread.
TEST(RenderSprite, UndecodablePicturesOnTheWorkersLeaveNothingBehind) {
  const std::string dir = testkit::MakeTempDir();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(target, nullptr);
  {
    Canvas c(target, 1);
    for (int i = 0; i < 8; ++i) {
      const std::string file = dir + "/bad" + std::to_string(i) + ".svg";
      std::ofstream(file) << "not a picture at all, number " << i;
      c.Prefetch(file, 32 + i, 32 + i);
    }
    c.FinishPrefetch();
  }
  SDL_FreeSurface(target);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// A text whose size changes every frame, drawn every frame, opens a font size each frame: only
// the sizes used lately stay open, so the files the run holds open do not pile up.
TEST(RenderText, ATextOfEverChangingSizeKeepsFewFontFilesOpen) {
  testkit::HeadlessGame g({"--draw-every-frame"}, [](Engine& e) {
    e.RegisterScene(0, "Natpis", [](Engine& e) {
      GameObject* cam = e.CreateObject("Main Camera");
      cam->tag = "MainCamera";
      cam->AddComponent<Camera>();
      e.CreateObject("Natpis")->AddComponent<TextRenderer>("Grows and shrinks");
    });
  });
  g.Start();
  g.RunFrames(3);
  auto open = [] {
    int n = 0;
    for ([[maybe_unused]] auto& f : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
    return n;
  };
  const int before = open();
  GameObject* t = g.Find("Natpis");
  for (int i = 0; i < 300; ++i) {
    const float s = 0.4f + 0.01f * static_cast<float>(i);
    t->localScale = {s, s, 1};
    g.RunFrames(1);
  }
  EXPECT_LE(open() - before, 60) << "font files held open after 300 sizes";
}

}  // namespace
}  // namespace vurble
