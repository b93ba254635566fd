// The room's small behaviours in a scene of their own: scratch marks, props that switch
// themselves off, visibility-reset scale, edge anchors, drawing order, follow cameras, the
// turning prop and the screenshot key.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"
#include "room/RoomBehaviours.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

using testkit::HeadlessGame;

// The MainCamera tag marks it as the view's main camera, and z -10 puts it in front of objects
// built at z 0. Scena adds it ahead of every test's own objects.
Camera* Kamera(Engine& e) {
  GameObject* c = e.CreateObject("Main Camera");
  c->tag = "MainCamera";
  c->localPosition = {0, 0, -10};
  return c->AddComponent<Camera>();
}

// The scene lambdas hold build by value, because scene 0 is built after this function has returned
// and is built again on each LoadScene(0). A reference to the parameter would dangle by then.
HeadlessGame Scena(std::function<void(Engine&)> build, std::vector<std::string> args = {}) {
  return HeadlessGame(args, [build](Engine& e) {
    e.RegisterScene(0, "Proba", [build](Engine& e) {
      Kamera(e);
      build(e);
    });
  });
}

// Counts each object's own switch, not whether its parent is shown. A count of 0 under a hidden
// parent therefore proves that the marks themselves were switched off.
int Vidljivih(const std::vector<Ref<GameObject>>& v) {
  int n = 0;
  for (auto& g : v) n += g->activeSelf() ? 1 : 0;
  return n;
}

TEST(RoomBehaviours, ScratchMarksAppearOneByOneAndRestartWhenShownAgain) {
  auto g = Scena([](Engine& e) {
    GameObject* h = e.CreateObject("Grebanje");
    auto* gr = h->AddComponent<grebanje>();
    for (int i = 0; i < 4; ++i) {
      GameObject* m = e.CreateObject("Greb" + std::to_string(i), h);
      // The marks start switched off, so the count begins at 0 and each rise comes from the
      // component.
      m->SetActive(false);
      gr->Grebovi.push_back(m);
    }
  });
  g.Start();
  auto& marks = g.engine().Find("Grebanje")->GetComponent<grebanje>()->Grebovi;
  // Each pair is a further wait and the count after it. The sums are 0.75, 0.85, 1.05, 1.25 and
  // 1.45 s, so the first mark falls between 0.75 and 0.85 s and one more joins in each 0.2 s after
  // that.
  const std::pair<double, int> expect[] = {{0.75, 0}, {0.1, 1}, {0.2, 2}, {0.2, 3}, {0.2, 4}};
  for (auto [dt, n] : expect) {
    g.RunSeconds(dt);
    EXPECT_EQ(Vidljivih(marks), n) << "at " << g.engine().time;
  }
  GameObject* h = g.engine().Find("Grebanje");
  h->SetActive(false);
  EXPECT_EQ(Vidljivih(marks), 0);
  h->SetActive(true);
  // The first delay runs anew from this showing: no mark at 0.5 s, one at 0.9 s.
  g.RunSeconds(0.5);
  EXPECT_EQ(Vidljivih(marks), 0);
  g.RunSeconds(0.4);
  EXPECT_EQ(Vidljivih(marks), 1);
}

TEST(RoomBehaviours, PropsSwitchThemselvesOffAfterTheirTimeSinceTheLatestShowing) {
  auto g = Scena([](Engine& e) {
    // The default time is kept here; the checks place it between 0.5 and 0.6 s.
    e.CreateObject("Kratko")->AddComponent<UgasiSe>();
    e.CreateObject("Dugo")->AddComponent<DeaktivirajSe>()->VremeTrajanja = 2;
  });
  g.Start();
  GameObject* kratko = g.engine().Find("Kratko");
  GameObject* dugo = g.engine().Find("Dugo");
  g.RunSeconds(0.5);
  EXPECT_TRUE(kratko->activeSelf());
  g.RunSeconds(0.1);
  EXPECT_FALSE(kratko->activeSelf());
  g.RunSeconds(0.9);  // 1.5 s: hide and show again, the 2 s count from now
  dugo->SetActive(false);
  dugo->SetActive(true);
  // This is 2.5 s after the first showing but only 1.0 s after the second, so a countdown left
  // over from the first would already have hidden the prop. The next two waits reach 1.9 and 2.1
  // s, either side of the limit.
  g.RunSeconds(1.0);
  EXPECT_TRUE(dugo->activeSelf());
  g.RunSeconds(0.9);
  EXPECT_TRUE(dugo->activeSelf());
  g.RunSeconds(0.2);
  EXPECT_FALSE(dugo->activeSelf());
}

TEST(RoomBehaviours, ScaleReturnsFourSecondsAfterLeavingEveryCamera) {
  auto g = Scena([](Engine& e) {
    GameObject* p = e.CreateObject("Dete");
    p->AddComponent<SpriteRenderer>("room/coconut");
    p->AddComponent<DeteSat>();
  });
  g.Start();
  // The sprite spends a few frames in view first, so that the move below makes it leave the
  // camera.
  g.RunFrames(3);
  GameObject* p = g.engine().Find("Dete");
  p->localScale = {3, 3, 1};
  p->localPosition = {40, 0, 0};  // out of view
  // 3.8 s and then 4.2 s in all bracket the four seconds.
  g.RunSeconds(3.8);
  EXPECT_FLOAT_EQ(p->localScale.x, 3);
  g.RunSeconds(0.4);
  EXPECT_FLOAT_EQ(p->localScale.x, 1);
  EXPECT_FLOAT_EQ(p->localScale.y, 1);
}

TEST(RoomBehaviours, EdgeAnchorsTouchTheScreenEdgesOnAnyWidth) {
  for (const char* screen : {"720x1280", "1080x1920", "600x1280"}) {
    auto g = Scena(
        [](Engine& e) {
          GameObject* l = e.CreateObject("L");
          // A height other than 0 lets the last checks show that anchoring changes x alone.
          l->localPosition = {0, 1, 0};
          l->AddComponent<ZalepiLevo>();
          e.CreateObject("D")->AddComponent<ZalepiDesno>();
          e.CreateObject("LN")->AddComponent<LevoNew>();
          e.CreateObject("DN")->AddComponent<DesnoNew>();
        },
        {"--screen", screen});
    g.Start();
    Engine& e = g.engine();
    // Half the view's width, from a half height of 5: 5 * 720 / 1280 = 2.8125, and 2.34375 for
    // 600x1280.
    const float half = 5.f * e.screenWidth / e.screenHeight;
    g.RunFrames(2);
    EXPECT_NEAR(e.Find("LN")->position().x, -half, 1e-3) << screen;
    EXPECT_NEAR(e.Find("DN")->position().x, half, 1e-3) << screen;
    EXPECT_NEAR(e.Find("L")->position().x, 0, 1e-3) << "waits 0.04 s";
    g.RunSeconds(0.1);
    EXPECT_NEAR(e.Find("L")->position().x, -half, 1e-3) << screen;
    EXPECT_NEAR(e.Find("L")->position().y, 1, 1e-6);
    EXPECT_NEAR(e.Find("D")->position().x, half, 1e-3) << screen;
  }
}

TEST(RoomBehaviours, BehindEverythingAndTurning) {
  auto g = Scena([](Engine& e) {
    GameObject* b = e.CreateObject("Pozadina");
    b->AddComponent<SpriteRenderer>("room/room_bg");
    b->AddComponent<IzaSvegaPoz>();
    e.CreateObject("Vrti")->AddComponent<RotirajSe>();
  });
  g.Start();
  g.RunFrames(10);
  EXPECT_EQ(g.engine().Find("Pozadina")->GetComponent<SpriteRenderer>()->sortingLayer, "IzaSvega");
  // The prop turns 0.5 per frame, so about 5 at frame 10. The 0.6 tolerance admits a difference of
  // one frame between the counter and the updates done.
  EXPECT_NEAR(g.engine().Find("Vrti")->localEuler.y, 0.5f * g.engine().frameCount, 0.6f);
}

TEST(RoomBehaviours, FollowCamerasEaseTowardsTheirTargets) {
  auto g = Scena([](Engine& e) {
    GameObject* t = e.CreateObject("Cilj");
    t->localPosition = {10, 3, 0};
    GameObject* k = e.CreateObject("Kamera1");
    k->AddComponent<kameraPomeraj>()->igrac = t;
    GameObject* s = e.CreateObject("Kamera2");
    s->localPosition = {0, 7, 0};
    s->AddComponent<SmoothFollowCTaraba>()->targetTransform = t;
  });
  g.Start();
  Engine& e = g.engine();
  g.RunFrames(1);
  const float x1 = e.Find("Kamera1")->position().x;
  g.RunSeconds(0.02);  // one more physics step closes a fifth of the gap
  // From x1 = 2.3, for example, one step gives 2.3 + 9.2 * 0.2 = 4.14 and two give about 5.61, so
  // the 0.35 tolerance tells one step from none or two.
  EXPECT_NEAR(e.Find("Kamera1")->position().x, x1 + (11.5f - x1) * 0.2f, 0.35f);
  g.RunSeconds(5);
  // The cameras settle at fixed offsets from the target's x of 10, at +1.5 and -2, and keep their
  // own heights of 0 and 7 although the target is at 3.
  EXPECT_NEAR(e.Find("Kamera1")->position().x, 11.5f, 1e-3);
  EXPECT_FLOAT_EQ(e.Find("Kamera1")->position().y, 0);
  EXPECT_NEAR(e.Find("Kamera2")->position().x, 8, 1e-2);
  EXPECT_FLOAT_EQ(e.Find("Kamera2")->position().y, 7);
}

TEST(RoomBehaviours, SmoothDampNeverOvershoots) {
  // v carries the speed from one call to the next, so it must outlive each pass of the loop.
  float v = 0, x = 0;
  for (int i = 0; i < 600; ++i) {
    x = SmoothDamp(x, 5, v, 0.3f, 1.f / 60);
    ASSERT_LE(x, 5.f);
  }
  EXPECT_NEAR(x, 5, 1e-3);
}

TEST(RoomBehaviours, KeySWritesADoubleSizeScreenshotAndSurvivesSceneLoads) {
  auto g = Scena(
      [](Engine& e) {
        // The object outlives scene loads and this builder runs again on LoadScene(0). Without the
        // check a second one would answer the same key.
        if (!e.FindIncludingInactive("Slikanje"))
          e.CreateObject("Slikanje")->AddComponent<Slikanje>();
      },
      {"--date", "2026-03-14"});
  g.Start();
  g.RunFrames(2);
  g.engine().LoadScene(0);
  g.RunFrames(2);
  // A link planted under the name the next picture gets points at a file of the player's.
  const std::string mine = g.dataDir() + "/../mine-" + std::to_string(getpid()) + ".txt";
  std::ofstream(mine) << "the player's notes";
  const std::string planted = Slikanje::PutanjaSlike();
  std::filesystem::create_symlink(mine, planted);
  g.Key("s");
  g.RunFrames(2);
  // The second press must get a name of its own; overwriting the first picture would leave one
  // file and fail the count.
  g.Key("s");
  g.RunFrames(2);
  int pngs = 0;
  // Links are left out, so a picture written through the planted one would be missing from the
  // count.
  for (auto& f : std::filesystem::directory_iterator(g.dataDir()))
    if (f.path().extension() == ".png" && !std::filesystem::is_symlink(f.path())) {
      ++pngs;
      EXPECT_TRUE(g.LogContains(f.path().string())) << f.path();
      EXPECT_NE(f.path().filename().string().find("Engleski"), std::string::npos);
      EXPECT_GT(std::filesystem::file_size(f.path()), 1000u);
    }
  EXPECT_EQ(pngs, 2) << "two pictures, neither through the link";
  std::ifstream in(mine);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's notes");
  // The notes lie beside the data directory, not in it, so the test removes them itself.
  std::filesystem::remove(mine);
}

}  // namespace
}  // namespace vurble
