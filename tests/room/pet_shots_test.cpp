// Pictures of the pet room for people to look at (out/test-shots/room_*.png): the idle pet,
// reactions in mid-animation, each special action, the listening, talking and sleepy poses and
// the tutorial hand.
#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "tests/room/RoomTestKit.h"

namespace vurble {
namespace {
using namespace roomtest;

TEST(RoomShots, IdleAndReactions) {
  auto g = Igra({"--no-mic"});
  UdjiU(g, 2);
  g.RunSeconds(1.0);
  g.Screenshot("room_idle");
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
    g.Screenshot(s.ime);
  }
  g.RunUntil([&] { return Kontrola(g)->mozeanimacija; }, 6);
  Kontrola(g)->PustiAnimaciju(15);
  g.RunSeconds(0.55);
  g.Screenshot("room_lightning");
  g.RunUntil([&] { return Kontrola(g)->mozeanimacija; }, 6);
  for (auto [trigger, ime, posle] : {std::tuple{"PocniSlushanje", "room_listening", 0.5},
                                     {"Pricanje", "room_talking", 0.3},
                                     {"Spava", "room_sleepy", 0.7}}) {
    Anim(g)->SetTrigger(trigger);
    if (std::string(trigger) == "Pricanje") Anim(g)->SetFloat("PricanjeFloat", 0.6f);
    if (std::string(trigger) == "Spava")
      g.engine().FindIncludingInactive("Spavanje")->SetActive(true);
    g.RunSeconds(posle);
    g.Screenshot(ime);
  }
}

TEST(RoomShots, SpecialActions) {
  auto g = Igra({"--no-mic"});
  UdjiU(g, 2);
  g.RunSeconds(0.5);
  const std::tuple<const char*, const char*, double> posebne[] = {
      {"q", "room_milk", 0.9},   {"w", "room_trumpet", 1.0},  {"e", "room_scratch", 1.3},
      {"e", "room_glass", 1.75}, {"r", "room_applause", 1.6}, {"t", "room_wink", 1.4}};
  for (auto [taster, ime, posle] : posebne) {
    g.RunUntil([&] { return Kontrola(g)->mozeanimacija; }, 6);
    g.RunSeconds(0.3);
    g.Key(taster);
    g.RunSeconds(posle);
    g.Screenshot(ime);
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
  g.Screenshot("room_whole");
  g.Key("t");
  g.RunSeconds(1.2);
  g.Screenshot("room_whole_wink");
}

TEST(RoomShots, TutorialHand) {
  auto g = Igra({"--no-mic"});
  UdjiU(g, 1);
  g.RunSeconds(1.45);
  g.Screenshot("tutorial_swipe_up");
  // Up swipe, left swipe, then the slap is shown.
  g.Down(110, 1000);
  g.RunFrames(2);
  g.Move(110, 500);
  g.RunFrames(2);
  g.Up(110, 500);
  g.RunSeconds(1.3);
  g.Screenshot("tutorial_swipe_left");
  g.Down(650, 300);
  g.RunFrames(2);
  g.Move(200, 300);
  g.RunFrames(2);
  g.Up(200, 300);
  g.RunSeconds(1.5);
  g.Screenshot("tutorial_slap");
}

}  // namespace
}  // namespace vurble
