// Pictures of the pet room (out/test-shots/room_*.png, for people to look at): the idle pet,
// reactions in mid-animation, each special action, the listening, talking and sleepy poses and
// the tutorial hand. Each picture shows the pet and the props of its moment, and a reaction's
// pet looks other than the idle one.
#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "tests/room/room_util.h"

namespace vurble {
namespace {
using namespace roomtest;
using testkit::Picture;

// The pet is drawn with the props named, and, against `mirno`, the pet's part of the picture
// has changed (a pose, not the idle pet again).
void Proveri(testkit::HeadlessGame& g, const Picture& shot, std::vector<std::string> drawn,
             const Picture* mirno = nullptr) {
  drawn.insert(drawn.begin(), "Macka");
  g.ExpectDrawn(shot, drawn);
  if (!mirno) return;
  const testkit::ScreenBox b = g.DrawnBox("Macka");
  EXPECT_GT(shot.DifferenceIn(*mirno, b.x, b.y, b.w, b.h), 0.02)
      << shot.path << ": the pet looks as when idle";
}

TEST(RoomShots, IdleAndReactions) {
  auto g = Igra({"--no-mic"});
  UdjiU(g, 2);
  g.RunSeconds(1.0);
  const Picture mirno = g.Screenshot("room_idle");
  Proveri(g, mirno, {});
  struct Snimak {
    const char* ime;
    Tacka a, b;
    double posle;
  };
  const Snimak reakcije[] = {
      {"room_slap_right", kDesno, {kDesno.x - 80, kDesno.y}, 0.12},
      {"room_hiccup", kStomak, kStomak, 0.25},
      {"room_tail", kRep, kRep, 0.5},
      {"room_foot", kNogeLevo, kNogeLevo, 0.35},
      {"room_swipe_up", kStomak, {kStomak.x, kStomak.y - 500}, 0.45},
  };
  for (const Snimak& s : reakcije) {
    g.RunUntil([&] { return Kontrola(g)->mozeanimacija; }, 6);
    g.RunSeconds(0.3);
    g.Down(s.a.x, s.a.y);
    g.RunFrames(2);
    g.Move(s.b.x, s.b.y);
    g.RunFrames(2);
    g.Up(s.b.x, s.b.y);
    g.RunSeconds(s.posle);
    Proveri(g, g.Screenshot(s.ime), {}, &mirno);
  }
  g.RunUntil([&] { return Kontrola(g)->mozeanimacija; }, 6);
  Kontrola(g)->PustiAnimaciju(15);
  g.RunSeconds(0.55);
  Proveri(g, g.Screenshot("room_lightning"), {"Oblak", "MunjaUdar"}, &mirno);
  g.RunUntil([&] { return Kontrola(g)->mozeanimacija; }, 6);
  for (auto [trigger, ime, posle] : {std::tuple{"PocniSlushanje", "room_listening", 0.5},
                                     {"Pricanje", "room_talking", 0.3},
                                     {"Spava", "room_sleepy", 0.7}}) {
    const bool spava = std::string(trigger) == "Spava";
    Anim(g)->SetTrigger(trigger);
    if (std::string(trigger) == "Pricanje") Anim(g)->SetFloat("PricanjeFloat", 0.6f);
    if (std::string(trigger) == "Spava")
      g.engine().FindIncludingInactive("Spavanje")->SetActive(true);
    g.RunSeconds(posle);
    Proveri(g, g.Screenshot(ime),
            spava ? std::vector<std::string>{"Spavanje"} : std::vector<std::string>{}, &mirno);
  }
}

TEST(RoomShots, SpecialActions) {
  auto g = Igra({"--no-mic"});
  UdjiU(g, 2);
  g.RunSeconds(0.5);
  const Picture mirno = g.Screenshot("room_special_idle");
  struct Posebna {
    const char* taster;
    const char* ime;
    double posle;
    std::vector<std::string> rekviziti;
  };
  const Posebna posebne[] = {
      {"q", "room_milk", 0.9, {"MlekoFlasa"}},  {"w", "room_trumpet", 1.0, {"Truba"}},
      {"e", "room_scratch", 1.3, {"Grebanje"}}, {"e", "room_glass", 1.75, {"StakloSve"}},
      {"r", "room_applause", 1.6, {"Banana"}},  {"t", "room_wink", 1.4, {"Obruc"}}};
  for (const Posebna& p : posebne) {
    g.RunUntil([&] { return Kontrola(g)->mozeanimacija; }, 6);
    g.RunSeconds(0.3);
    g.Key(p.taster);
    g.RunSeconds(p.posle);
    Proveri(g, g.Screenshot(p.ime), p.rekviziti, &mirno);
  }
}

TEST(RoomShots, WholeRoomWithTheScreenOverIt) {
  testkit::HeadlessGame g({"--seed", "3", "--no-mic"}, RegisterGameScenes);
  g.Start();
  g.RunSeconds(1.0);           // the start-up settles
  Store::SetInt("Sesija", 3);  // past the first-session explanation
  g.engine().LoadScene(2);
  g.RunSeconds(1.0);
  ASSERT_NE(Kontrola(g), nullptr);
  const Picture soba = g.Screenshot("room_whole");
  Proveri(g, soba, {"1Glavni"});
  g.Key("t");
  g.RunSeconds(1.2);
  Proveri(g, g.Screenshot("room_whole_wink"), {"1Glavni"}, &soba);
}

TEST(RoomShots, TutorialHand) {
  auto g = Igra({"--no-mic"});
  UdjiU(g, 1);
  g.RunSeconds(1.45);
  g.ExpectDrawn(g.Screenshot("tutorial_swipe_up"), {"Macka", "Ruka", "SkipDugme"});
  // Up swipe, left swipe, then the slap is shown.
  g.Down(110, 1000);
  g.RunFrames(2);
  g.Move(110, 500);
  g.RunFrames(2);
  g.Up(110, 500);
  g.RunSeconds(1.3);
  g.ExpectDrawn(g.Screenshot("tutorial_swipe_left"), {"Macka", "Ruka", "SkipDugme"});
  g.Down(650, 300);
  g.RunFrames(2);
  g.Move(200, 300);
  g.RunFrames(2);
  g.Up(200, 300);
  g.RunSeconds(1.5);
  g.ExpectDrawn(g.Screenshot("tutorial_slap"), {"Macka", "Ruka", "SkipDugme"});
}

}  // namespace
}  // namespace vurble
