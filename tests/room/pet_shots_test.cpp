// Pictures of the pet room (out/test-shots/room_*.png, for people to look at): the idle pet,
// reactions in mid-animation, each special action, the listening, talking and sleepy poses and
// the tutorial hand. Each picture shows the pet and the props of its moment, the pet's animator
// plays the reaction asked for, and each reaction's pet looks other than the idle one and than
// every other reaction's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameScenes.h"
#include "tests/room/room_util.h"

namespace vurble {
namespace {
using namespace roomtest;
using testkit::Picture;

// A picture of the pet in one of its states, with the box where the pet was drawn.
struct Poza {
  std::string stanje;
  Picture shot;
  testkit::ScreenBox box;
};

// The pet is drawn with the props named and shows, its animator is in `stanje`, and, against
// `mirno`, the pet's part of the picture has changed (a pose, not the idle pet again).
Poza Proveri(testkit::HeadlessGame& g, const Picture& shot, const std::string& stanje,
             std::vector<std::string> drawn, const Picture* mirno = nullptr) {
  drawn.insert(drawn.begin(), "Macka");
  g.ExpectDrawn(shot, drawn);
  EXPECT_EQ(Anim(g)->currentState(), stanje) << shot.path << ": the pet plays another reaction";
  const testkit::ScreenBox b = g.DrawnBox("Macka");
  if (mirno) {
    EXPECT_GT(shot.DifferenceIn(*mirno, b.x, b.y, b.w, b.h), 0.02)
        << shot.path << ": the pet looks as when idle";
  }
  return {stanje, shot, b};
}

// Each reaction looks its own: where the pet was drawn in either of two pictures of different
// states, the pictures differ (a reaction drawn with another's pose fails).
void SvakaSvoja(const std::vector<Poza>& poze) {
  for (size_t i = 0; i < poze.size(); ++i)
    for (size_t j = i + 1; j < poze.size(); ++j) {
      const Poza &a = poze[i], &b = poze[j];
      if (a.stanje == b.stanje) continue;
      const int x0 = std::min(a.box.x, b.box.x), y0 = std::min(a.box.y, b.box.y);
      const int x1 = std::max(a.box.x + a.box.w, b.box.x + b.box.w);
      const int y1 = std::max(a.box.y + a.box.h, b.box.y + b.box.h);
      EXPECT_GT(a.shot.DifferenceIn(b.shot, x0, y0, x1 - x0, y1 - y0), 0.02)
          << a.shot.path << " and " << b.shot.path << " show the same pet";
    }
}

TEST(RoomShots, IdleAndReactions) {
  auto g = Igra({"--no-mic"});
  UdjiU(g, 2);
  g.RunSeconds(1.0);
  const Picture mirno = g.Screenshot("room_idle");
  std::vector<Poza> poze = {Proveri(g, mirno, "Idle", {})};
  struct Snimak {
    const char* ime;
    Tacka a, b;
    double posle;
    const char* stanje;
  };
  const Snimak reakcije[] = {
      {"room_slap_right", kDesno, {kDesno.x - 80, kDesno.y}, 0.12, "SamarDesno"},
      {"room_hiccup", kStomak, kStomak, 0.25, "Stucanje"},
      {"room_tail", kRep, kRep, 0.5, "Rep"},
      {"room_foot", kNogeLevo, kNogeLevo, 0.35, "NogaLeva"},
      {"room_swipe_up", kStomak, {kStomak.x, kStomak.y - 500}, 0.45, "SvajpGore"},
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
    poze.push_back(Proveri(g, g.Screenshot(s.ime), s.stanje, {}, &mirno));
  }
  g.RunUntil([&] { return Kontrola(g)->mozeanimacija; }, 6);
  Kontrola(g)->PustiAnimaciju(15);
  g.RunSeconds(0.55);
  poze.push_back(
      Proveri(g, g.Screenshot("room_lightning"), "Munja", {"Oblak", "MunjaUdar"}, &mirno));
  g.RunUntil([&] { return Kontrola(g)->mozeanimacija; }, 6);
  for (auto [trigger, ime, posle, stanje] :
       {std::tuple{"PocniSlushanje", "room_listening", 0.5, "Slusa"},
        {"Pricanje", "room_talking", 0.3, "Prica"},
        {"Spava", "room_sleepy", 0.7, "Spava"}}) {
    const bool spava = std::string(trigger) == "Spava";
    Anim(g)->SetTrigger(trigger);
    if (std::string(trigger) == "Pricanje") Anim(g)->SetFloat("PricanjeFloat", 0.6f);
    if (std::string(trigger) == "Spava")
      g.engine().FindIncludingInactive("Spavanje")->SetActive(true);
    g.RunSeconds(posle);
    poze.push_back(
        Proveri(g, g.Screenshot(ime), stanje,
                spava ? std::vector<std::string>{"Spavanje"} : std::vector<std::string>{}, &mirno));
  }
  SvakaSvoja(poze);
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
    const char* stanje;
  };
  const Posebna posebne[] = {{"q", "room_milk", 0.9, {"MlekoFlasa"}, "Mleko"},
                             {"w", "room_trumpet", 1.0, {"Truba"}, "Truba"},
                             {"e", "room_scratch", 1.3, {"Grebanje"}, "Grebe"},
                             {"e", "room_glass", 1.75, {"StakloSve"}, "Grebe"},
                             {"r", "room_applause", 1.6, {"Banana"}, "Aplauz"},
                             {"t", "room_wink", 1.4, {"Obruc"}, "Namigne"}};
  std::vector<Poza> poze;
  for (const Posebna& p : posebne) {
    g.RunUntil([&] { return Kontrola(g)->mozeanimacija; }, 6);
    g.RunSeconds(0.3);
    g.Key(p.taster);
    g.RunSeconds(p.posle);
    poze.push_back(Proveri(g, g.Screenshot(p.ime), p.stanje, p.rekviziti, &mirno));
  }
  SvakaSvoja(poze);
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
  Proveri(g, soba, "Idle", {"1Glavni"});
  g.Key("t");
  g.RunSeconds(1.2);
  Proveri(g, g.Screenshot("room_whole_wink"), "Namigne", {"1Glavni"}, &soba);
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
