// The tutorial scene through the headless runner: five gestures in order, each completed only by
// its own gesture; the skip button and the back key; the skip label's language.
#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "platform/render/Text.h"
#include "room/TutorijalScript.h"
#include "tests/room/room_util.h"

namespace vurble {
namespace {
using namespace roomtest;

TutorijalScript* Tut(testkit::HeadlessGame& g) {
  GameObject* t = g.engine().Find("TutorijalScript");
  return t ? t->GetComponent<TutorijalScript>() : nullptr;
}

void Potez(testkit::HeadlessGame& g, Tacka a, Tacka b) {
  g.Down(a.x, a.y);
  g.RunFrames(3);
  g.Move(b.x, b.y);
  g.RunFrames(3);
  g.Up(b.x, b.y);
  g.RunFrames(3);
}

const Tacka kGore[2] = {{110, 1000}, {110, 500}}, kDole[2] = {{110, 500}, {110, 1000}};
const Tacka kLevoS[2] = {{650, 300}, {200, 300}}, kDesnoS[2] = {{200, 300}, {650, 300}};

TEST(Tutorial, FiveGesturesInOrderThenTheRoom) {
  auto g = Igra({"--no-mic"});
  UdjiU(g, 1);
  ASSERT_NE(Tut(g), nullptr);
  g.RunSeconds(1);
  EXPECT_EQ(Anim(g)->currentState(), "Idle");
  EXPECT_EQ(g.engine().Find("Ruka")->GetComponent<Animator>()->currentState(), "SwipeGore");
  EXPECT_EQ(g.engine().Find("Noge"), nullptr) << "feet colliders off until step 1 is done";

  // Right and down swipes, a left swipe and the feet do nothing at step 1.
  for (const Tacka* s : {kDesnoS, kDole, kLevoS}) Potez(g, s[0], s[1]);
  g.Tap(kNogeLevo.x, kNogeLevo.y);
  g.RunSeconds(0.5);
  EXPECT_EQ(Tut(g)->stanje, 1);

  Potez(g, kGore[0], kGore[1]);
  g.RunSeconds(0.4);
  EXPECT_EQ(Tut(g)->stanje, 2);
  EXPECT_NE(g.engine().Find("Noge"), nullptr);
  // Step 2: right, down, up and a slap do nothing; the left swipe completes it.
  for (const Tacka* s : {kDesnoS, kDole, kGore}) Potez(g, s[0], s[1]);
  g.RunSeconds(0.5);
  EXPECT_EQ(Tut(g)->stanje, 2);
  Potez(g, kLevoS[0], kLevoS[1]);
  g.RunSeconds(0.4);
  EXPECT_EQ(Tut(g)->stanje, 3);

  // Step 3: a slap moving right, or starting off the right zone, does nothing.
  Potez(g, kDesno, {kDesno.x + 80, kDesno.y});
  Potez(g, {kDesno.x + 200, kDesno.y}, {kDesno.x - 100, kDesno.y});
  g.RunSeconds(0.5);
  EXPECT_EQ(Tut(g)->stanje, 3);
  Potez(g, kDesno, {kDesno.x - 80, kDesno.y});
  g.RunFrames(10);
  EXPECT_EQ(Anim(g)->currentState(), "SamarDesno");
  g.RunSeconds(0.4);
  EXPECT_EQ(Tut(g)->stanje, 4);

  // Step 4: the feet do nothing; the stomach does.
  g.Tap(kNogeDesno.x, kNogeDesno.y);
  g.RunSeconds(0.3);
  EXPECT_EQ(Tut(g)->stanje, 4);
  g.Tap(kStomak.x, kStomak.y);
  g.RunFrames(10);
  EXPECT_EQ(Anim(g)->currentState(), "Stucanje");
  g.RunSeconds(2.8);
  EXPECT_EQ(Tut(g)->stanje, 5);

  g.Tap(kNogeDesno.x, kNogeDesno.y);
  g.RunFrames(10);
  EXPECT_EQ(Anim(g)->currentState(), "NogaDesna");
  EXPECT_EQ(g.engine().currentScene(), 1);
  g.RunSeconds(2.1);
  EXPECT_EQ(g.engine().currentScene(), 2);
}

TEST(Tutorial, SkipAsksForTheMainInterstitialAndTheBackKeyDoesNot) {
  // The skip button tapped over two frames, and a quick tap that goes down and up within one.
  for (bool jedanFrejm : {false, true}) {
    auto g = Igra({"--no-mic"});
    UdjiU(g, 1);
    g.ClearLogs();
    if (jedanFrejm) {
      Vec2 p;
      ASSERT_TRUE(g.runner().ObjectScreenPoint("SkipDugme", p));
      g.Down(p.x, p.y);
      g.Up(p.x, p.y);
    } else {
      g.TapObject("SkipDugme");
    }
    g.RunFrames(4);
    EXPECT_EQ(g.engine().currentScene(), 2) << "one frame: " << jedanFrejm;
    EXPECT_TRUE(g.LogContains("hub: Reklame skip")) << "one frame: " << jedanFrejm;
  }
  {
    auto g = Igra({"--no-mic"});
    UdjiU(g, 1);
    g.ClearLogs();
    g.Key("back");
    g.RunFrames(4);
    EXPECT_EQ(g.engine().currentScene(), 2);
    EXPECT_FALSE(g.LogContains("hub: Reklame"));
  }
}

TEST(Tutorial, SkipLabelIsInterfaceEntry34InTheCurrentLanguage) {
  for (auto [jezik, font] : {std::pair{"Engleski", "NotoSansBold"}, {"Tajlandski", "ThaiBold"}}) {
    auto g = Igra({"--no-mic"});
    KrozPocetak(g);
    Store::SetString("jezik", jezik);
    g.engine().LoadScene(1);
    g.RunFrames(3);
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadResource(std::string("Lokalizacija/") + jezik + "Interfejs"));
    auto* t = g.engine().Find("SkipText")->GetComponent<TextRenderer>();
    EXPECT_EQ(t->text, doc.FirstChild().Child(34).InnerText()) << jezik;
    ASSERT_TRUE(t->font);
    EXPECT_EQ(t->font->name, font) << jezik;
  }
}

}  // namespace
}  // namespace vurble
