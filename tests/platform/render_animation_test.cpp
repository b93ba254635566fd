// Clip players: sampling at normalised times, forwards and backwards, wrap modes, events by
// name, sprite swaps, active and colour keys, clip files with errors, the button press.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/Animation.h"
#include "platform/render/ButtonAnimation.h"
#include "platform/render/Sprite.h"
#include "render_util.h"

namespace vurble {
namespace {
using testkit::HeadlessGame;

// The clips below are parsed from text and played on a small parent and child, whose transforms,
// sprites and colours are then compared with values worked out by hand. MakeRig builds the pair
// inside the scene function and Game hands the pointers back through the caller's Rig, which is
// filled by the time the tests go on after Start. A Marker on the animated object collects the
// clip events, so their order can be checked. The last two tests use neither: one feeds the parser
// broken text, the other uses the button's own clips.
const char* kClips = R"(
# test clips
clip slide 2 once
  position.x 0=0 2=4
  Child scale smooth 0=1 1=2 2=1
  Child alpha 0=1 2=0
  Child sprite 0=a.svg 1=b.svg
  Child active 0=1 1.5=0
  color 0=#000000 2=#FF0000
  event 0.5 Mark half
  event 1.5 Mark late
end
clip spin 1 loop
  rotation 0=0 1=360
  event 0.25 Mark quarter
end
)";

class Marker : public Behaviour {
 public:
  VURBLE_COMPONENT(Marker)
  std::vector<std::string> marks;
  Marker() {
    // The handler holds a pointer to this component; the string it gets is the word after the
    // event's name in the clip, such as half.
    On("Mark", [this](const std::string& s) { marks.push_back(s); });
  }
};

struct Rig {
  GameObject* go;
  GameObject* child;
  Animation* anim;
  Marker* marker;
};

Rig MakeRig(Engine& e) {
  Rig r;
  r.go = e.CreateObject("Rig");
  // The color track of slide names no child, so it needs a renderer on the animated object itself.
  r.go->AddComponent<SpriteRenderer>("x.svg");
  // The name must match the one the tracks in kClips begin with.
  r.child = e.CreateObject("Child", r.go);
  r.child->AddComponent<SpriteRenderer>("a.svg");
  r.anim = r.go->AddComponent<Animation>();
  for (auto& c : ParseClips(kClips, "test")) r.anim->AddClip(c);
  r.marker = r.go->AddComponent<Marker>();
  return r;
}

HeadlessGame Game(Rig* rig) {
  // Only the pointer is captured, so the caller's Rig must outlive the game; the tests declare it
  // first.
  return HeadlessGame(
      {}, [rig](Engine& e) { e.RegisterScene(0, "T", [rig](Engine& e) { *rig = MakeRig(e); }); });
}

TEST(RenderAnimation, SamplesAtNormalisedTimes) {
  Rig r{};
  auto g = Game(&r);
  g.Start();
  struct Case {
    float normalized;
    float x, childScale, alpha, red;
    const char* sprite;
    bool childActive;
  };
  const Case cases[] = {
      {0, 0, 1, 1, 0, "a.svg", true},
      {0.25f, 1, 1.5f, 0.75f, 0.25f, "a.svg", true},  // smooth: halfway between keys is halfway
      {0.5f, 2, 2, 0.5f, 0.5f, "b.svg", true},
      {0.8f, 3.2f, 1.352f, 0.2f, 0.8f, "b.svg", false},  // smoothstep(0.6) = 0.648
      {1, 4, 1, 0, 1, "b.svg", false},
  };
  for (const auto& c : cases) {
    // The sample at 0.8 switches the child off, so it is switched on again for each row to show
    // the effect of that row's own sample.
    r.child->SetActive(true);
    // Speed 0 holds the clip at the given time, and Sample then applies the pose without a frame
    // being run. For 0.25 the clip time is 0.5 s, so x = 4 * 0.5 / 2 = 1.
    ASSERT_TRUE(r.anim->Play("slide", 0, c.normalized));
    r.anim->Sample();
    EXPECT_NEAR(r.go->localPosition.x, c.x, 1e-4) << c.normalized;
    EXPECT_NEAR(r.child->localScale.x, c.childScale, 2e-3) << c.normalized;
    EXPECT_FLOAT_EQ(r.child->localScale.x, r.child->localScale.y);
    EXPECT_NEAR(r.child->GetComponent<SpriteRenderer>()->color.a, c.alpha, 1e-4) << c.normalized;
    EXPECT_NEAR(r.go->GetComponent<SpriteRenderer>()->color.r, c.red, 1e-4) << c.normalized;
    EXPECT_EQ(r.child->GetComponent<SpriteRenderer>()->sprite, c.sprite) << c.normalized;
    EXPECT_EQ(r.child->activeSelf(), c.childActive) << c.normalized;
  }
}

TEST(RenderAnimation, PlaysOnGameTimeForwardsAndBackwardsFiringEventsInOrder) {
  Rig r{};
  auto g = Game(&r);
  g.Start();
  r.anim->Play("slide", 2);  // 1 s of game time
  g.RunSeconds(0.5);
  // At double speed x moves 4 units per second, so the margin of 0.15 allows for a little under
  // 0.04 s of frame rounding.
  EXPECT_NEAR(r.go->localPosition.x, 2, 0.15);
  g.RunSeconds(0.6);
  EXPECT_FALSE(r.anim->isPlaying());
  EXPECT_FLOAT_EQ(r.go->localPosition.x, 4);  // a clip played once holds its last pose
  EXPECT_EQ(r.marker->marks, (std::vector<std::string>{"half", "late"}));

  r.marker->marks.clear();
  r.anim->Play("slide", -1, 1);  // backwards from the end
  g.RunSeconds(1.0);
  EXPECT_NEAR(r.go->localPosition.x, 2, 0.1);
  // Running down from 2 s, the clip has reached about 1 s and passed only the event at 1.5 s; the
  // one at 0.5 s follows in the next run.
  EXPECT_EQ(r.marker->marks, std::vector<std::string>{"late"});
  g.RunSeconds(1.1);
  EXPECT_FLOAT_EQ(r.go->localPosition.x, 0);
  EXPECT_EQ(r.marker->marks, (std::vector<std::string>{"late", "half"}));

  // A paused game (time scale 0) holds the clip.
  r.anim->Play("slide", 1, 0.25f);
  g.engine().timeScale = 0;
  g.RunSeconds(0.5);
  EXPECT_NEAR(r.go->localPosition.x, 1, 1e-4);
}

TEST(RenderAnimation, LoopWrapsAndPlayOfAPlayingClipGoesOn) {
  Rig r{};
  auto g = Game(&r);
  g.Start();
  r.anim->Play("spin");
  g.RunSeconds(2.5);
  EXPECT_TRUE(r.anim->IsPlaying("spin"));
  float rot = r.go->localEuler.z;
  // Two and a half turns end at half a turn. The remainder is taken so that the check holds
  // whether the angle is kept at 180 or has grown to 900.
  EXPECT_NEAR(std::fmod(rot, 360.f), 180, 10);
  EXPECT_EQ(r.marker->marks.size(), 3u);  // 0.25, 1.25, 2.25
  r.anim->Play("spin");                   // already playing: no restart
  g.RunFrames(1);
  // A restart would bring the angle back near 0, well below the half turn held in rot.
  EXPECT_GT(r.go->localEuler.z, rot);
  r.anim->Stop();
  EXPECT_FALSE(r.anim->isPlaying());
  EXPECT_FALSE(r.anim->Play("missing"));
  EXPECT_TRUE(g.LogContains("animation on Rig: no clip named \"missing\""));
}

TEST(RenderAnimation, BadClipLinesAreLoggedAndTheRestLoads) {
  std::vector<std::string> lines;
  int sink =
      Log::AddSink([&](LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
  auto clips = ParseClips(
      "clip a 1\n  position.x 0=0 1=oops\n  wobble 0=1\n  position.y 0=0 1=2\nend\n"
      "clip b\n  scale 0=1 0.5=2\n",
      "bad.anim");
  // Removed before the first ASSERT, which could leave the test early while the sink still refers
  // to the local list.
  Log::RemoveSink(sink);
  ASSERT_EQ(clips.size(), 2u);
  // One bad key drops its whole track, so the good key of position.x is lost with it.
  EXPECT_EQ(clips[0]->curves.size(), 1u);   // only position.y survived
  EXPECT_FLOAT_EQ(clips[1]->length, 0.5f);  // length from the last key
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "animation file bad.anim line 2: value 'oops' is not a number");
  EXPECT_EQ(lines[1], "animation file bad.anim line 3: unknown property 'wobble'");
  EXPECT_EQ(lines[2], "animation file bad.anim line 7: file ends inside a block (missing 'end')");
}

TEST(RenderAnimation, ButtonPressPlaysTheClickAtDoubleSpeedOnlyForButtons) {
  GameObject* btn = nullptr;
  GameObject* other = nullptr;
  HeadlessGame g({}, [&](Engine& e) {
    e.RegisterScene(0, "T", [&](Engine& e) {
      btn = e.CreateObject("IgrajDugme");
      AddButtonAnimation(btn);
      other = e.CreateObject("Panel");
      AddButtonAnimation(other);
    });
  });
  g.Start();
  auto* a = btn->GetComponent<Animation>();
  ASSERT_TRUE(a->HasClip("dugmeAnimacijaKlik"));
  ASSERT_TRUE(a->HasClip("dugmeIdle"));
  AnimateButton(btn, 2);  // a release plays nothing
  EXPECT_FALSE(a->isPlaying());
  // Both objects were set up the same way and differ here only in their names.
  AnimateButton(other, 1);  // not a button
  EXPECT_FALSE(other->GetComponent<Animation>()->isPlaying());
  AnimateButton(btn, 1);
  EXPECT_TRUE(a->IsPlaying("dugmeAnimacijaKlik"));
  EXPECT_FLOAT_EQ(a->State("dugmeAnimacijaKlik")->speed, 2);
  g.RunSeconds(0.06);
  // At speed 2 this is 0.12 s into the clip, still before its end.
  EXPECT_LT(btn->localScale.x, 0.95f);  // squashed
  g.RunSeconds(0.2);                    // the 0.3 s clip takes 0.15 s at speed 2
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FLOAT_EQ(btn->localScale.x, 1);
}

}  // namespace
}  // namespace vurble
