// The jumper's rules: steering, the landing test, every special contact, power-up timers,
// death with the best score and the statistics, pause.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/render/Animator.h"
#include "tests/games/jump/jump_util.h"

namespace vurble {
namespace {

using jumptest::Igra;

// A thing touching the jumper: a trigger object (under a parent, which receives the messages of
// platform tops) at an offset from the jumper. Its collider is switched off at once so that only
// the contact the test hands over is seen.
struct Dodir {
  GameObject* roditelj;
  GameObject* o;
  // Stays disabled for the object's whole life. A test passes it straight to OnTriggerEnter, so a
  // contact happens exactly when the test makes that call and the physics steps add none of their
  // own.
  Collider* c;
};

// Stands in for the platform's parent and writes down which of the three messages came, in order
// of arrival. An empty list therefore means the contact sent none of these three.
class Poruke : public Behaviour {
 public:
  VURBLE_COMPONENT(Poruke)
  Poruke() {
    // The lambda keeps a copy of the pointer, not a reference to the loop variable. The pointer
    // leads to a string literal, so it is still good when a message arrives long after the
    // constructor has ended.
    for (const char* m : {"PromeniStanje", "SkocioNaMene", "UgasiSeSkocio"})
      On(m, [this, m] { primljene.emplace_back(m); });
  }
  std::vector<std::string> primljene;
};

// Gives a test its own run with the jumper hanging at height 40. Contacts are handed over directly
// and frames pass only when the test runs them, so position and score change just where the test
// expects it.
class JumpJumper : public ::testing::Test {
 protected:
  Igra igra;
  Pudla& p() { return igra.p(); }

  void SetUp() override {
    // Hold the jumper still in the air, away from every platform of the starting field.
    igra.telo().SetGravityScale(0);
    // Contact offsets are measured from here: an offset of -0.5 puts a platform at 39.5, the
    // number the landing checks use.
    igra.pudlaObj().SetPosition({0, 40, 0});
    igra.telo().SetVelocity({0, 0, 0});
    igra.p().PozicijaZaPravljenje = 40;  // no generator step (and its 8 points) up here
    // The score is a static member, so it outlives a run; without this reset a test could begin
    // with points left by an earlier one.
    Pudla::PoeniBroj = 0;
  }

  // The offset is taken from where the jumper is at the time of the call, so it can also be used
  // after the jumper has moved.
  Dodir Napravi(const std::string& ime, Vec2 pomak) {
    GameObject* r = E().CreateObject("Roditelj");
    r->AddComponent<Poruke>();
    GameObject* o = E().CreateObject(ime, r);
    const Vec3 ja = igra.pudlaObj().position();
    o->SetPosition({ja.x + pomak.x, ja.y + pomak.y, 0});
    Collider* c = Collider::Box(o, {0.5f, 0.2f}, {}, true);
    c->SetEnabled(false);
    return {r, o, c};
  }
  // Touches the thing while moving at vertical speed `vy`.
  Dodir Dodirni(const std::string& ime, Vec2 pomak, float vy) {
    // The speed is set last, straight before the contact, because the landing rules look at
    // whether the jumper is falling. The returned objects let the caller check what the contact
    // did to them.
    Dodir d = Napravi(ime, pomak);
    igra.telo().SetVelocity({0.5f, vy, 0});
    p().OnTriggerEnter(*d.c);
    return d;
  }
  float vy() { return igra.telo().velocity().y; }
};

TEST(JumpSteering, TheStepIsATiltOverSixCappedAtOneG) {
  struct Slucaj {
    // The tilt is first limited to the range -1 to 1 and then divided by 6. So 0.3 gives 0.05,
    // while 1.5 and 4 both give the same 1/6 as a tilt of exactly 1, and -2.5 gives -1/6.
    float ax, korak;
  } slucajevi[] = {{0, 0},          {0.3f, 0.05f}, {0.6f, 0.1f},   {1, 1 / 6.f},
                   {1.5f, 1 / 6.f}, {4, 1 / 6.f},  {-1, -1 / 6.f}, {-2.5f, -1 / 6.f}};
  for (auto s : slucajevi) EXPECT_NEAR(Pudla::KorakNagiba(s.ax), s.korak, 1e-6f) << "tilt " << s.ax;
}

TEST_F(JumpJumper, ATiltBeyondOneGMovesASixthOfAUnitAPhysicsStepAndWrapsAtTheEdge) {
  igra.g.engine().input.Tilt(2.5f);
  const float x0 = igra.pudlaObj().position().x;
  igra.g.RunFrames(6);  // 0.1 s: five physics steps of 0.02 s
  // Rounded rather than cut off: a quotient that comes out a hair under 5 would otherwise become
  // 4. Five steps of 1/6 make about 0.83 units of travel.
  const int koraka = static_cast<int>(std::lround(0.1 / E().fixedDeltaTime));
  EXPECT_NEAR(igra.pudlaObj().position().x - x0, koraka / 6.f, 0.02f);
  EXPECT_FALSE(p().Levo) << "tilted right: faces right";
  // Past the right edge it comes back at the left one.
  igra.pudlaObj().SetPosition({-p().Granica - 0.05f, 40, 0});
  // Granica is the left edge and is negative, so the start lies 0.05 inside the right edge. Two
  // frames are about 0.033 s, enough for at least one physics step, and a step of 1/6 carries the
  // jumper over the edge.
  igra.g.RunFrames(2);
  EXPECT_LT(igra.pudlaObj().position().x, 0);
  // The tolerance of 0.2 is wider than one step of 1/6, so the check holds whether the jumper has
  // made no step, one or two since it wrapped.
  EXPECT_NEAR(igra.pudlaObj().position().x, p().Granica + 1 / 6.f, 0.2f);
}

TEST_F(JumpJumper, TwentyPointsOnlyForAPlatformMoreThanTwoAboveTheHighestLanded) {
  // The jumper is at 40, the platform 0.5 below it, at 39.5.
  struct Slucaj {
    float najvisa;
    // Points need a height gain strictly greater than 2. With the platform at 39.5, a highest
    // landing of 37.4 leaves a gain of 2.1 and earns 20, while 37.5 leaves exactly 2 and earns
    // nothing. Both 39.5 and 37.5 are exact in a float, so rounding can't tip the border row.
    int poena;
  } slucajevi[] = {{-10, 20},  // the first landing of a run always counts
                   {37.4f, 20},
                   {37.5f, 0},
                   {38.5f, 0},
                   {39.5f, 0}};
  for (auto s : slucajevi) {
    // A scoring landing raises this height, so it is set again for each row; otherwise the second
    // row would measure from the 39.5 left by the first.
    p().PozicijaPrethodnaPlatforma = s.najvisa;
    // Any value but zero will do: it makes the reset to 0 after a landing without points visible.
    p().brojSkokaNaGore = 5;
    Pudla::PoeniBroj = 0;
    // No frame runs between the rows, so the jumper is still at 40 although the landing before
    // gave it an upward speed.
    Dodirni("PlatformaDete", {0, -0.5f}, -3);
    EXPECT_FLOAT_EQ(Pudla::PoeniBroj, static_cast<float>(s.poena)) << "highest " << s.najvisa;
    EXPECT_FLOAT_EQ(vy(), jump::kOdskok) << "every landing bounces";
    if (s.poena == 0) {
      EXPECT_EQ(p().brojSkokaNaGore, 0);
      EXPECT_FLOAT_EQ(p().PozicijaPrethodnaPlatforma, s.najvisa);
    } else {
      // A scoring landing moves the mark up to the height of the platform itself, not of the
      // jumper: 39.5, not 40.
      EXPECT_FLOAT_EQ(p().PozicijaPrethodnaPlatforma, 39.5f);
    }
  }
}

// A landing needs a falling jumper, a platform far enough below it and a small enough sideways
// distance. Each row breaks one of these and keeps the others: {0.61, -0.5} at -3 falls from the
// right height but is too far to the side.
TEST_F(JumpJumper, RisingThroughTouchingFromBelowOrFromTheSideDoesNothing) {
  struct Slucaj {
    const char* sta;
    Vec2 pomak;
    float vy;
  } slucajevi[] = {{"rising", {0, -0.5f}, 2},
                   {"at rest", {0, -0.5f}, 0},
                   {"top within 0.2 below", {0, -0.15f}, -3},
                   {"above the feet", {0, 0.3f}, -3},
                   {"0.6 to the right", {0.61f, -0.5f}, -3},
                   {"0.6 to the left", {-0.61f, -0.5f}, -3}};
  for (const char* ime : {"PlatformaDete", "PlatformaLazna", "Feder", "PlatformaPrekidac"}) {
    for (auto s : slucajevi) {
      Pudla::PoeniBroj = 0;
      Dodir d = Dodirni(ime, s.pomak, s.vy);
      // An unchanged speed shows that there was no bounce. The four names would each react
      // differently to a real landing, so all of them must pass through the same test first.
      EXPECT_FLOAT_EQ(vy(), s.vy) << ime << ": " << s.sta;
      EXPECT_FLOAT_EQ(Pudla::PoeniBroj, 0) << ime << ": " << s.sta;
      EXPECT_TRUE(d.roditelj->GetComponent<Poruke>()->primljene.empty()) << ime;
    }
  }
}

TEST(JumpContacts, EverySpecialContactRow) {
  struct Slucaj {
    const char* ime;
    int pudlica;
    bool stit;
    Vec2 pomak;
    float poena, vy;  // vy after the contact (falling at -3 before)
    // The one message the parent must receive. With nullptr the row makes no claim about messages,
    // and they are not looked at.
    const char* poruka;
    // Rows that stop early leave these false, which reads as: parent still on, object still on,
    // jumper alive.
    bool ugasenRoditelj, ugasen, mrtav;
  } slucajevi[] = {
      {"PlatformaPrekidac", 0, false, {0, -0.5f}, 20 + 21, jump::kOdskok, "PromeniStanje"},
      {"PlatformaPojavljivanje", 0, false, {0, -0.5f}, 20 + 52, jump::kOdskok, "SkocioNaMene"},
      {"PlatformaDetePomeranje", 0, false, {0, -0.5f}, 20 + 100, jump::kOdskok, "SkocioNaMene"},
      {"PlatformaDetePomeranje2", 0, false, {0, -0.5f}, 20, jump::kOdskok, nullptr},
      {"PlatformaDeteNestaje", 0, false, {0, -0.5f}, 20, jump::kOdskok, "UgasiSeSkocio"},
      {"PlatformaKadSkocis", 0, false, {0, -0.5f}, 20, jump::kOdskok, nullptr, true},
      {"PlatformaLazna", 0, false, {0, -0.5f}, 8, -3, nullptr},
      {"PlatformaLazna", 1, false, {0, -0.5f}, 0, jump::kOdskok, nullptr},
      {"Feder", 0, false, {0, -0.5f}, 34, jump::kFeder, nullptr},
      {"Odskocna", 0, false, {0, -0.5f}, 60, jump::kOdskocna, nullptr},
      {"Raketa", 0, false, {0, 0}, 0, jump::kBrzinaRakete, nullptr, false, true},
      {"Elisa", 0, false, {0, 0}, 0, jump::kBrzinaElise, nullptr, false, true},
      {"Monster", 0, false, {0.3f, -0.3f}, 24, jump::kOdskok, nullptr, true},   // stomp
      {"Monster", 0, false, {0.9f, -0.3f}, 0, 0, nullptr, false, false, true},  // death stops
      {"Monster", 0, true, {0.9f, -0.3f}, 11, -3, nullptr},
      {"Monster", 2, false, {0.2f, 0.3f}, 11, -3, nullptr},
      {"Stit", 0, false, {0, 0}, 15, -3, nullptr, false, true},
      {"DupliPoeni", 0, false, {0, 0}, 15, -3, nullptr, false, true},
      {"Magnet", 0, false, {0, 0}, 15, -3, nullptr, false, true},
      {"MegaSize", 0, false, {0, 0}, 15, -3, nullptr, false, true},
      {"Koska", 0, false, {0.2f, 0.1f}, 2, -3, nullptr, false, true},
  };
  for (auto s : slucajevi) {
    // A new run also forgets the highest landing, so each platform row that pays for height gets
    // its 20 again. A sum such as 20 + 21 is that height reward plus what the kind of platform
    // adds.
    Igra svez;  // a fresh run for every row
    Pudla& pu = svez.p();
    svez.telo().SetGravityScale(0);
    svez.pudlaObj().SetPosition({0, 40, 0});
    // Changes the outcome of some contacts. With 1 the jumper bounces off PlatformaLazna for no
    // points instead of falling through it for 8; with 2 it survives a monster for 11 points, just
    // as it does with the shield.
    pu.BrojkaPudlica = s.pudlica;
    pu.PokupljenStit = s.stit;
    Pudla::PoeniBroj = 0;
    GameObject* r = E().CreateObject("Roditelj");
    auto* poruke = r->AddComponent<Poruke>();
    GameObject* o = E().CreateObject(s.ime, r);
    // The other kinds are told apart by name alone here; a bone is given its component as well.
    if (std::string(s.ime) == "Koska") o->AddComponent<Koska>();
    o->SetPosition({s.pomak.x, 40 + s.pomak.y, 0});
    Collider* c = Collider::Box(o, {0.5f, 0.2f}, {}, true);
    c->SetEnabled(false);
    svez.telo().SetVelocity({0.5f, -3, 0});
    pu.OnTriggerEnter(*c);
    EXPECT_FLOAT_EQ(Pudla::PoeniBroj, s.poena) << s.ime << " ability " << s.pudlica;
    EXPECT_FLOAT_EQ(svez.telo().velocity().y, s.vy) << s.ime << " ability " << s.pudlica;
    if (s.poruka) {
      // An assertion that stops the test, because the next line reads the first element and must
      // not do so on an empty list.
      ASSERT_EQ(poruke->primljene.size(), 1u) << s.ime;
      EXPECT_EQ(poruke->primljene[0], s.poruka);
    }
    EXPECT_EQ(!r->activeSelf(), s.ugasenRoditelj) << s.ime;
    // A child counts as inactive in the hierarchy when its parent is off, so a row that switches
    // off the parent expects the object gone too, even if its own flag was left alone.
    EXPECT_EQ(!o->activeInHierarchy(), s.ugasen || s.ugasenRoditelj) << s.ime;
    EXPECT_EQ(pu.poginuoJeSkroz, s.mrtav) << s.ime;
    EXPECT_EQ(svez.Prikazan("KrajIgrice"), s.mrtav) << s.ime;
  }
}

TEST_F(JumpJumper, FlightsIgnoreSpringsTrampolinesMonstersAndASecondFlight) {
  Dodirni("Raketa", {0, 0}, -3);
  ASSERT_TRUE(p().RaketaAktivna);
  EXPECT_FLOAT_EQ(igra.telo().gravityScale(), 0);
  for (const char* ime : {"Feder", "Odskocna", "Monster", "Elisa", "Raketa", "MegaSize"}) {
    Pudla::PoeniBroj = 0;
    // The offset and the rising speed are the same for all six. A monster at 0.9 to the side kills
    // a falling jumper without a shield, so surviving it here is owed to the flight.
    Dodir d = Dodirni(ime, {0.9f, -0.5f}, 10);
    EXPECT_FLOAT_EQ(Pudla::PoeniBroj, 0) << ime;
    EXPECT_TRUE(d.o->activeSelf()) << ime << " stays in place";
    EXPECT_FALSE(p().poginuoJeSkroz) << ime;
  }
  // The rocket lasts 5 s and blinks out in 0.4 s more.
  igra.g.RunSeconds(5.1);
  EXPECT_FALSE(Pudla::ZmajKoske);
  // SetUp had turned gravity off before the flight, so a value of 1 shows that the end of a flight
  // sets normal gravity rather than putting back what it found. At 5.1 s the rocket is blinking:
  // the flight is over, but RaketaAktivna holds until about 5.4 s.
  EXPECT_FLOAT_EQ(igra.telo().gravityScale(), 1);
  EXPECT_TRUE(p().RaketaAktivna);
  igra.g.RunSeconds(0.4);
  EXPECT_FALSE(p().RaketaAktivna);
}

TEST_F(JumpJumper, DoublePointsEndAtTheFirstPickUpsTimeAndDoubleEveryGainMeanwhile) {
  Dodirni("DupliPoeni", {0, 0}, 0);
  EXPECT_FLOAT_EQ(Pudla::PoeniBroj, 15) << "the pick-up that switches it on counts single";
  ASSERT_TRUE(p().Dupli);
  EXPECT_TRUE(igra.Prikazan("DupliEff"));
  igra.g.RunSeconds(3);
  Dodirni("DupliPoeni", {0, 0}, 0);
  // The first pick-up gave 15 and the second counts twice: 15 + 2 * 15 = 45. The 8 points below
  // are doubled as well: 45 + 16 = 61.
  EXPECT_FLOAT_EQ(Pudla::PoeniBroj, 45);
  p().PovecajPoene(8);
  EXPECT_FLOAT_EQ(Pudla::PoeniBroj, 61);
  // This makes 5.1 s since the first pick-up but 2.1 s since the second. Had the second restarted
  // the timer, doubling would still be on.
  igra.g.RunSeconds(2.1);
  EXPECT_FALSE(p().Dupli) << "5 s after the first pick-up, not the second";
  EXPECT_FALSE(igra.Prikazan("DupliEff"));
}

TEST_F(JumpJumper, ASecondShieldRestartsItsTimer) {
  Dodirni("Stit", {0, 0}, 0);
  igra.g.RunSeconds(3);
  Dodirni("Stit", {0, 0}, 0);
  // Now 6 s have passed since the first shield and 3 s since the second, so the shield is up only
  // if the timer was restarted. The 2.1 s that follow bring the second to 5.1 s and end it.
  igra.g.RunSeconds(3);
  EXPECT_TRUE(p().PokupljenStit);
  EXPECT_TRUE(igra.Prikazan("Stit")) << "the blinking of the first shield was stopped";
  igra.g.RunSeconds(2.1);
  EXPECT_FALSE(p().PokupljenStit);
}

TEST(JumpDeath, TheBestIsStoredOnlyWhenBeatenAndTheStatisticsAdd) {
  struct Slucaj {
    int najbolji, skor;
    // What is sent to the hub is the best score, not the score of the run: with 300 stored, a run
    // of 250 leaves 300 stored and sends 300.
    int sacuvan, poslat;
  } slucajevi[] = {{0, 0, 0, 0}, {100, 250, 250, 250}, {300, 250, 300, 300}, {250, 250, 250, 250}};
  for (auto s : slucajevi) {
    // The callback fills the store before the run begins, so the game finds a best score and three
    // earlier games already there.
    Igra igra({"--seed", "7"}, [&](Engine&) {
      Store::SetInt(keys::PoeniBroj, s.najbolji);
      Store::SetInt(keys::TotalGamesPlayed, 3);
      Store::SetFloat(keys::AverageScore, 100);
    });
    igra.g.RunSeconds(0.5);
    Pudla::PoeniBroj = static_cast<float>(s.skor);
    // The second touch must change nothing, which the checks below would show: one score sent,
    // four games in total and one missed platform.
    for (int i = 0; i < 2; ++i) {  // the kill zone touched twice: one death
      GameObject* z = igra.g.engine().Find("KrajIgre");
      igra.p().OnTriggerEnter(*z->GetComponent<Collider>());
    }
    EXPECT_EQ(Store::GetInt(keys::PoeniBroj), s.sacuvan);
    ASSERT_EQ(igra.hub().Ints("ScorezaJump").size(), 1u);
    EXPECT_EQ(igra.hub().Ints("ScorezaJump")[0], s.poslat);
    EXPECT_EQ(Store::GetInt(keys::TotalGamesPlayed), 4);
    // The old average is weighted by the three earlier games. A score of 250 gives (300 + 250) / 4
    // = 137.5, and a score of 0 gives 75.
    EXPECT_FLOAT_EQ(Store::GetFloat(keys::AverageScore), (100.f * 3 + s.skor) / 4);
    EXPECT_EQ(Store::GetInt(keys::MissedPlatform), 1);
    EXPECT_EQ(Store::GetInt(keys::JumpedInMonster), 0);
    EXPECT_NEAR(Store::GetFloat(keys::LastPlayTime), 0.5f, 0.05f);
    EXPECT_TRUE(igra.Prikazan("KrajIgrice"));
    EXPECT_FALSE(igra.Prikazan("HUD"));
    EXPECT_TRUE(Pudla::Mrtav);
    // After death nothing of the jumper runs: no steering, no generation.
    const int koraka = igra.k().brojKoraka;
    const float x = igra.pudlaObj().position().x;
    igra.g.engine().input.Tilt(1);
    // In a living run a height of 100 would call for new platforms and the tilt of 1 would move
    // the jumper sideways; both must leave no trace.
    igra.pudlaObj().SetPosition({x, 100, 0});
    igra.g.RunFrames(10);
    EXPECT_FLOAT_EQ(igra.pudlaObj().position().x, x);
    EXPECT_EQ(igra.k().brojKoraka, koraka);
  }
}

TEST(JumpDeath, AMonsterDeathCountsAsSuchAndTheRunIsCounted) {
  Igra igra;
  EXPECT_EQ(Store::GetInt(keys::BrojJump), 1) << "one Jump play for the achievement";
  // Called on its own, this books the death to a monster. The kill zone in the test above also
  // ends the run, but is counted as a missed platform.
  igra.p().PoginuoSiSkroz();
  EXPECT_EQ(Store::GetInt(keys::JumpedInMonster), 1);
  EXPECT_EQ(Store::GetInt(keys::MissedPlatform), 0);
}

TEST_F(JumpJumper, PauseFreezesEverythingAndResumeGivesTheSpeedBack) {
  // SetUp left the jumper weightless. With gravity and an upward speed of 6 it would clearly move
  // during the pause if the freeze failed.
  igra.telo().SetGravityScale(1);
  igra.telo().SetVelocity({0, 6, 0});
  // Moving platforms and a switch platform in view.
  GameObject* l = igra.k().LevoDesno->NamestiNaPoziciji({0, 42, 0}, 0);
  GameObject* s = igra.k().Prekidaci->NamestiNaPoziciji({-2, 43, 0}, 0);
  igra.g.RunFrames(3);
  igra.g.TapObject("PauzaDugme");
  igra.g.RunFrames(2);
  ASSERT_TRUE(Pudla::Mrtav);
  EXPECT_TRUE(igra.Prikazan("PauzaMeni"));
  EXPECT_FALSE(igra.Prikazan("HUD"));
  EXPECT_EQ(E().timeScale, 0);
  const Vec3 ja = igra.pudlaObj().position();
  // On this kind of platform the child is the part to watch, whereas the switch platform below is
  // compared by its own position.
  const Vec3 lv = l->GetChild(0)->position();
  const Vec3 sv = s->position();
  const float kam = igra.kamera().gameObject()->position().y;
  const Vec2 brzina = igra.p().BrzinaVel;
  // These are seconds of frames, not of game time: the time scale is 0, so frames go by while
  // nothing may move.
  igra.g.RunSeconds(2);
  EXPECT_EQ(igra.pudlaObj().position(), ja);
  EXPECT_EQ(l->GetChild(0)->position(), lv);
  EXPECT_EQ(s->position(), sv);
  EXPECT_FLOAT_EQ(igra.kamera().gameObject()->position().y, kam);
  // A second pause request is ignored; the back key resumes.
  igra.p().Pauziraj();
  igra.g.Key("back");
  igra.g.RunFrames(2);
  EXPECT_FALSE(Pudla::Mrtav);
  EXPECT_FALSE(igra.Prikazan("PauzaMeni")) << "the back key that resumed did not pause again";
  EXPECT_TRUE(igra.Prikazan("HUD"));
  EXPECT_EQ(E().timeScale, 1);
  // Gravity is at work again in the frames after the resume, so the speed may have dropped a
  // little; the margin of 1 allows for that.
  EXPECT_GT(igra.telo().velocity().y, brzina.y - 1) << "the speed at the pause came back";
}

// Every back key acts once, however many times the run is paused: it pauses a running game and
// resumes a paused one (the pause screen, made after the jumper, reads the key after it).
TEST_F(JumpJumper, EveryBackKeyPausesOrResumesOnceAllRunLong) {
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("pause " + std::to_string(i + 1));
    igra.g.Key("back");
    // The second frame matters: if one key press were handled twice, the pause would be undone by
    // the time of the checks.
    igra.g.RunFrames(2);
    EXPECT_TRUE(Pudla::Mrtav);
    EXPECT_TRUE(igra.Prikazan("PauzaMeni")) << "the back key did not pause";
    EXPECT_EQ(E().timeScale, 0);
    igra.g.Key("back");
    igra.g.RunFrames(2);
    EXPECT_FALSE(Pudla::Mrtav);
    EXPECT_FALSE(igra.Prikazan("PauzaMeni")) << "the back key did not resume";
    EXPECT_EQ(E().timeScale, 1);
  }
}

TEST_F(JumpJumper, GoingToTheBackgroundPausesAndThePauseScreenRestartsOrQuits) {
  igra.g.engine().SetAppPaused(true);
  igra.g.RunFrames(1);
  igra.g.engine().SetAppPaused(false);
  igra.g.RunFrames(1);
  ASSERT_TRUE(igra.Prikazan("PauzaMeni"));
  const int loads = igra.g.engine().sceneLoadCount();
  igra.g.TapObject("Restart");
  igra.g.RunFrames(3);
  EXPECT_EQ(igra.g.engine().sceneLoadCount(), loads + 1);
  EXPECT_EQ(igra.g.engine().currentScene(), 6);
  // This flag is static and the time scale belongs to the engine, so neither goes away with the
  // old scene. The new run has to start with both released.
  EXPECT_FALSE(Pudla::Mrtav);
  EXPECT_EQ(E().timeScale, 1);
  igra.g.RunFrames(2);
  igra.g.TapObject("PauzaDugme");
  igra.g.RunFrames(2);
  igra.g.TapObject("Quit");
  igra.g.RunFrames(3);
  EXPECT_EQ(igra.g.engine().currentScene(), 2);
}

TEST(JumpDurations, AStoredLevelOutsideZeroToFourRunsThePowerUpForFiveSecondsAndSaysSo) {
  struct Slucaj {
    const char* kljuc;
    int nivo;
    float sekundi;
    // Levels 0 to 4 last 5 s plus one second a level: 0 gives 5, 2 gives 7 and 4 gives 9. For -1,
    // 5 and 99 the duration falls back to 5 and a line in the log is expected.
    bool los;
  } slucajevi[] = {{keys::NivoMega, 4, 9, false},  {keys::NivoStit, -1, 5, true},
                   {keys::NivoMagnet, 5, 5, true}, {keys::NivoDupli, 2, 7, false},
                   {keys::NivoElisa, 0, 5, false}, {keys::NivoRaketa, 99, 5, true}};
  Igra igra({"--seed", "7"}, [&](Engine&) {
    for (auto s : slucajevi) Store::SetInt(s.kljuc, s.nivo);
  });
  const Pudla& p = igra.p();
  // Compared with the table by index, so the order here must stay the same as that of the rows
  // above.
  const float trajanja[] = {p.DuzinaMega,  p.DuzinaStit,  p.DuzinaMagnet,
                            p.DuzinaDupli, p.DuzinaElisa, p.DuzinaRaketa};
  for (size_t i = 0; i < std::size(slucajevi); ++i) {
    const auto& s = slucajevi[i];
    EXPECT_FLOAT_EQ(trajanja[i], s.sekundi) << s.kljuc << " " << s.nivo;
    EXPECT_EQ(igra.g.LogContains(std::string("level ") + std::to_string(s.nivo) + " of " + s.kljuc),
              s.los)
        << s.kljuc;
  }
}

TEST(JumpDeath, AResumeAfterTheRunEndedKeepsTheEndScreenAndTheFreeze) {
  Igra igra;
  igra.g.RunSeconds(0.3);
  igra.p().PoginuoSiSkroz();
  igra.g.RunFrames(1);
  // The resume reaches the jumper as a message by name, as a late request might, and finds the run
  // already over. Neither the end screen nor the disabled collider may be undone by it.
  E().SendMessage("kobeGlavni", "Odpauziraj");
  igra.g.RunFrames(2);
  EXPECT_TRUE(Pudla::Mrtav);
  EXPECT_TRUE(igra.Prikazan("KrajIgrice"));
  EXPECT_FALSE(igra.Prikazan("HUD"));
  EXPECT_FALSE(igra.pudlaObj().GetComponent<Collider>()->enabled());
}

TEST_F(JumpJumper, DeathDuringARocketFlightStopsItsLoop) {
  Dodirni("Raketa", {0, 0}, -3);
  ASSERT_TRUE(p().RaketaZvukTraje);
  AudioSource* petlja = p().Zvuci[jump::kZvukRaketa];
  igra.g.RunFrames(2);
  // Without proof that the loop was playing, finding it silent after the death would show nothing.
  ASSERT_TRUE(petlja->isPlaying());
  p().PoginuoSiSkroz();
  igra.g.RunFrames(2);
  EXPECT_FALSE(petlja->isPlaying());
}

TEST_F(JumpJumper, TheMagnetReachesABoneFarOffAndItFliesToTheJumper) {
  GameObject* kosti = E().FindIncludingInactive("SveKoske");
  // With the other bones off, the 2 points checked below can come from this one alone.
  for (GameObject* k : kosti->children()) k->SetActive(false);
  GameObject* kost = kosti->GetChild(0);
  auto* koska = kost->GetComponent<Koska>();
  const Vec3 ja = igra.pudlaObj().position();
  // About 2.3 units away in a straight line: too far for an ordinary pick-up, yet within the
  // magnet's pull.
  kost->SetPosition({ja.x + 1.8f, ja.y + 1.5f, 0});
  kost->SetActive(true);
  igra.g.RunFrames(3);
  EXPECT_FALSE(koska->PokupioTeBre) << "out of reach without the magnet";
  EXPECT_TRUE(kost->activeSelf());
  Dodirni("Magnet", {0, 0}, 0);
  ASSERT_TRUE(p().Magnet);
  // Clears the 15 points that the magnet itself brought. The 2 points of the bone are there three
  // frames later, while its disappearance is given a second for the flight.
  Pudla::PoeniBroj = 0;
  igra.g.RunFrames(3);
  EXPECT_TRUE(koska->PokupioTeBre);
  EXPECT_FLOAT_EQ(Pudla::PoeniBroj, 2);
  igra.g.RunSeconds(1);
  EXPECT_FALSE(kost->activeSelf()) << "reached the jumper and was collected";
}

}  // namespace
}  // namespace vurble
