// Visibility notices: a renderer seen by no camera any more (moved away, disabled, its layer not
// drawn) tells its behaviours; seen again, it tells them too.
#include <gtest/gtest.h>

#include "platform/render/Sprite.h"
#include "render_util.h"

namespace vurble {
namespace {
using rendertest::AddCamera;
using rendertest::SolidSvg;
using testkit::HeadlessGame;

class Watcher : public Behaviour {
 public:
  VURBLE_COMPONENT(Watcher)
  std::vector<std::string> notices;
  void OnBecameVisible() override { notices.push_back("visible"); }
  void OnBecameInvisible() override { notices.push_back("invisible"); }
};

TEST(RenderVisibility, NoticesWhenLeavingAndEnteringEveryCamera) {
  std::string dir = testkit::MakeTempDir("vurble-vis");
  HeadlessGame g({}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      AddCamera(e);
      Camera* second = AddCamera(e, "Second");
      second->gameObject()->localPosition = {0, 20, 0};
      second->rect = {0, 0, 1, 0.2f};
      second->clearColor = false;
      GameObject* go = e.CreateObject("Plat");
      go->AddComponent<SpriteRenderer>(SolidSvg(dir, "w", "#FFFFFF"))->size = {1, 1};
      go->AddComponent<Watcher>();
    });
  });
  g.Start();
  g.RunFrames(1);
  GameObject* p = g.Find("Plat");
  auto* w = p->GetComponent<Watcher>();
  auto* r = p->GetComponent<SpriteRenderer>();
  EXPECT_EQ(w->notices, std::vector<std::string>{"visible"});
  EXPECT_TRUE(r->isVisible);

  p->localPosition = {0, 7, 0};  // out of the first camera (y up to 5), not in the second
  g.RunFrames(1);
  p->localPosition = {0, 20, 0};  // the second camera sees it: visible again
  g.RunFrames(1);
  p->localPosition = {0, 5.2f, 0};  // still partly in the first camera's view: no notice
  g.RunFrames(1);
  r->SetEnabled(false);  // a disabled renderer is seen by nobody
  g.RunFrames(1);
  r->SetEnabled(true);
  g.RunFrames(1);
  EXPECT_EQ(w->notices,
            (std::vector<std::string>{"visible", "invisible", "visible", "invisible", "visible"}));
  // One notice per change, none while nothing changes.
  g.RunFrames(5);
  EXPECT_EQ(w->notices.size(), 5u);
}

}  // namespace
}  // namespace vurble
