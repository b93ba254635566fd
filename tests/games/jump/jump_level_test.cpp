// The level: the generator's chooser and its edge cases, the starting field, item chances, the
// switch state, tap-moved and appearing platforms, bones, the camera, the kill zone and clouds.
#include <gtest/gtest.h>

#include <set>

#include "localization/TextFile.h"
#include "localization/XMLParser.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "shell/Scenes.h"
#include "tests/games/jump/jump_util.h"

namespace vurble {
namespace {

using jumptest::Igra;
using Kod = GenerishiPomociIMonstere::Kod;

// Counts direct children by their own active flag, so the result does not depend on whether the
// pool object or its parents are active.
int Aktivnih(GameObject* pool) {
  int n = 0;
  for (GameObject* d : pool->children()) n += d->activeSelf() ? 1 : 0;
  return n;
}

// Each test gets its own game, set up as a later run with the starting field already laid. Static
// state such as the switch lane S or Pudla::ZmajKoske belongs to no game, so tests that depend on
// it set it themselves and those that could leave it changed put it back.
class JumpLevel : public ::testing::Test {
 protected:
  Igra igra;
  KontrolaPlatformi& k() { return igra.k(); }

  // Every pooled platform and pick-up back in its pool.
  void Ocisti() {
    // Freeing an object here means only switching it off; its position and any speed it has gained
    // stay. Bones are left as they are, which is why the item counts further down skip SveKoske as
    // well.
    for (const char* ime : {"Platforme", "PomociIMonsteriSve"})
      for (GameObject* pool : E().FindIncludingInactive(ime)->children())
        for (GameObject* d : pool->children())
          if (pool->name != "SveKoske") d->SetActive(false);
  }
  // A wrong name is reported as a non-fatal failure and null is still returned, so a caller that
  // uses the result directly crashes right after the message.
  GameObject* Pool(const std::string& ime) {
    GameObject* p = E().FindIncludingInactive(ime);
    EXPECT_NE(p, nullptr) << ime;
    return p;
  }
  // One generation step at height h from a clean state.
  std::vector<std::string> Korak(float h) {
    Ocisti();
    // Generation steps less than 0.1 s apart are dropped. Moving the last step's time into the
    // past lets a test make several steps in one frame; without it the second would be ignored.
    k().vremeKoraka = -1;
    k().Presao5Metra(h);
    // The names of the patterns this step laid, in order. An empty list means the step laid
    // nothing, as in the pause after a moving section.
    return {k().Polozeno.begin(), k().Polozeno.end()};
  }
};

TEST_F(JumpLevel, LaterRunsLayFortyEightStartingPlatformsTheFirstRunShowsTheInstruction) {
  GameObject* obicne = Pool("Obicne");
  EXPECT_EQ(Aktivnih(obicne), 48);
  // Both bounds start beyond any real height, so the first active platform replaces them.
  float lo = 1e9f, hi = -1e9f;
  for (GameObject* d : obicne->children())
    if (d->activeSelf()) {
      lo = std::min(lo, d->position().y);
      hi = std::max(hi, d->position().y);
    }
  EXPECT_NEAR(lo, -4.2f, 1e-4f);
  EXPECT_NEAR(hi, 14.2f, 1e-4f);
  EXPECT_FALSE(igra.Prikazan("Tutorijal"));
  EXPECT_EQ(Aktivnih(Pool("FederiSve")) + Aktivnih(Pool("MonsteriSve")), 0)
      << "the starting field carries no items";
}

// Restart after restart (each lays a new random field), a jumper left alone lands on a platform
// of the starting field and bounces: none falls through the field into the kill zone.
TEST(JumpStart, EveryRestartedRunStartsWithAPlatformUnderTheJumper) {
  Igra igra({"--seed", "11"});
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE("restart " + std::to_string(run));
    igra.g.engine().LoadScene(scene::Jump);
    igra.g.RunFrames(2);
    const float start = igra.y();
    // The wait ends at the first upward speed or at death, and the checks below tell the two
    // apart. Falling alone gives no positive speed, so vy above 0 means a platform was hit.
    igra.g.RunUntilOrTimeout([&] { return igra.vy() > 0 || igra.p().poginuoJeSkroz; }, 1.5);
    EXPECT_FALSE(igra.p().poginuoJeSkroz) << "the jumper fell through the starting field";
    EXPECT_GT(igra.vy(), 0) << "no bounce";
    // A bounce more than 1.2 units below the start fails too: the field must have a platform close
    // under the jumper, not merely somewhere above the kill zone.
    EXPECT_GT(igra.y(), start - 1.2f) << "it bounced far below its start";
  }
}

TEST(JumpFirstRun, TheInstructionWithItsOwnFieldAndNoStartingField) {
  Igra igra({"--seed", "7"}, {}, /*prviPut=*/true);
  EXPECT_TRUE(igra.Prikazan("Tutorijal"));
  EXPECT_TRUE(igra.Prikazan("UputstvoNagib"));
  // The key is stored as soon as the instruction shows, before any tap, so a run abandoned at the
  // hint still counts as having seen it.
  EXPECT_EQ(Store::GetString(keys::JumpTutorijal), "aaa");
  EXPECT_EQ(Aktivnih(igra.g.engine().FindIncludingInactive("Obicne")), 0);
  // The hint's text is dark on its light card.
  auto* tekst =
      igra.g.engine().FindIncludingInactive("UputstvoTekst")->GetComponent<TextRenderer>();
  // The three channels together stay under 0.9, an average below 0.3 each.
  EXPECT_LT(tekst->color.r + tekst->color.g + tekst->color.b, 0.9f) << "a light text";
  EXPECT_EQ(tekst->outlineWidth, 0) << "an outlined text on the card";
  // The run waits for the hint: however the device tilts, the jumper hangs where it started and
  // scores nothing.
  const Vec3 start = igra.pudlaObj().position();
  // The tilt is held for three seconds and set back to 0 before the tap, so the run that follows
  // starts without sideways steering.
  igra.g.engine().input.Tilt(0.8f);
  igra.g.RunSeconds(3);
  igra.g.engine().input.Tilt(0);
  EXPECT_EQ(igra.pudlaObj().position(), start);
  EXPECT_EQ(Pudla::PoeniBroj, 0);
  EXPECT_TRUE(igra.Prikazan("UputstvoNagib"));
  // The pause button pauses and Resume comes back to the hint: neither press is the tap it waits
  // for.
  igra.g.TapObject("PauzaDugme");
  igra.g.RunFrames(2);
  ASSERT_TRUE(igra.Prikazan("PauzaMeni"));
  igra.g.TapObject("Resume");
  igra.g.RunFrames(2);
  EXPECT_FALSE(igra.Prikazan("PauzaMeni"));
  EXPECT_TRUE(igra.Prikazan("UputstvoNagib"));
  igra.g.RunSeconds(1);
  EXPECT_EQ(igra.pudlaObj().position(), start);
  // A tap takes the hint away and the run starts: the instruction's own platforms carry the
  // jumper, which is still alive and bouncing later.
  igra.g.Tap(360, 1000);
  igra.g.RunFrames(2);
  EXPECT_FALSE(igra.Prikazan("UputstvoNagib"));
  igra.g.RunSeconds(3);
  EXPECT_FALSE(igra.p().poginuoJeSkroz);
  EXPECT_GT(igra.p().PozicijaPrethodnaPlatforma, -10);
}

// Each pool is filled completely and then asked for more. A refused request must return null,
// leave each platform where it was and write its message once, however often it is repeated.
TEST_F(JumpLevel, AFullPoolLogsOnceAndSkipsWithoutTouchingAPlatformInUse) {
  struct Slucaj {
    HolderPlatformi* h;
    const char* poruka;
  } slucajevi[] = {{k().Obicne, "no free platform"},
                   {k().GoreDole, "no free platform"},
                   {k().Prekidaci, "no free platform"}};
  for (auto s : slucajevi) {
    Ocisti();
    // The three platform pools share one message text, so a line left from the previous pool would
    // spoil this pool's count.
    igra.g.ClearLogs();
    GameObject* pool = s.h->gameObject();
    for (int i = 0; i < pool->childCount(); ++i)
      ASSERT_NE(s.h->NamestiNaPoziciji({0, 5 + 0.1f * static_cast<float>(i), 0}, -1), nullptr);
    // Positions are recorded after filling. The platforms stand 0.1 apart near height 5 while the
    // refused requests ask for height 50, so a platform taken from use would show as a large move.
    std::vector<Vec3> gde;
    for (GameObject* d : pool->children()) gde.push_back(d->position());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.h->NamestiNaPoziciji({2, 50, 0}, -1), nullptr);
    EXPECT_EQ(igra.g.LogCount(s.poruka), 1) << pool->name;
    for (int i = 0; i < pool->childCount(); ++i)
      EXPECT_EQ(pool->GetChild(i)->position(), gde[static_cast<size_t>(i)]) << pool->name;
  }
  Ocisti();
  auto* federi = E().FindIncludingInactive("FederiSve")->GetComponent<HolderPomoci>();
  // Pick-ups come from another holder type with its own message, so the same rule is checked again
  // for them.
  for (int i = 0; i < federi->gameObject()->childCount(); ++i) federi->NamestiNaPoziciji({0, 5, 0});
  igra.g.ClearLogs();
  EXPECT_EQ(federi->NamestiNaPoziciji({0, 6, 0}), nullptr);
  EXPECT_EQ(federi->NamestiNaPoziciji({0, 6, 0}), nullptr);
  EXPECT_EQ(igra.g.LogCount("no free pick-up"), 1);
}

TEST_F(JumpLevel, BelowSeventyFiveEveryStepIsTheDenseOrdinaryPattern) {
  // The last height, 74.9, sits just under the limit of 75. Korak empties the pools first, so the
  // 15 platforms counted below come from one step.
  for (float h : {0.f, 5.f, 22.5f, 47.f, 74.9f}) {
    EXPECT_EQ(Korak(h), std::vector<std::string>{"GenerishiGusteObicne"}) << h;
    EXPECT_EQ(Aktivnih(Pool("Obicne")), 15);
    EXPECT_EQ(k().PrethodnaPlatforma, 0);
  }
}

TEST_F(JumpLevel, BetweenFiveHundredFiftyAndFiveHundredSeventyEveryStepIsTheSecondMoverFamily) {
  // Set once before the loop, so the value 2 has to survive all twelve steps, not just one.
  k().PrethodnaPlatforma = 2;
  for (int i = 0; i < 12; ++i) {
    // Spreads twelve heights over the band without touching its upper end: i = 0 gives 550 and i =
    // 11 gives 569.9.
    const float h = 550 + 19.9f * static_cast<float>(i) / 11;
    const auto p = Korak(h);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0] == "GenLevoDesno2" || p[0] == "GenLevoDesno2SaLazne") << h << " " << p[0];
    EXPECT_EQ(k().PrethodnaPlatforma, 2) << "unchanged";
    EXPECT_EQ(k().prethodnaPrethodna, 13);
  }
}

TEST_F(JumpLevel, AfterAMovingSectionTwoStepsPauseThenTheAfterMovingPatternWhateverTheRoll) {
  std::set<std::string> izabrani;
  for (int seed = 0; seed < 6; ++seed) {
    Random::Seed(static_cast<uint64_t>(seed));
    // Kind 5 with a counter of 2 is the state the chooser leaves behind after laying a moving
    // section, as the last test of this suite finds.
    k().PrethodnaPlatforma = 5;
    k().PomeranjeBrojka = 2;
    EXPECT_TRUE(Korak(300).empty());
    EXPECT_TRUE(Korak(305).empty());
    EXPECT_EQ(k().PomeranjeBrojka, 0);
    // Height changes along with the seed, from 310 for seed 0 to 510 for seed 5, so neither the
    // roll nor the height band may displace this pattern.
    EXPECT_EQ(Korak(310 + 40.f * static_cast<float>(seed)),
              std::vector<std::string>{"GenerishiObicnePoslePomeranje"});
    EXPECT_EQ(k().PrethodnaPlatforma, 0);
    for (GameObject* d : Pool("Obicne")->children())
      if (d->activeSelf()) {
        // The pattern keeps to one lane, the one with index 5, so the jumper coming off the moving
        // section finds its platforms in a single column.
        EXPECT_NEAR(d->position().x, k().C(5), 1e-5f);
      }
  }
}

TEST_F(JumpLevel, WhileFlyingOnlyTheFlightFieldWithoutItemsExceptTheOverrideAfterAMovingSection) {
  // The flight flag stays set for the whole test, so both the plain flight steps and the
  // pending-section steps below run as if the jumper were flying.
  igra.p().FederAktivan = true;
  for (float h : {10.f, 120.f, 260.f, 560.f, 900.f}) {
    EXPECT_EQ(Korak(h), std::vector<std::string>{"GenerishiObicneDokLeti"}) << h;
    EXPECT_EQ(Aktivnih(Pool("Obicne")), 3);
    int predmeta = 0;
    for (GameObject* pool : Pool("PomociIMonsteriSve")->children())
      if (pool->name != "SveKoske") predmeta += Aktivnih(pool);
    EXPECT_EQ(predmeta, 0) << "flight-field platforms carry nothing";
  }
  // A moving section pending: the flight field, the pause ends, one platform 2 above.
  k().PomeranjeBrojka = 2;
  k().PrethodnaPlatforma = 5;
  // In flight a single step brings the counter from 2 to 0, while without a flight two empty steps
  // are needed. The flight field is laid first and the single platform after it.
  EXPECT_EQ(Korak(200), (std::vector<std::string>{"GenerishiObicneDokLeti", "NapraviJedan"}));
  EXPECT_EQ(k().PomeranjeBrojka, 0);
  // Flying right after it: the flight field and the after-moving override.
  EXPECT_EQ(Korak(205), (std::vector<std::string>{"GenerishiObicneDokLeti", "NapraviJedan",
                                                  "GenerishiObicnePoslePomeranje"}));
}

TEST_F(JumpLevel, StepsCloserThanATenthOfASecondAreDropped) {
  Ocisti();
  k().vremeKoraka = -1;
  k().Presao5Metra(10);
  const int n = k().brojKoraka;
  // No frame runs between the two calls, so no game time passes and the second step is dropped
  // without being counted.
  k().Presao5Metra(15);
  EXPECT_EQ(k().brojKoraka, n);
  // Seven frames at 60 Hz are about 0.117 s, just over the limit. Six would land on 0.1 s itself,
  // where rounding could decide the result.
  igra.g.RunFrames(7);
  k().Presao5Metra(15);
  EXPECT_EQ(k().brojKoraka, n + 1);
}

TEST_F(JumpLevel, ASpringLadderLaysItsFootNowAndItsTopAtTheNextStep) {
  k().FederSkela = 0;
  // Force the choice 11 by setting the ladder up as the chooser does.
  Ocisti();
  k().vremeKoraka = -1;
  k().FederSkela = 1;
  // Calling the foot's generator directly avoids waiting for a random choice. The height 315 is 15
  // above a step at 300, the same lead the moving-section test finds, and the step at 305 below is
  // then the next one.
  k().GenerisiLazneSpec21(315);
  EXPECT_EQ(Aktivnih(Pool("FederiSve")), 1) << "the foot always carries a spring";
  GameObject* feder = nullptr;
  for (GameObject* d : Pool("FederiSve")->children())
    if (d->activeSelf()) feder = d;
  EXPECT_NEAR(feder->position().x, k().C(0), 1e-5f);
  EXPECT_NEAR(feder->position().y, 315.2f, 1e-3f);
  // While FederSkela is 1 the next step lays only the ladder's top and clears the flag. A flag
  // left set would make later steps lay tops without a foot.
  EXPECT_EQ(Korak(305), std::vector<std::string>{"GenerisiLazneSpec22"});
  EXPECT_EQ(k().FederSkela, 0);
}

// Checks the item tables as pure functions, without a game: the roll that picks an item, the roll
// ranges that grow with height, and the highest roll at which an item asked for by code is placed.
TEST(JumpItems, TheRandomItemByItsRoll) {
  // The first and last roll of each band. The items take rolls 30 to 60, which is 31 rolls: 10 for
  // the spring, 8 for kElisa, 4 for the trampoline, 6 for the rocket and 3 for kDupli.
  struct Slucaj {
    int r, kod;
  } slucajevi[] = {{0, Kod::kNista},       {29, Kod::kNista},      {30, Kod::kFeder},
                   {39, Kod::kFeder},      {40, Kod::kElisa},      {47, Kod::kElisa},
                   {48, Kod::kTrampolina}, {51, Kod::kTrampolina}, {52, Kod::kRaketa},
                   {57, Kod::kRaketa},     {58, Kod::kDupli},      {60, Kod::kDupli},
                   {61, Kod::kNista},      {1299, Kod::kNista}};
  for (auto s : slucajevi) EXPECT_EQ(GenerishiPomociIMonstere::NestoZaBroj(s.r), s.kod) << s.r;
  // n is the range for a random item and m the range for one asked for by code. Wider ranges make
  // items rarer: 31 rolls out of 200 at height 50 are 15.5 percent, out of 1300 at height 2000
  // about 2.4 percent.
  struct Opseg {
    float y;
    int n, m;
  } opsezi[] = {{50, 200, 10},    {150, 250, 15},  {399, 300, 20},  {500, 450, 30},
                {700, 600, 40},   {900, 750, 50},  {1050, 850, 60}, {1200, 900, 80},
                {1400, 1000, 80}, {2000, 1300, 80}};
  for (auto o : opsezi) {
    EXPECT_EQ(GenerishiPomociIMonstere::OpsegNesto(o.y), o.n) << o.y;
    EXPECT_EQ(GenerishiPomociIMonstere::OpsegTacno(o.y), o.m) << o.y;
  }
  struct Sansa {
    int kod, najvisi;  // placed for rolls 0..najvisi, never above (-1: never)
  } sanse[] = {{0, -1}, {1, 24}, {2, 4},  {3, 2},  {4, -1},  {5, 4},
               {6, -1}, {7, 1},  {8, 24}, {9, 24}, {10, -1}, {-3, -1}};
  // Rolls up to 79 cover the widest range in the table above, 80. With najvisi at -1 the
  // comparison is false for every roll, so the code must never place anything.
  for (auto s : sanse)
    for (int r = 0; r < 80; ++r)
      EXPECT_EQ(GenerishiPomociIMonstere::TacnoPostavlja(s.kod, r), r <= s.najvisi)
          << "code " << s.kod << " roll " << r;
}

TEST_F(JumpLevel, ArgumentOneNeverCarriesAnItemAndZeroAtFiftyAboutThirtyOneIn200) {
  // Counts active pick-ups and monsters. Bones are left out because Ocisti does not switch them
  // off, so they would be counted again in each round.
  auto predmeta = [&] {
    int n = 0;
    for (GameObject* pool : Pool("PomociIMonsteriSve")->children())
      if (pool->name != "SveKoske") n += Aktivnih(pool);
    return n;
  };
  auto* obicne = k().Obicne.get();
  int sa = 0;
  const int kPuta = 1500;
  for (int i = 0; i < kPuta; ++i) {
    Ocisti();
    obicne->NamestiNaPoziciji({0, 50, 0}, 1);
    EXPECT_EQ(predmeta(), 0);
    Ocisti();
    obicne->NamestiNaPoziciji({0, 50, 0}, 0);
    sa += predmeta();
  }
  // At height 50 the range is 200 and 31 rolls give an item, so about 0.155 is expected. Over 1500
  // tries the standard error is near 0.009, which makes the tolerance of 0.03 a little more than
  // three of them.
  EXPECT_NEAR(static_cast<double>(sa) / kPuta, 31.0 / 200, 0.03);
}

// The certainty follows from the two tables above: code 9 is placed for rolls 0 to 24, and at
// height 399 the range is only 20. At 500 it is 30, so there the monster can fail to appear.
TEST_F(JumpLevel, CodeNineBelowFourHundredAlwaysPlacesAMonsterAboveThePlatform) {
  for (float y : {10.f, 150.f, 300.f, 399.f}) {
    // The argument carries the item code plus 21, so 30 asks for code 9.
    for (int arg : {30, 21 + 9}) {
      Ocisti();
      k().Obicne->NamestiNaPoziciji({1, y, 0}, arg);
      ASSERT_EQ(Aktivnih(Pool("MonsteriSve")), 1) << y;
      for (GameObject* m : Pool("MonsteriSve")->children())
        if (m->activeSelf()) {  // the one placed
          EXPECT_NEAR(m->position().y, y + 0.563f, 1e-3f);
          EXPECT_NEAR(m->position().x, 1, 1e-5f);
        }
    }
  }
}

TEST(JumpSwitches, TheSharedStateRunsZeroOneTwoOneZero) {
  // The lane and the direction are both static and outlive a game, so both are set. With the
  // direction left pointing down, the sequence from 0 would not be the one expected.
  HolderPrekidaciPlatforme::S = 0;
  HolderPrekidaciPlatforme::naGore = true;
  std::vector<int> niz;
  for (int i = 0; i < 8; ++i) {
    HolderPrekidaciPlatforme::PromeniStanje();
    niz.push_back(HolderPrekidaciPlatforme::S);
  }
  EXPECT_EQ(niz, (std::vector<int>{1, 2, 1, 0, 1, 2, 1, 0}));
}

TEST_F(JumpLevel, LandingOnASwitchSlidesEverySwitchPlatformToItsNextLaneAtAFifthAFrame) {
  HolderPrekidaciPlatforme::S = 0;
  HolderPrekidaciPlatforme::naGore = true;
  Ocisti();
  GameObject* a = k().Prekidaci->NamestiNaPoziciji({0, 8, 0}, 0);
  GameObject* b = k().Prekidaci->NamestiNaPoziciji({0, 9.5f, 0}, 0);
  // Lets both new platforms finish sliding to the lane of the current state, so the positions
  // recorded next are places of rest and not points on the way.
  igra.g.RunFrames(20);
  const float ax = a->position().x, bx = b->position().x;
  // Only one platform gets the message. The other has to move as well because the lane state is
  // shared by all of them.
  E().SendMessage(a, "PromeniStanje");
  EXPECT_EQ(HolderPrekidaciPlatforme::S, 1);
  igra.g.RunFrames(1);
  EXPECT_NEAR(std::fabs(a->position().x - ax), 0.2f, 1e-3f) << "0.2 units in a 60 Hz frame";
  // Twenty frames at 0.2 units cover up to 4 units. The float comparison with CiljX then requires
  // each platform to stop on its target without overshooting or swinging around it.
  igra.g.RunFrames(20);
  const auto* pa = a->GetComponent<PrekidacPlatforma>();
  const auto* pb = b->GetComponent<PrekidacPlatforma>();
  EXPECT_FLOAT_EQ(a->position().x, pa->CiljX());
  EXPECT_FLOAT_EQ(b->position().x, pb->CiljX());
  EXPECT_NE(a->position().x, ax);
  EXPECT_NE(b->position().x, bx);
}

TEST_F(JumpLevel, TwoLandingsOnATapMovedPlatformShowOneNewPlatformAndTheHintOnce) {
  Ocisti();
  GameObject* pool = Pool("Pomeranje");
  GameObject* prva = k().Pomeranje->NamestiNaPoziciji({k().C(0), 10, 0}, 0);
  ASSERT_NE(prva, nullptr);
  EXPECT_FALSE(prva->Find("Strelice")->activeSelf()) << "the first of a chain needs no drag";
  // Two landings in a row on the same platform must bring out one successor, not two; the count of
  // 2 below includes the platform landed on.
  E().SendMessage(prva, "SkocioNaMene");
  E().SendMessage(prva, "SkocioNaMene");
  EXPECT_EQ(Aktivnih(pool), 2);
  EXPECT_EQ(prva->GetChild(0)->name, "PlatformaDetePomeranje2");
  GameObject* druga = nullptr;
  for (GameObject* d : pool->children())
    if (d->activeSelf() && d != prva) druga = d;
  ASSERT_NE(druga, nullptr);
  EXPECT_FLOAT_EQ(druga->position().x, -2);
  EXPECT_NEAR(druga->position().y, igra.kamera().ViewportToWorld({0, 7.f / 8}).y, 1e-4f);
  EXPECT_TRUE(druga->Find("Strelice")->activeSelf());
  EXPECT_TRUE(igra.Prikazan("TapMove"));
  EXPECT_EQ(Store::GetString(keys::TapMove), "aaa");
  // The drag: a press on its top and a move carry it under the finger.
  const Vec2 od = igra.Ekran(druga->position().xy());
  igra.g.Down(od.x, od.y);
  // The press gets a frame of its own so that the platform is taken before the pointer moves.
  igra.g.RunFrames(1);
  const Vec2 cilj = igra.Ekran({1, druga->position().y});
  igra.g.Move(cilj.x, cilj.y);
  igra.g.RunFrames(1);
  EXPECT_NEAR(druga->position().x, 1, 0.02f);
  // A pointer beyond the picture (the bars beside it in a wide window, or outside the window
  // while the button is held) holds the platform at the picture's edge, in sight.
  igra.g.Move(1100, cilj.y);
  igra.g.RunFrames(1);
  const Rect view = igra.kamera().WorldRect();
  EXPECT_NEAR(druga->position().x, view.x + view.w, 0.02f);
  // This point is outside on both axes. Screen y grows downwards, so a negative y means above the
  // picture and the platform has to stop at the left and top edges.
  igra.g.Move(-300, -400);
  igra.g.RunFrames(1);
  EXPECT_NEAR(druga->position().x, view.x, 0.02f);
  // The view is read again for the vertical edge because the camera can rise between frames, while
  // the horizontal edges from the earlier reading still hold.
  EXPECT_NEAR(druga->position().y, igra.kamera().WorldRect().y + igra.kamera().WorldRect().h,
              0.02f);
  igra.g.Move(cilj.x, cilj.y);
  igra.g.RunFrames(1);
  igra.g.Up(cilj.x, cilj.y);
  igra.g.RunFrames(1);
  EXPECT_NEAR(druga->position().x, 1, 0.02f);
}

TEST_F(JumpLevel, AppearingPlatformsShowTheNextOneWhenLandedOn) {
  Ocisti();
  GameObject* pool = Pool("Pojavljivanje");
  k().Pojavljivanje->NamestiNaPoziciji({0, 10, 0}, 5);
  k().Pojavljivanje->NamestiNaPoziciji({0, 12.25f, 0}, 0);
  // Both requests took a platform from the pool, but the second stays switched off at its place
  // until the first is landed on.
  EXPECT_EQ(Aktivnih(pool), 1);
  E().SendMessage(pool->GetChild(0), "SkocioNaMene");
  EXPECT_FALSE(pool->GetChild(0)->activeSelf());
  EXPECT_TRUE(pool->GetChild(1)->activeSelf());
  EXPECT_FLOAT_EQ(pool->GetChild(1)->position().y, 12.25f);
  EXPECT_TRUE(igra.g.LogContains("Skocio na: 0"));
}

TEST_F(JumpLevel, AVanishingPlatformGoesWhenLandedOnOrAfterItsDelayWhenConfirmed) {
  Ocisti();
  GameObject* a = k().Nestajajuce->NamestiNaPoziciji({0, 2, 0}, 1);  // confirmed
  GameObject* b = k().Nestajajuce->NamestiNaPoziciji({1, 3, 0}, 0);
  // The longest wait is 4 s, and the other 0.8 s leave time for the vanishing itself, the same
  // allowance the landed-on platform gets below. The unconfirmed one must outlast all of it.
  igra.g.RunSeconds(4.8);
  EXPECT_FALSE(a->activeSelf()) << "vanished within 1 to 4 s of being seen";
  EXPECT_TRUE(b->activeSelf());
  E().SendMessage(b, "UgasiSeSkocio");
  igra.g.RunSeconds(0.8);
  EXPECT_FALSE(b->activeSelf());
}

TEST_F(JumpLevel, ABoneFliesToTheJumperAlmostThreeTimesFasterDuringAFlight) {
  for (bool let : {false, true}) {
    GameObject* kosti = Pool("SveKoske");
    // Each pass uses another bone, since the one from the first pass has already been collected.
    GameObject* b = kosti->GetChild(let ? 1 : 0);
    b->SetActive(true);
    b->SetPosition({2, igra.y() + 3, 0});
    auto* koska = b->GetComponent<Koska>();
    koska->BezierTime = 0;
    Pudla::ZmajKoske = let;
    // Without gravity or speed the jumper hangs still, so the bone flies to a fixed target and no
    // landing disturbs the measurement.
    igra.telo().SetGravityScale(0);
    igra.telo().SetVelocity({0, 0, 0});
    koska->PokupioTe(&igra.pudlaObj());
    igra.g.RunFrames(6);  // 0.1 s
    // In 0.1 s the curve parameter grows by 0.13 at the normal rate of 1.3 per second and by 0.37
    // at 3.7 per second during a flight, a ratio of about 2.8.
    EXPECT_NEAR(koska->BezierTime, let ? 0.37f : 0.13f, 0.02f);
    // Another second brings even the slower bone past the end of its curve: 0.13 + 1.3 is more
    // than 1.
    igra.g.RunSeconds(1);
    EXPECT_FALSE(b->activeSelf()) << "reached the jumper and was collected";
  }
  // The flag is static, so leaving it set would speed up the bones in whatever test runs next in
  // this process.
  Pudla::ZmajKoske = false;
}

TEST_F(JumpLevel, TheCameraNeverFallsAndAJumperFarBelowItMeetsTheKillZone) {
  Ocisti();
  igra.telo().SetVelocity({0, 12, 0});
  igra.pudlaObj().SetPosition({0, 30, 0});
  igra.p().PozicijaZaPravljenje = 1000;  // no new chunks
  float najvisa = -1e9f;
  int kadrova = 0;
  // The cap of 600 frames, 10 s at 60 Hz, ends the loop if the jumper never dies; the assertion
  // after it then reports that.
  while (!igra.p().poginuoJeSkroz && kadrova++ < 600) {
    igra.g.RunFrames(1);
    const float c = igra.kamera().gameObject()->position().y;
    ASSERT_GE(c, najvisa - 1e-5f) << "the camera went down";
    najvisa = c;
    const float z = igra.g.engine().Find("KrajIgre")->position().y;
    if (!igra.p().poginuoJeSkroz) {
      // The zone may not drop more than 6 below the camera. The frame of death is left out, so the
      // rule covers only the running game.
      EXPECT_GE(z, c - 6 - 1e-4f);
    }
  }
  ASSERT_TRUE(igra.p().poginuoJeSkroz);
  // Measured from the highest camera position: with the zone 6 below it, 5.5 to 7 leaves room for
  // the colliders' sizes and for the distance fallen in one frame.
  EXPECT_LT(igra.y(), najvisa - 5.5f) << "died only once out of view, about 6 below the camera";
  EXPECT_GT(igra.y(), najvisa - 7);
  EXPECT_EQ(Store::GetInt(keys::MissedPlatform), 1);
}

TEST_F(JumpLevel, CloudsOutOfViewGoUpAHundredButNotWhilePaused) {
  GameObject* grupa = Pool("Oblaci0");
  igra.g.TapObject("PauzaDugme");
  igra.g.RunFrames(2);
  // Mrtav is also true during a pause, not just after death, and it is the sign used here that the
  // pause has taken hold.
  ASSERT_TRUE(Pudla::Mrtav);
  // The group is left below the view while the game is paused.
  const float ispod = igra.kamera().gameObject()->position().y - 20;
  grupa->SetPosition({0, ispod, 0});
  igra.g.RunFrames(3);
  EXPECT_FLOAT_EQ(grupa->position().y, ispod);
  igra.g.TapObject("Resume");
  igra.g.RunFrames(2);
  ASSERT_FALSE(Pudla::Mrtav);
  igra.g.RunFrames(1);
  EXPECT_FLOAT_EQ(grupa->position().y, ispod + 100);
}

TEST_F(JumpLevel, ACloudOrFarGroupGoesUpOnlyOnceNoneOfItsPicturesIsInView) {
  Ocisti();
  igra.telo().SetGravityScale(0);
  igra.telo().SetVelocity({0, 0, 0});
  igra.p().PozicijaZaPravljenje = 1e6f;  // no new chunks
  std::vector<GameObject*> grupe;
  for (int i = 0; i < 8; ++i) grupe.push_back(Pool("Oblaci" + std::to_string(i)));
  for (int i = 0; i < 5; ++i) grupe.push_back(Pool("Daleko" + std::to_string(i)));
  // Only the vertical overlap counts, and a picture that just touches the view's edge still counts
  // as visible. One such picture is enough to keep the whole group in place.
  auto uPogledu = [&](GameObject* grupa) {
    const Rect v = igra.kamera().WorldRect();
    for (GameObject* d : grupa->children()) {
      const Rect b = d->GetComponent<SpriteRenderer>()->Bounds();
      if (b.y <= v.y + v.h && b.y + b.h >= v.y) return true;
    }
    return false;
  };
  int skokova = 0;
  for (int f = 0; f < 900; ++f) {
    std::vector<float> pre;
    std::vector<bool> vidljiva;
    for (GameObject* g : grupe) {
      // Height and visibility are noted before the frame, because afterwards a recycled group is
      // far above the view and its earlier state can no longer be told.
      pre.push_back(g->localPosition.y);
      vidljiva.push_back(uPogledu(g));
    }
    const Vec3 ja = igra.pudlaObj().position();
    igra.pudlaObj().SetPosition({ja.x, ja.y + 0.25f, 0});
    igra.g.RunFrames(1);
    for (size_t i = 0; i < grupe.size(); ++i) {
      // Recycling lifts a group by 100, so a threshold of 50 separates it from the small shifts of
      // a single frame.
      if (grupe[i]->localPosition.y - pre[i] < 50) continue;
      ++skokova;
      EXPECT_FALSE(vidljiva[i]) << grupe[i]->name << " left the view while a picture of it showed";
    }
  }
  EXPECT_GE(skokova, 8) << "the climb of 225 units recycles every cloud group";
}

TEST_F(JumpLevel, ATapMovedPlatformHeldByTheFingerStaysPutWhileTheGameIsPaused) {
  Ocisti();
  GameObject* prva = k().Pomeranje->NamestiNaPoziciji({k().C(0), igra.y() + 2, 0}, 0);
  ASSERT_NE(prva, nullptr);
  const Vec3 mesto = prva->position();
  const Vec2 od = igra.Ekran(mesto.xy());
  igra.g.Down(od.x, od.y);
  igra.g.RunFrames(1);
  // Makes sure the finger really holds the platform. Otherwise the checks after the pause would
  // pass simply because nothing was being dragged.
  ASSERT_TRUE(E().Find("KliktanjeNaPlatforme")->GetComponent<KliktanjeNaPlatforme>()->Pomeraj);
  igra.p().Pauziraj();
  const Vec2 cilj = igra.Ekran({mesto.x + 1.5f, mesto.y - 1});
  igra.g.Move(cilj.x, cilj.y);
  igra.g.RunFrames(3);
  EXPECT_NEAR(prva->position().x, mesto.x, 0.05f);
  EXPECT_NEAR(prva->position().y, mesto.y, 0.05f);
  igra.g.Up(cilj.x, cilj.y);
  igra.g.RunFrames(1);
}

TEST_F(JumpLevel, TheFarLayerTrailsTheCameraByHalfItsRiseFromTheStart) {
  // The camera starts half a unit above the jumper's starting height, and the layer's shift is
  // measured from there, not from zero.
  const float pocetak = jump::kPocetakY + 0.5f;
  GameObject* paralax = Pool("Paralax");
  EXPECT_NEAR(paralax->localPosition.y, 0, 1e-4f) << "no jump on the first frames";
  igra.telo().SetGravityScale(0);
  igra.telo().SetVelocity({0, 0, 0});
  igra.p().PozicijaZaPravljenje = 1e6f;
  igra.pudlaObj().SetPosition({0, 20, 0});
  igra.g.RunFrames(2);
  const float kam = igra.kamera().gameObject()->position().y;
  ASSERT_GT(kam, 20);
  // Half the camera's rise, taken downwards: a camera 10 units above its start puts the layer at a
  // local y of -5.
  EXPECT_NEAR(paralax->localPosition.y, (pocetak - kam) * 0.5f, 1e-3f);
}

TEST(JumpTexts, EveryLabelOfTheSceneInTheStoredLanguage) {
  for (const char* jezik : {"Nemacki", "Tajlandski", "Engleski"}) {
    Igra igra({"--seed", "7"}, [&](Engine&) {
      // The stored key and the parser's static language are set together before the scene loads,
      // so its labels and the file read below are in the same language.
      Store::SetString("jezik", jezik);
      XMLParser::jezik = jezik;
    });
    const TextFile f(std::string("Lokalizacija/") + jezik + "Interfejs");
    const std::pair<const char*, int> mapa[] = {
        {"PauzaNaslov", 39},     {"PauzaNastaviTekst", 35}, {"PauzaPonovoTekst", 36},
        {"PauzaIzlazTekst", 37}, {"UputstvoTekst", 61},     {"KrajNaslov", 96},
        {"KrajSkorNaslov", 97},  {"KrajNajboljiNaslov", 98}};
    for (auto [ime, unos] : mapa) {
      GameObject* o = E().FindIncludingInactive(ime);
      ASSERT_NE(o, nullptr) << ime;
      EXPECT_EQ(o->GetComponent<TextRenderer>()->text, f.Entry(unos).value_or("?"))
          << jezik << " " << ime;
    }
  }
}

TEST(JumpRefreshRate, SwitchPlatformsAndBonesMoveAsFarInATenthOfASecondAtAnyRate) {
  // The lane state is static and changed for each rate below, so it is kept here and put back at
  // the end for the tests that follow.
  const int s0 = HolderPrekidaciPlatforme::S;
  for (int fps : {30, 60, 120, 240}) {
    Igra igra({"--seed", "7", "--fps", std::to_string(fps)});
    igra.telo().SetGravityScale(0);
    igra.telo().SetVelocity({0, 0, 0});
    igra.p().PozicijaZaPravljenje = 1e6f;
    HolderPrekidaciPlatforme::S = 2;
    GameObject* prekidac = igra.k().Prekidaci->NamestiNaPoziciji({-2, igra.y() + 3, 0}, 0);
    ASSERT_NE(prekidac, nullptr);
    // The expected move to the right from -2 holds only for a platform without Kontra, so the test
    // stops here if the pool hands out the other kind.
    ASSERT_FALSE(prekidac->GetComponent<PrekidacPlatforma>()->Kontra);
    GameObject* kost = E().FindIncludingInactive("SveKoske")->GetChild(0);
    kost->SetActive(true);
    kost->SetPosition({2, igra.y() + 3, 0});
    auto* koska = kost->GetComponent<Koska>();
    koska->BezierTime = 0;
    koska->PokupioTe(&igra.pudlaObj());
    // All four rates divide by ten, so this is 0.1 s each time: 3, 6, 12 or 24 frames.
    igra.g.RunFrames(fps / 10);
    // The speed is 12 units a second whatever the rate: 3 steps of 0.4 at 30 Hz or 24 steps of
    // 0.05 at 240 Hz both make 1.2.
    EXPECT_NEAR(prekidac->position().x, -2 + 1.2f, 1e-3f) << fps << " Hz";
    EXPECT_NEAR(koska->BezierTime, 0.13f, 1e-3f) << fps << " Hz";
  }
  HolderPrekidaciPlatforme::S = s0;
}

TEST_F(JumpLevel, EachReuseOfASecondPoolMoverSwingsItFasterTheFirstPoolKeepsItsSpeed) {
  struct Slucaj {
    HolderPlatformi* pool;
    bool raste;
  } slucajevi[] = {{k().LevoDesno2, true}, {k().Lazne2, true}, {k().LevoDesno, false}};
  for (auto s : slucajevi) {
    Ocisti();
    GameObject* prva = s.pool->gameObject()->GetChild(0);
    // The sign of the speed is its direction, so growth is compared on absolute values and the
    // sign is checked on its own.
    float brzina = prva->GetComponent<Njihanje>()->brzina;
    for (int i = 0; i < 3; ++i) {
      // With the pool emptied, the first child is the one handed out each time, so its speed can
      // be followed from one reuse to the next.
      ASSERT_EQ(s.pool->NamestiNaPoziciji({0, 30, 0}, 0), prva);
      const float sada = prva->GetComponent<Njihanje>()->brzina;
      EXPECT_EQ(sada > 0, brzina > 0) << s.pool->gameObject()->name;
      if (s.raste) {
        // Each reuse adds between 0.02 and 0.04, so three of them make the mover 0.06 to 0.12
        // faster. The small margin is for float rounding.
        EXPECT_GE(std::fabs(sada) - std::fabs(brzina), 0.02f - 1e-5f);
        EXPECT_LE(std::fabs(sada) - std::fabs(brzina), 0.04f + 1e-5f);
      } else {
        EXPECT_FLOAT_EQ(sada, brzina);
      }
      brzina = sada;
      // Switching it off returns it to the pool; otherwise the next request would hand out another
      // child.
      prva->SetActive(false);
    }
  }
}

TEST_F(JumpLevel, AMovingSectionLaysATapMovedPlatformAtTheFirstLaneAndPausesTwoSteps) {
  int koraka = 0;
  std::vector<std::string> p;
  // The chooser picks a moving section by chance, so steps are repeated until one comes, with a
  // limit so that a section that is never chosen fails the test instead of hanging it.
  while (koraka++ < 3000) {
    // The chooser's memory is cleared each round, so a pause, an after-moving pattern or a
    // ladder's top left from the previous step cannot take the place of a free choice.
    k().PrethodnaPlatforma = 0;
    k().PomeranjeBrojka = 0;
    k().FederSkela = 0;
    p = Korak(250);
    if (k().PrethodnaPlatforma == 5) break;
  }
  ASSERT_EQ(k().PrethodnaPlatforma, 5) << "no moving section in " << koraka << " steps";
  EXPECT_EQ(p, std::vector<std::string>{"GenerishiPomeranje"});
  EXPECT_EQ(k().PomeranjeBrojka, 2);
  EXPECT_EQ(Aktivnih(Pool("Obicne")), 0);
  GameObject* pomeranje = Pool("Pomeranje");
  ASSERT_EQ(Aktivnih(pomeranje), 1);
  const Vec3 gde = pomeranje->GetChild(0)->position();
  EXPECT_NEAR(gde.x, k().C(0), 1e-5f);
  // A step at 250 lays its platform 15 higher, at 265, and the holder's own height mark below
  // stands another 15 above that, at 280.
  EXPECT_NEAR(gde.y, 265, 1e-4f);
  EXPECT_NEAR(k().Pomeranje->visina, 280, 1e-4f);
}

}  // namespace
}  // namespace vurble
