// The pet controller driven through the headless runner: presses, releases and swipes on the
// pet's zones, shakes and the special actions; checked on the animator's state, the sound bank
// and the props.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Renderer.h"
#include "platform/render/Animation.h"
#include "room/RoomScenes.h"
#include "shell/ServiceLinks.h"
#include "tests/room/room_util.h"

namespace vurble {
namespace {
using namespace roomtest;

bool Svira(testkit::HeadlessGame& g, int zvuk) {
  auto s = Sviraju(g);
  return std::find(s.begin(), s.end(), zvuk) != s.end();
}

// A press at `a`, the finger held `held` seconds (moving to `b` halfway), released at `b`.
void Potez(testkit::HeadlessGame& g, Tacka a, Tacka b, double held = 0.1) {
  g.Down(a.x, a.y);
  g.RunSeconds(held / 2);
  g.Move(b.x, b.y);
  g.RunSeconds(held / 2);
  g.Up(b.x, b.y);
  g.RunFrames(6);
}

struct Gest {
  const char* ime;
  Tacka a, b;
  double held;
  const char* stanje;  // the animator state in mid-reaction ("Idle": no reaction)
  int zvuk;            // sound expected to play, -1 none
};

void PrintTo(const Gest& g, std::ostream* os) {
  *os << g.ime;
}

class PetGesture : public ::testing::TestWithParam<Gest> {};

TEST_P(PetGesture, ReactsWithItsSlotAndSound) {
  const Gest& c = GetParam();
  auto g = Igra({"--no-mic"});
  UdjiU(g, 2);
  g.RunSeconds(0.5);
  ASSERT_EQ(Anim(g)->currentState(), "Idle");
  Potez(g, c.a, c.b, c.held);
  EXPECT_EQ(Anim(g)->currentState(), c.stanje) << c.ime;
  if (c.zvuk >= 0) {
    EXPECT_TRUE(Svira(g, c.zvuk)) << c.ime << ": sound " << c.zvuk;
    EXPECT_FALSE(Kontrola(g)->mozeanimacija) << c.ime << ": busy during the reaction";
  } else {
    EXPECT_TRUE(Sviraju(g).empty()) << c.ime;
    EXPECT_TRUE(Kontrola(g)->mozeanimacija) << c.ime;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zones, PetGesture,
    ::testing::Values(
        Gest{"stomach tap hiccups", kStomak, kStomak, 0.05, "Stucanje", 9},
        Gest{"left zone moved right: slap from the left",
             kLevo,
             {kLevo.x + 60, kLevo.y},
             0.1,
             "SamarLevo",
             14},
        Gest{"left zone released at the same x", kLevo, {kLevo.x, kLevo.y + 40}, 0.1, "Idle", -1},
        Gest{"left zone moved left", kLevo, {kLevo.x - 60, kLevo.y}, 0.1, "Idle", -1},
        Gest{"right zone moved left: slap from the right",
             kDesno,
             {kDesno.x - 60, kDesno.y},
             0.1,
             "SamarDesno",
             15},
        Gest{"middle released elsewhere at the same x",
             kSredina,
             {kSredina.x, 1200},
             0.1,
             "SamarDesno",
             15},
        Gest{"middle released on itself", kSredina, kSredina, 0.05, "SamarPravo", 1},
        Gest{"middle moved right", kSredina, {kSredina.x + 200, kSredina.y}, 0.1, "SamarLevo", 14},
        Gest{"left foot", kNogeLevo, kNogeLevo, 0.05, "NogaLeva", 5},
        Gest{"right foot", kNogeDesno, kNogeDesno, 0.05, "NogaDesna", 5},
        Gest{"tail", kRep, kRep, 0.05, "Rep", 6},
        Gest{"slow swipe from empty space", kPrazno, {kPrazno.x + 400, kPrazno.y}, 0.6, "Idle", -1},
        Gest{"stomach press released high above: a swipe up, no time limit",
             kStomak,
             {kStomak.x, kStomak.y - 400},
             1.0,
             "SvajpGore",
             11}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// With slaps switched off in the settings no slap zone slaps: every slap gesture gives the
// gentle tail wag instead, and no slap sound plays.
TEST(PetControl, SlapsSwitchedOffGiveAGentleReaction) {
  struct Vrati {
    ~Vrati() { links::SetViolenceMode(true); }
  } vrati;
  const std::pair<Tacka, Tacka> samari[] = {
      {kLevo, {kLevo.x + 60, kLevo.y}}, {kDesno, {kDesno.x - 60, kDesno.y}}, {kSredina, kSredina}};
  for (const auto& [a, b] : samari) {
    auto g = Igra({"--no-mic"});
    UdjiU(g, 2);
    links::SetViolenceMode(false);
    g.RunSeconds(0.5);
    Potez(g, a, b, 0.1);
    EXPECT_EQ(Anim(g)->currentState(), "Mazenje") << a.x << "," << a.y;
    if (a.x == kLevo.x) {
      g.RunSeconds(0.4);
      g.ExpectDrawn(g.Screenshot("room_pat"), {"Macka", "Rep"});
    }
    EXPECT_TRUE(Svira(g, 5));
    for (int samar : {14, 15, 1}) EXPECT_FALSE(Svira(g, samar)) << "slap sound " << samar;
    // What the rows about slaps promise meanwhile ("Pat it, it wags its tail!"): the tail swings
    // to and fro, and nothing else (no puff of the tail tap).
    GameObject* rep = g.engine().Find("Macka")->Find("Rep");
    GameObject* prdez = g.engine().FindIncludingInactive("Prdez");
    ASSERT_NE(rep, nullptr);
    float prosli = rep->localEuler.z, smer = 0;
    int okreta = 0;
    bool puf = false;
    for (int i = 0; i < 90; ++i) {
      g.RunFrames(1);
      const float d = rep->localEuler.z - prosli;
      if (std::fabs(d) > 0.05f) {
        if (smer != 0 && (d > 0) != (smer > 0)) ++okreta;
        smer = d;
      }
      prosli = rep->localEuler.z;
      puf = puf || (prdez && prdez->activeInHierarchy());
    }
    EXPECT_GE(okreta, 6) << "the tail does not wag";
    EXPECT_FALSE(puf) << "the pat puffs like a tail tap";
  }
}

TEST(PetControl, LeftSwipeWinsOverVerticalAndPlaysOneOfItsVariants) {
  for (const char* seed : {"1", "2", "3"}) {
    auto g = Igra({"--no-mic", "--seed", seed});
    UdjiU(g, 2);
    g.RunSeconds(0.3);
    Potez(g, {600, 300}, {300, 900}, 0.2);  // left by more than a third, down by much more
    auto* skala = g.engine().Find("MackaSkala")->GetComponent<Animation>();
    const bool okret = Anim(g)->currentState() == "SvajpStrana" && Svira(g, 10);
    const bool rastegni = skala->IsPlaying("ScaleLeft") && Svira(g, 17);
    EXPECT_TRUE(okret != rastegni) << "seed " << seed;
    if (rastegni) {
      EXPECT_TRUE(Kontrola(g)->mozeanimacija) << "stretching keeps input open";
    }
  }
}

TEST(PetControl, ShakeDrinksMilkAndIsIgnoredWhileBusy) {
  auto g = Igra({"--no-mic"});
  UdjiU(g, 2);
  g.RunSeconds(0.3);
  g.engine().input.Shake();
  g.RunFrames(4);
  EXPECT_EQ(Anim(g)->currentState(), "Mleko");
  EXPECT_TRUE(Svira(g, 3));
  // Busy: a tap on the stomach and a special request change nothing.
  g.Tap(kStomak.x, kStomak.y);
  g.Key("w");
  g.RunFrames(4);
  EXPECT_EQ(Anim(g)->currentState(), "Mleko");
  EXPECT_FALSE(g.engine().FindIncludingInactive("Truba")->activeSelf());
}

struct Posebna {
  const char* taster;
  const char* stanje;
  int zvuk;
  double zvukPosle;      // the sound starts this long after the request
  const char* rekvizit;  // prop shown during the action ("" none)
  double vidiSe;         // a moment at which the prop is shown
  double kraj;           // the action's length: back to idle after it
};

void PrintTo(const Posebna& p, std::ostream* os) {
  *os << "key " << p.taster;
}

class SpecialAction : public ::testing::TestWithParam<Posebna> {};

TEST_P(SpecialAction, PlaysItsRoutineAndReturnsToIdle) {
  const Posebna& c = GetParam();
  auto g = Igra({"--no-mic"});
  UdjiU(g, 2);
  g.RunSeconds(0.3);
  g.Key(c.taster);
  const double pocetak = g.engine().time;
  g.RunFrames(3);
  if (c.zvukPosle > 0.1) {
    EXPECT_FALSE(Svira(g, c.zvuk)) << c.taster << ": sound too early";
  }
  g.RunSeconds(c.zvukPosle);
  EXPECT_TRUE(Svira(g, c.zvuk)) << c.taster;
  EXPECT_EQ(Anim(g)->currentState(), c.stanje) << c.taster;
  if (*c.rekvizit) {
    g.RunSeconds(c.vidiSe - c.zvukPosle);
    GameObject* r = g.engine().FindIncludingInactive(c.rekvizit);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->activeSelf()) << c.rekvizit;
  }
  // Another special while this one runs is ignored.
  g.Key(std::string(c.taster) == "t" ? "w" : "t");
  g.RunFrames(3);
  EXPECT_EQ(Anim(g)->currentState(), c.stanje) << c.taster;
  g.RunUntil([&] { return Kontrola(g)->mozeanimacija; }, c.kraj + 1);
  g.RunFrames(3);
  EXPECT_EQ(Anim(g)->currentState(), "Idle") << c.taster;
  EXPECT_NEAR(g.engine().time - pocetak, c.kraj, 0.15) << c.taster;
  for (const char* p : {"Truba", "Kokos", "Banana", "Obruc", "StakloSve"})
    EXPECT_FALSE(g.engine().FindIncludingInactive(p)->activeSelf()) << c.taster << " " << p;
}

INSTANTIATE_TEST_SUITE_P(Keys, SpecialAction,
                         ::testing::Values(Posebna{"q", "Mleko", 3, 0, "", 0, 2.0},
                                           Posebna{"w", "Truba", 12, 0, "Truba", 1.0, 2.0},
                                           Posebna{"e", "Grebe", 2, 0, "StakloSve", 1.8, 2.6},
                                           Posebna{"r", "Aplauz", 4, 0.5, "Banana", 2.0, 4.0},
                                           Posebna{"t", "Namigne", 7, 0.5, "Obruc", 1.0, 3.5}),
                         [](const auto& info) { return std::string(info.param.taster); });

TEST(PetControl, WithTheMicrophoneRefusedTheReactionEndsIdleAndNeverListens) {
  auto g = Igra({"--no-mic"});
  UdjiU(g, 2);
  GameObject* slushanje = g.engine().FindIncludingInactive(kSlushanje);
  ASSERT_NE(slushanje, nullptr);
  g.Tap(kRep.x, kRep.y);
  bool slusao = false;
  for (int i = 0; i < 60 * 4; ++i) {
    g.RunFrames(1);
    slusao = slusao || slushanje->activeSelf();
  }
  EXPECT_FALSE(slusao);
  EXPECT_EQ(Anim(g)->currentState(), "Idle");
  EXPECT_TRUE(Kontrola(g)->mozeanimacija);
}

TEST(PetControl, WithTheMicrophoneGrantedListeningResumesHalfASecondAfterIdle) {
  auto g = Igra();
  UdjiU(g, 2);
  GameObject* slushanje = g.engine().FindIncludingInactive(kSlushanje);
  slushanje->SetActive(false);
  g.Tap(kNogeLevo.x, kNogeLevo.y);  // slot 8, 1.1 s
  g.RunSeconds(1.1 + 0.2);
  EXPECT_TRUE(Kontrola(g)->mozeanimacija);
  EXPECT_FALSE(slushanje->activeSelf());
  g.RunSeconds(0.4);
  EXPECT_TRUE(slushanje->activeSelf());
  // A press switches it off at once.
  g.Down(kPrazno.x, kPrazno.y);
  g.RunFrames(2);
  EXPECT_FALSE(slushanje->activeSelf());
}

// Listening never starts under a finger: a press held through the end of a reaction keeps it
// off until the release; and a special action started from its key ends listening.
TEST(PetControl, ListeningWaitsForTheFingerAndEndsForAKeysSpecial) {
  auto g = Igra();
  UdjiU(g, 2);
  GameObject* slushanje = g.engine().FindIncludingInactive(kSlushanje);
  slushanje->SetActive(false);
  g.Tap(kNogeLevo.x, kNogeLevo.y);  // slot 8, 1.1 s
  g.RunSeconds(0.3);
  g.Down(kPrazno.x, kPrazno.y);  // while the pet is busy: the press is not a gesture
  g.RunSeconds(2.5);
  EXPECT_FALSE(slushanje->activeSelf()) << "listening started under the finger";
  g.Up(kPrazno.x, kPrazno.y);
  g.RunFrames(2);
  EXPECT_TRUE(slushanje->activeSelf());

  g.Key("q");  // drink the milk, from the keyboard
  g.RunFrames(2);
  EXPECT_FALSE(slushanje->activeSelf()) << "the special action left listening on";
}

// The pet listens when the room first shows, before anything touched it.
TEST(PetControl, ListensWhenTheRoomFirstShows) {
  auto g = Igra();
  UdjiU(g, 2);
  GameObject* slushanje = g.engine().FindIncludingInactive(kSlushanje);
  g.RunUntil([&] { return slushanje->activeSelf(); }, 1.5);
  slushanje->SetActive(false);  // what the end of a listening cycle does: idle, then again
  g.RunUntil([&] { return slushanje->activeSelf(); }, 2);
}

// A press that leads to no reaction, in the half second before listening would come on, does
// not leave the pet deaf: idle a second later and listening after that.
TEST(PetControl, APressThatLedToNothingDoesNotLeaveThePetDeaf) {
  auto g = Igra();
  UdjiU(g, 2);
  GameObject* slushanje = g.engine().FindIncludingInactive(kSlushanje);
  slushanje->SetActive(false);
  g.Tap(kNogeLevo.x, kNogeLevo.y);  // slot 8, 1.1 s
  g.RunSeconds(1.1 + 0.2);
  ASSERT_TRUE(Kontrola(g)->mozeanimacija);
  ASSERT_FALSE(slushanje->activeSelf());
  g.Tap(kPrazno.x, kPrazno.y);  // on the wall: no reaction
  g.RunFrames(3);
  EXPECT_TRUE(Kontrola(g)->mozeanimacija);
  const double t = g.engine().time;
  g.RunUntil([&] { return slushanje->activeSelf(); }, 2.5);
  EXPECT_NEAR(g.engine().time - t, 1.5, 0.1);
}

TEST(PetControl, ListeningSwitchedOffBringsIdleAfterOneSecond) {
  auto g = Igra();
  UdjiU(g, 2);
  g.Tap(kStomak.x, kStomak.y);
  g.RunFrames(5);
  ASSERT_EQ(Anim(g)->currentState(), "Stucanje");
  g.engine().SendMessage("Macka", "UgashenoSnimanje");
  EXPECT_TRUE(Kontrola(g)->mozeanimacija);
  g.RunSeconds(0.9);
  EXPECT_EQ(Anim(g)->lastTrigger(), "Stucanje");
  g.RunSeconds(0.2);
  EXPECT_EQ(Anim(g)->lastTrigger(), "Idle");
}

TEST(PetControl, EveryReactionSlotLastsAsLongAsItsClip) {
  auto g = Igra();
  UdjiU(g, 2);
  KontrolaMacke* k = Kontrola(g);
  ASSERT_EQ(k->Trigeri.size(), 25u);
  ASSERT_EQ(k->DuzineAnimacije.size(), 25u);
  const AnimatorController* c = Anim(g)->controller();
  ASSERT_NE(c, nullptr);
  for (int slot : {4, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 23}) {
    const AnimStateDef* s = c->FindState(k->Trigeri[slot]);
    ASSERT_NE(s, nullptr) << "slot " << slot;
    EXPECT_NEAR(s->length(), k->DuzineAnimacije[slot], 1e-4) << "slot " << slot;
  }
  for (const char* t : {"Idle", "Namigne", "PocniSlushanje", "Pricanje", "Spava"})
    EXPECT_NE(c->FindParam(t), nullptr) << t;
  EXPECT_EQ(k->Trigeri[24], "Idle");
  auto* skala = g.engine().Find("MackaSkala")->GetComponent<Animation>();
  for (const auto& n : k->AnimSkaliranje) EXPECT_TRUE(skala->HasClip(n)) << n;
}

TEST(PetControl, TheSoundBankHoldsADistinctSoundForEveryIndex) {
  auto g = Igra();
  UdjiU(g, 2);
  auto* bank = g.engine().Find("ZvuciSve")->GetComponent<ZvuciSve>();
  ASSERT_GE(bank->Zvuci.size(), 18u);
  std::vector<std::string> names;
  for (auto& z : bank->Zvuci) {
    ASSERT_TRUE(z && z->clip());
    EXPECT_GT(z->clip()->length(), 0.1f) << z->clip()->name();
    names.push_back(z->clip()->name());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
  bank->PustiZvuk(99);  // out of range: logged, nothing plays
  EXPECT_TRUE(g.LogContains("ZvuciSve, no sound 99"));
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {
using namespace roomtest;

// The applause trick claps: the paws meet in front of the chest and part again, clap after clap.
TEST(PetControl, TheApplauseTrickClapsItsPaws) {
  auto g = Igra({"--no-mic"});
  UdjiU(g, 2);
  g.RunSeconds(0.5);
  GameObject* macka = g.engine().Find("Macka");
  GameObject* levo = macka->Find("Telo/RukaL");
  GameObject* desno = macka->Find("Telo/RukaR");
  ASSERT_NE(levo, nullptr);
  ASSERT_NE(desno, nullptr);
  // The paws: the lower middle of each arm's picture (0.8 x 1.16, its shoulder joint 0.776 of
  // its height from the bottom, 0.825 / 0.175 of its width from the left).
  const Vec2 sapaL{(0.5f - 0.825f) * 0.8f, -0.7f * 1.16f},
      sapaD{(0.5f - 0.175f) * 0.8f, -0.7f * 1.16f};
  const float sirina =
      std::fabs(levo->TransformPoint({0.4f, 0}).x - levo->TransformPoint({0, 0}).x) / 0.4f;
  const float sredina = macka->position().x;
  g.Key("r");
  int udarci = 0, razmaci = 0;
  bool zajedno = false;
  for (int i = 0; i < 60 * 4; ++i) {
    g.RunFrames(1);
    const Vec2 a = levo->TransformPoint(sapaL), b = desno->TransformPoint(sapaD);
    const float razmak = std::hypot(b.x - a.x, b.y - a.y) / sirina;  // in pet units
    if (!zajedno && razmak < 0.35f) {
      ++udarci;
      zajedno = true;
      // In front of the chest: where the two paws meet is the pet's middle.
      EXPECT_NEAR((a.x + b.x) / 2, sredina, 0.2f * sirina);
    } else if (zajedno && razmak > 0.8f) {
      ++razmaci;
      zajedno = false;
    }
  }
  EXPECT_GE(udarci, 5) << "the paws never meet";
  EXPECT_GE(razmaci, 4) << "the paws never part";
}

}  // namespace
}  // namespace vurble
