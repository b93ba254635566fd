// The rules of a run: the first flight, the difficulty table at its band edges for both walls,
// the spike order, candies and colour blends, the three kinds of deadly contact, taps after
// death and the best score.
#include <set>

#include "games/spikes/SpikesKeys.h"
#include "platform/core/Collider.h"
#include "platform/core/Store.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "shell/Keys.h"
#include "tests/games/spikes/spikes_util.h"

namespace vurble {
namespace {

using spikestest::Igra;

// Slots are found by name, SpikeD0, SpikeD1 and on for the right wall and SpikeL0 and on for the
// left, so these helpers depend on the names the scene builder gives.
float SlotX(Igra& ig, bool desno, int i) {
  return ig.Nadji((desno ? "SpikeD" : "SpikeL") + std::to_string(i))->localPosition.x;
}

// Slots of a wall that are out (base on the wall's face).
std::set<int> Izvuceni(Igra& ig, bool desno) {
  // The absolute value lets one comparison serve both walls, since the left wall's x is negative.
  // A spike still sliding is more than 0.01 from the face and does not count, so callers first run
  // enough frames for the slide to end.
  std::set<int> out;
  for (int i = 0; i < spikes::kSlotova; ++i)
    if (std::fabs(std::fabs(SlotX(ig, desno, i)) - spikes::kZidX) < 0.01f) out.insert(i);
  return out;
}

// The first n entries of a drawn order are the slots that come out. Turning them into a set drops
// the order for comparing with Izvuceni, and also drops duplicates, which the permutation check
// relies on. n must not exceed kMaxSlotova.
std::set<int> Prvih(const std::array<int, spikes::kMaxSlotova>& niz, int n) {
  return {niz.begin(), niz.begin() + n};
}

// Follows one real flight through the physics, without Dodir, so the kick, the wall contact, the
// score and the spike delay are checked working together.
TEST(SpikesRules, TheFirstFlightMeetsTheRightWallAndRaisesOneSpikeOnTheLeft) {
  Igra ig;
  EXPECT_TRUE(ig.telo().isKinematic()) << "the character hangs still until the first tap";
  EXPECT_TRUE(ig.Prikazan("Objashnjenje"));
  EXPECT_FALSE(ig.Prikazan("Progres"));
  ig.g.RunFrames(30);
  EXPECT_NEAR(ig.pos().y, spikes::kRibaY, 1e-4f);

  ig.Tap();
  ig.g.RunFrames(2);
  EXPECT_FALSE(ig.telo().isKinematic());
  EXPECT_EQ(ig.k().anim->currentState(), "Desno");
  EXPECT_NEAR(ig.vel().x, 3, 1e-3f) << "first kick (3, 1)";
  EXPECT_FALSE(ig.Prikazan("Objashnjenje"));
  EXPECT_TRUE(ig.Prikazan("Progres"));
  EXPECT_EQ(Store::GetInt(keys::BrojSpikes), 1);

  ig.g.RunUntil([&] { return ig.k().progress > 0; }, 2);
  ASSERT_EQ(ig.k().progress, 1);
  // The right wall gives its point first and then looks up the difficulty with score 1, which
  // means one spike. It goes to the left wall because the body now flies there.
  EXPECT_EQ(ig.prepreke().brojPreprekaLevo, 1);
  EXPECT_EQ(ig.prepreke().brojPreprekaDesno, 0);
  // brzXosa carries the direction in its sign: negative is towards the left wall. The scripted
  // player reads the same sign to pick the wall ahead.
  EXPECT_FLOAT_EQ(ig.k().brzXosa, -3);
  EXPECT_FALSE(ig.k().anim->GetBool("pticaLevo")) << "flying left";
  EXPECT_TRUE(ig.k().anim->GetBool("Idle")) << "cleared by the taps after the first";
  EXPECT_EQ(ig.k().ProgressTxt->text, "1");
  ig.g.RunFrames(2);
  EXPECT_LT(ig.vel().x, -2.9f) << "turned back by the wall";
  EXPECT_TRUE(Izvuceni(ig, false).empty()) << "the spike waits 0.15 s";
  EXPECT_EQ(ig.k().anim->currentState(), "Levo") << "turned to the left";
  // With the 2 frames above this makes about 20 frames, or 0.33 s at 60 frames a second: past the
  // 0.15 s wait and long enough for the slide to finish.
  ig.g.RunFrames(18);
  EXPECT_EQ(Izvuceni(ig, false), Prvih(PreprekeLevoDesno::nizindekasaLevo, 1));
  EXPECT_TRUE(Izvuceni(ig, true).empty());
}

// Band edges: the spike count and the speed magnitude looked up with score s.
struct Red {
  // The count may be anything from najmanje to najvise, both included; brzina has no sign, as the
  // wall touched decides the direction.
  int s, najmanje, najvise;
  float brzina;
};
const Red kTabela[] = {{1, 1, 1, 3},      {2, 2, 2, 3},     {5, 2, 2, 3},     {6, 3, 3, 3},
                       {15, 4, 4, 3},     {16, 5, 6, 3},    {25, 5, 6, 3},    {26, 6, 6, 3.25f},
                       {30, 6, 6, 3.25f}, {31, 7, 7, 3.5f}, {50, 7, 7, 3.5f}, {51, 8, 8, 3.75f},
                       {75, 8, 8, 3.75f}, {76, 8, 8, 4},    {400, 8, 8, 4}};

TEST(SpikesRules, DifficultyTableAtItsBandEdgesForBothWalls) {
  Igra ig;
  // Scores 16 and 25 lie in that band and are tried at both walls, so a pass makes 4 draws and the
  // six passes make 24, enough to see both counts.
  std::set<int> uPojasu;  // counts seen in the 5-or-6 band
  for (int ponovo = 0; ponovo < 6; ++ponovo)
    for (const Red& r : kTabela) {
      SCOPED_TRACE("s = " + std::to_string(r.s));
      // Left wall: looked up with the score before its point.
      ig.k().progress = r.s;
      // Dodir calls the contact handler directly, so no frames run and the body need not fly. For
      // s = 15 the left wall looks up 15, raises 4 spikes on the right and leaves the score at 16.
      ig.Dodir("levo");
      EXPECT_EQ(ig.k().progress, r.s + 1);
      EXPECT_GE(ig.k().koliko, r.najmanje);
      EXPECT_LE(ig.k().koliko, r.najvise);
      EXPECT_EQ(ig.prepreke().brojPreprekaDesno, ig.k().koliko);
      EXPECT_FLOAT_EQ(ig.k().brzXosa, r.brzina);
      if (r.najmanje != r.najvise) uPojasu.insert(ig.k().koliko);
      // Right wall: looked up with the score after its point.
      ig.k().progress = r.s - 1;
      // Here the score starts one lower: for s = 15 it goes from 14 to 15 before the lookup, so
      // the same table row applies and 4 spikes go to the left wall.
      ig.Dodir("desno");
      EXPECT_EQ(ig.k().progress, r.s);
      EXPECT_GE(ig.k().koliko, r.najmanje);
      EXPECT_LE(ig.k().koliko, r.najvise);
      EXPECT_EQ(ig.prepreke().brojPreprekaLevo, ig.k().koliko);
      EXPECT_FLOAT_EQ(ig.k().brzXosa, -r.brzina);
      if (r.najmanje != r.najvise) uPojasu.insert(ig.k().koliko);
    }
  EXPECT_EQ(uPojasu, (std::set<int>{5, 6})) << "both 5 and 6 are drawn in 16..25";

  // From 5 to 6: the left wall gives the right 2 spikes, the right wall gives the left 3.
  ig.k().progress = 5;
  ig.Dodir("levo");
  EXPECT_EQ(ig.prepreke().brojPreprekaDesno, 2);
  ig.k().progress = 5;
  ig.Dodir("desno");
  EXPECT_EQ(ig.prepreke().brojPreprekaLevo, 3);
  // The draw between 5 and 6 is passed in as a flag, so both outcomes can be tried for any score,
  // negative ones included. With at most 8 of the 11 slots filled, at least 3 stay open.
  for (int s = -3; s <= 200; ++s)
    for (bool sest : {false, true}) EXPECT_LE(spikes::TezinaZa(s, sest).broj, 8);
}

TEST(SpikesRules, SpikeOrderIsAFreshPermutationAndTheNearWallRetracts) {
  Igra ig;
  std::set<std::vector<int>> redosledi;
  for (int krug = 0; krug < 8; ++krug) {
    // Runs through 3, 4, 5, 6, 7, 8, 3, 4, so the larger counts of the difficulty table are
    // covered.
    const int n = 3 + krug % 6;
    ig.g.engine().SendMessage("Prepreke", "kolikoPreprekaDesno", n);
    // This is a reference to the static array, not a copy: it shows the order of the latest call,
    // which is why the order is copied into redosledi below.
    const auto& d = PreprekeLevoDesno::nizindekasaDesno;
    EXPECT_EQ(Prvih(d, spikes::kSlotova).size(), static_cast<size_t>(spikes::kSlotova))
        << "every slot once";
    EXPECT_EQ(*std::max_element(d.begin(), d.end()), spikes::kSlotova - 1);
    redosledi.insert({d.begin(), d.end()});
    EXPECT_TRUE(ig.prepreke().lista.empty());
    ig.g.RunFrames(24);
    EXPECT_EQ(Izvuceni(ig, true), Prvih(d, n));
    // The other wall: the right wall's spikes slide back at once, the left's come out.
    ig.g.engine().SendMessage("Prepreke", "kolikoPreprekaLevo", 2);
    // These 24 frames, 0.4 s, cover both movements: the right wall's spikes going in, and the left
    // wall's wait and slide out.
    ig.g.RunFrames(24);
    EXPECT_TRUE(Izvuceni(ig, true).empty());
    for (int i = 0; i < spikes::kSlotova; ++i)
      EXPECT_NEAR(SlotX(ig, true, i), spikes::kUvucen, 0.01f) << "hidden in the wall";
    EXPECT_EQ(Izvuceni(ig, false), Prvih(PreprekeLevoDesno::nizindekasaLevo, 2));
  }
  // The set drops repeated orders, so at least 7 of the 8 rounds must differ; one chance repeat is
  // tolerated.
  EXPECT_GT(redosledi.size(), 6u) << "a fresh order each time";

  // A count beyond the wall's slots is logged and shows every slot, never more.
  ig.g.ClearLogs();
  ig.g.engine().SendMessage("Prepreke", "kolikoPreprekaDesno", 20);
  EXPECT_TRUE(ig.g.LogContains("kolikoPreprekaDesno 20 outside 0..11"));
  EXPECT_EQ(ig.prepreke().brojPreprekaDesno, spikes::kSlotova);
  // The low end is clamped as well: -4 becomes 0, so loops over the count have nothing to visit.
  ig.g.engine().SendMessage("Prepreke", "kolikoPreprekaLevo", -4);
  EXPECT_EQ(ig.prepreke().brojPreprekaLevo, 0);
}

// An object marked destroyed can still be in the engine's list, so it is left out of the count.
int Bombonica(Igra& ig) {
  int n = 0;
  for (auto& o : ig.g.engine().objects())
    if (o->name == "Pomoc(Clone)" && !o->destroyed()) ++n;
  return n;
}

// Puts a candy right on the body (which hangs still) and lets the physics report it.
void BombonicaNaTelu(Igra& ig) {
  // Unlike Dodir, this goes through the real contact path. It needs a body that has not been
  // tapped yet: a flying one would leave the candy behind within the 3 frames.
  ig.g.engine().Instantiate(ig.k().pomoc, {ig.pos().x, ig.pos().y, 0});
  ig.g.RunFrames(3);
}

TEST(SpikesRules, CandiesAndWallsEachScoreAndEveryFifthPointStartsOneBlend) {
  Igra ig;
  auto& kam =
      *ig.g.engine().FindIncludingInactive("Main Camera")->GetComponent<menjanjePozadineKamere>();
  const auto& bojePrepreka = ig.g.engine()
                                 .FindIncludingInactive("BojePrepreka")
                                 ->GetComponent<menjanjePozadinePrepreka>()
                                 ->boja;
  // The two indices are static and outlive a scene, so a fresh scene has to begin at the pair
  // (0,1) whatever an earlier test left in them.
  EXPECT_EQ(menjanjePozadineKamere::brojac, 0);
  EXPECT_EQ(menjanjePozadineKamere::brojac1, 1);
  // The last pair is (23,24), so index 24 must exist in both palettes.
  ASSERT_GE(kam.boja.size(), 25u);
  ASSERT_GE(bojePrepreka.size(), 25u);

  int blends = 0;
  // Detects a blend by a change of brojac1 since the previous call, so it has to be called after
  // each step that could start one; two blends between calls would count as one.
  auto brojiBlendove = [&] {
    static int zadnji = -1;
    if (menjanjePozadineKamere::brojac1 != zadnji) ++blends;
    zadnji = menjanjePozadineKamere::brojac1;
  };
  // The first call differs from the initial -1 and counts a blend that did not happen. It records
  // the starting index, and the counter is then reset.
  brojiBlendove();
  blends = 0;
  ig.k().progress = 3;
  ig.Dodir("levo");  // 4
  brojiBlendove();
  EXPECT_EQ(blends, 0);
  ig.g.RunFrames(30);
  ASSERT_EQ(Bombonica(ig), 1) << "a candy shows 0.3 s after the wall";
  // The game's own candy is removed so that it cannot add a point of its own; the next point then
  // comes from the candy placed on the body.
  ig.g.engine().Destroy(ig.g.engine().Find("Pomoc(Clone)"));
  ig.g.RunFrames(1);
  BombonicaNaTelu(ig);  // 5
  EXPECT_EQ(ig.k().progress, 5);
  brojiBlendove();
  EXPECT_EQ(blends, 1);
  EXPECT_EQ(menjanjePozadineKamere::brojac, 1);
  EXPECT_EQ(menjanjePozadineKamere::brojac1, 2);
  EXPECT_TRUE(kam.promeniBoju);

  // Half-way through the one-second blend both the background and the spikes are between
  // colours 1 and 2 of their palettes; at the end exactly colour 2.
  ig.g.RunFrames(27);
  // BombonicaNaTelu already ran 3 frames after placing the candy, so with these 27 the blend is
  // about 30 frames, or half a second, old.
  const Color pola = ig.k().glavnaKamera->backgroundColor;
  const Color a = kam.boja[1], b = kam.boja[2];
  auto razlika = [](Color x, Color y) {
    return std::fabs(x.r - y.r) + std::fabs(x.g - y.g) + std::fabs(x.b - y.b);
  };
  EXPECT_GT(razlika(pola, a), 0.02f);
  EXPECT_GT(razlika(pola, b), 0.02f);
  // On a straight blend every channel lies between its two ends, so the distances to both ends add
  // up to the whole: going from 0.2 to 0.6, a value of 0.5 gives 0.3 + 0.1 = 0.4. A detour through
  // another colour would give more.
  EXPECT_NEAR(razlika(pola, a) + razlika(pola, b), razlika(a, b), 1e-3f) << "on the way";
  ig.g.RunFrames(40);
  EXPECT_FALSE(kam.promeniBoju);
  EXPECT_FALSE(menjanjePozadineKamere::menjanjebojePrepreka);
  EXPECT_EQ(ig.k().glavnaKamera->backgroundColor, b);
  for (const char* spic : {"SpikeL0", "SpikeD10", "Gore", "Dole", "levo", "desno"})
    EXPECT_EQ(ig.Nadji(spic)->GetComponent<SpriteRenderer>()->color, bojePrepreka[2]) << spic;

  ig.Dodir("desno");  // 6: no blend
  brojiBlendove();
  EXPECT_EQ(blends, 1);
  ig.k().progress = 9;
  ig.g.RunFrames(80);  // the candy may take the next point again
  // By now the 1.2 s pause after the last candy is over, and the one called up by the right wall
  // is cleared away so that the next point is the tenth.
  ig.g.engine().Destroy(ig.g.engine().Find("Pomoc(Clone)"));
  ig.g.RunFrames(1);
  BombonicaNaTelu(ig);  // 10
  brojiBlendove();
  EXPECT_EQ(ig.k().progress, 10);
  EXPECT_EQ(blends, 2);

  // The palette pairs run (1,2) ... (23,24), then (0,1).
  for (int i = 0; i < 21; ++i) kam.PromeniBojuPozadine();
  // Two blends had brought the pair to (2,3), and 21 more steps give (23,24). The indices move at
  // the call itself, so no frames are needed in between.
  EXPECT_EQ(menjanjePozadineKamere::brojac, 23);
  EXPECT_EQ(menjanjePozadineKamere::brojac1, 24);
  kam.PromeniBojuPozadine();
  EXPECT_EQ(menjanjePozadineKamere::brojac, 0);
  EXPECT_EQ(menjanjePozadineKamere::brojac1, 1);
}

TEST(SpikesRules, OneCandyAtATimeAndNoneTakenForAWhileAfterOne) {
  Igra ig;
  ig.Dodir("levo");
  ig.g.RunFrames(20);
  EXPECT_EQ(Bombonica(ig), 1);
  const Vec3 prva = ig.k().zadnjaPozNovcica;
  // After the left wall the candy appears on the right-hand side, where the body is heading.
  EXPECT_GE(prva.x, 1.5f);
  EXPECT_LE(prva.x, 1.9f);
  ig.Dodir("desno");
  ig.g.RunFrames(25);
  EXPECT_EQ(Bombonica(ig), 1) << "no second candy while one is shown";
  // An unchanged position shows that the second wall contact did not even draw a new place.
  EXPECT_EQ(ig.k().zadnjaPozNovcica.x, prva.x);

  // Take one: the floating text shows, and for 1.2 s no other candy counts.
  ig.g.engine().Destroy(ig.g.engine().Find("Pomoc(Clone)"));
  ig.g.RunFrames(1);
  const int pre = ig.k().progress;
  BombonicaNaTelu(ig);
  EXPECT_EQ(ig.k().progress, pre + 1);
  EXPECT_FALSE(ig.k().uzmiNovcic);
  ig.g.RunFrames(12);
  EXPECT_EQ(Bombonica(ig), 0);
  EXPECT_NE(ig.g.engine().Find("Tekst(Clone)"), nullptr);
  BombonicaNaTelu(ig);
  ig.g.RunFrames(30);
  // About 48 frames, or 0.8 s, have passed since the first candy was taken, which is inside the
  // 1.2 s. The 40 frames that follow bring it to about 1.5 s, when the flag is set again.
  EXPECT_EQ(ig.k().progress, pre + 1) << "taken while another was fading: not counted";
  ig.g.RunFrames(40);
  EXPECT_TRUE(ig.k().uzmiNovcic);
  EXPECT_EQ(ig.g.engine().Find("Tekst(Clone)"), nullptr);
}

// A listener standing in for the services hub.
class Hub : public Behaviour {
 public:
  VURBLE_COMPONENT(Hub)
  std::vector<int> poslato;
  Hub() {
    On("ScorezaCatSpikes", [this](int s) { poslato.push_back(s); });
  }
};

// Messages are addressed by object name, so the listener has to carry this one, and it must exist
// before the run ends or the score is missed.
Hub* NapraviHub(Igra& ig) {
  return ig.g.engine().CreateObject("Komunikacija")->AddComponent<Hub>();
}

TEST(SpikesRules, DeadlyContactsAndTheirKnockBacks) {
  struct Slucaj {
    const char* ime;
    Vec2 odbacivanje;  // the impulse of the contact, for brzXosa 3 and brzYosa 5
  };
  for (const Slucaj& c :
       {Slucaj{"Gore", {0, 0}}, Slucaj{"Dole", {-6, 7}}, Slucaj{"SpikeD4", {-6, 5}}}) {
    SCOPED_TRACE(c.ime);
    Igra ig;
    Hub* hub = NapraviHub(ig);
    // The tap ends the kinematic state; without it the knock-back impulse would not move the body.
    ig.Tap();
    ig.g.RunFrames(2);
    // A known velocity makes the impulse measurable: for Dole, (1, 2) plus (-6, 7) gives (-5, 9),
    // and the second contact takes x to -11.
    ig.telo().SetVelocity({1, 2, 0});
    ig.Dodir(c.ime);
    EXPECT_TRUE(KontrolaRibe::KrajIgre);
    EXPECT_NEAR(ig.vel().x, 1 + c.odbacivanje.x, 1e-4f);
    EXPECT_NEAR(ig.vel().y, 2 + c.odbacivanje.y, 1e-4f);
    EXPECT_TRUE(ig.Prikazan("KrajIgrice"));
    EXPECT_TRUE(ig.k().anim->GetBool("smrt"));
    // A second contact still knocks back, but the run ends once.
    ig.Dodir(c.ime);
    EXPECT_NEAR(ig.vel().x, 1 + 2 * c.odbacivanje.x, 1e-4f);
    EXPECT_EQ(hub->poslato.size(), 1u);
    // The collider goes after 1.5 s and the body falls out of the scene.
    ig.g.RunFrames(85);
    // 85 frames are about 1.42 s and the next 10 make it 1.58 s, so the two checks sit on either
    // side of the 1.5 s.
    EXPECT_TRUE(ig.riba().GetComponent<Collider>()->enabled());
    ig.g.RunFrames(10);
    EXPECT_FALSE(ig.riba().GetComponent<Collider>()->enabled());
  }
}

TEST(SpikesRules, FlyingIntoSpikesKillsAndThrowsBack) {
  Igra ig;
  ig.Tap();
  ig.g.RunFrames(1);
  // Sent straight to the walls, past the difficulty table, which stops at 8 spikes. With all 11
  // slots out there is no gap, so the body meets a spike wherever it arrives.
  ig.g.engine().SendMessage("Prepreke", "kolikoPreprekaDesno", spikes::kSlotova);
  ig.g.RunUntil([] { return KontrolaRibe::KrajIgre; }, 2);
  ASSERT_TRUE(KontrolaRibe::KrajIgre);
  EXPECT_EQ(ig.k().progress, 0) << "the spikes cover the wall";
  ig.g.RunFrames(2);
  EXPECT_LT(ig.vel().x, -2) << "thrown back";

  // A tap after death does nothing.
  const Vec2 v = ig.vel();
  ig.Tap();
  ig.g.RunFrames(1);
  // A tap that still counted would kick x back towards 3 and send y upwards.
  EXPECT_NEAR(ig.vel().x, v.x, 0.05f);
  EXPECT_LT(ig.vel().y, v.y) << "only gravity";
}

TEST(SpikesRules, BestScoreStoredOnlyWhenBeaten) {
  struct Slucaj {
    int najbolji, skor, ocekivan;
  };
  for (const Slucaj& c :
       {Slucaj{10, 7, 10}, Slucaj{10, 10, 10}, Slucaj{10, 12, 12}, Slucaj{0, 0, 0}}) {
    // The old best is stored before Spikes loads, so it is in place however early the scene reads
    // it.
    Igra ig({"--seed", "3"}, [&](Engine&) { Store::SetInt(keys::Score, c.najbolji); });
    Hub* hub = NapraviHub(ig);
    ig.Tap();
    ig.g.RunFrames(1);
    ig.k().progress = c.skor;
    ig.Dodir("Gore");
    EXPECT_EQ(Store::GetInt(keys::Score), c.ocekivan);
    EXPECT_EQ(ig.k().Score->text, std::to_string(c.skor));
    EXPECT_EQ(ig.k().HighScore->text, std::to_string(c.ocekivan));
    ASSERT_EQ(hub->poslato.size(), 1u);
    // The hub gets the best score, not the score of this run, and gets it even when nothing was
    // beaten: a run of 7 against a best of 10 sends 10.
    EXPECT_EQ(hub->poslato[0], c.ocekivan);
  }
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

TEST(SpikesRules, PauseButtonAndBackKeyPauseWithoutAKick) {
  Igra ig;
  ig.g.TapObject("PauzaDugme");
  ig.g.RunFrames(2);
  EXPECT_TRUE(ig.Prikazan("PauzaMeni"));
  EXPECT_FALSE(ig.Prikazan("HUD"));
  EXPECT_EQ(ig.g.engine().timeScale, 0);
  EXPECT_FALSE(ig.k().pocniIgru) << "the press on the pause button is no tap of the game";
  ig.g.ExpectDrawn(ig.g.Screenshot("spikes_pause"), {"PauzaMeni", "Resume", "Restart", "Quit"});
  ig.g.TapObject("Resume");
  ig.g.RunFrames(2);
  EXPECT_FALSE(ig.Prikazan("PauzaMeni"));
  EXPECT_TRUE(ig.Prikazan("HUD"));
  EXPECT_EQ(ig.g.engine().timeScale, 1);
  EXPECT_FALSE(ig.k().pocniIgru) << "nor is the press on Resume";

  ig.Tap();
  ig.g.RunFrames(10);
  ASSERT_TRUE(ig.k().pocniIgru);
  ig.g.Key("back");
  ig.g.RunFrames(2);
  EXPECT_TRUE(ig.Prikazan("PauzaMeni"));
  const Vec2 p = ig.pos();
  ig.g.RunFrames(20);
  EXPECT_EQ(ig.pos().x, p.x) << "a paused game stands still";
  ig.g.Key("back");
  ig.g.RunFrames(2);
  EXPECT_FALSE(ig.Prikazan("PauzaMeni"));
  ig.g.RunFrames(5);
  EXPECT_GT(ig.pos().x, p.x);
}

// Share of dark pixels (spikes and their outlines; the room's backdrop is light) in a box of a
// picture, widened by a margin.
double Tamnih(const testkit::Picture& p, const testkit::ScreenBox& b, int margin) {
  int n = 0, tamni = 0;
  for (int y = std::max(0, b.y - margin); y < std::min(p.height, b.y + b.h + margin); ++y)
    for (int x = std::max(0, b.x - margin); x < std::min(p.width, b.x + b.w + margin); ++x) {
      const uint32_t c = p.At(x, y);
      const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, bl = c & 0xFF;
      ++n;
      tamni += 0.3 * r + 0.59 * g + 0.11 * bl < 120 ? 1 : 0;
    }
  return n ? static_cast<double>(tamni) / n : 1;
}

// The pause button lies clear of every spike: of the top row, and of each slot of both walls
// with every spike out.
TEST(SpikesRules, ThePauseButtonIsClearOfEverySpike) {
  Igra ig;
  ig.g.engine().SendMessage("Prepreke", "kolikoPreprekaLevo", spikes::kSlotova);
  ig.g.RunSeconds(1);
  ig.g.RunFrames(1);
  const testkit::ScreenBox dugme = ig.g.DrawnBox("PauzaDugme");
  ASSERT_TRUE(dugme.drawn);
  ig.Nadji("HUD")->SetActive(false);
  ig.g.RunFrames(1);
  const testkit::Picture bez = ig.g.Screenshot("spikes_under_the_pause_button_left");
  EXPECT_LT(Tamnih(bez, dugme, 6), 0.002) << "a spike lies under the pause button (left wall)";
  ig.g.engine().SendMessage("Prepreke", "kolikoPreprekaDesno", spikes::kSlotova);
  ig.g.RunSeconds(1);
  ig.Nadji("HUD")->SetActive(true);
  ig.g.RunFrames(1);
  ig.g.ExpectDrawn(ig.g.Screenshot("spikes_pause_button_over_the_room"), {"PauzaDugme"});
  ig.Nadji("HUD")->SetActive(false);
  ig.g.RunFrames(1);
  EXPECT_LT(Tamnih(ig.g.Screenshot("spikes_under_the_pause_button_right"), dugme, 6), 0.002)
      << "a spike lies under the pause button (right wall)";
}

}  // namespace
}  // namespace vurble
