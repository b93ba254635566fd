// Food drop's rules: the instruction panel by opening, the countdown, misses and deaths, the
// best score, the throw intervals, pausing.
#include <cmath>
#include <ostream>
#include <set>

#include "games/arcade/fooddrop/FoodDropScene.h"
#include "platform/core/Store.h"
#include "platform/render/Animation.h"
#include "platform/render/Text.h"
#include "tests/games/arcade/fooddrop_util.h"

namespace vurble {
namespace {

using fooddroptest::Igra;
using fooddroptest::kPrstY;
using fooddroptest::PikselX;

// Openings before this one -> whether the panel waits for a tap.
class FoodDropOpening : public ::testing::TestWithParam<std::pair<int, bool>> {};

TEST_P(FoodDropOpening, TheFirstFourOpeningsWaitForATapTheFifthCountsDownAtOnce) {
  const auto [before, waits] = GetParam();
  Igra t({"--seed", "3"}, before);
  EXPECT_EQ(Store::GetInt(keys::FoodStart), before + 1);
  EXPECT_EQ(t.uputstvo().moze, waits);
  EXPECT_EQ(t.Prikazan("UputstvoKarta"), waits);
  t.g.RunSeconds(5);
  EXPECT_EQ(t.UIgri(), !waits) << "without a tap only a skipped panel reaches the game";
  if (!waits) return;
  t.g.Tap(360, 700);
  t.g.RunFrames(2);
  EXPECT_FALSE(t.Prikazan("UputstvoKarta"));
  EXPECT_EQ(t.Obj("Odbrojavanje")->GetComponent<TextRenderer>()->text, "3");
  t.g.RunSeconds(4.4 - 0.1);
  EXPECT_FALSE(t.UIgri()) << "the countdown lasts 4 x 1.1 s";
  t.g.RunSeconds(0.2);
  EXPECT_TRUE(t.UIgri());
  EXPECT_FALSE(t.Prikazan("UputstvoDrop"));
  EXPECT_EQ(Store::GetInt(keys::BrojFood), 1) << "one game counted";
}

INSTANTIATE_TEST_SUITE_P(Openings, FoodDropOpening,
                         ::testing::Values(std::pair{0, true}, std::pair{3, true},
                                           std::pair{4, false}, std::pair{9, false}));

TEST(FoodDropRules, TheSeventhMissShowsSevenOfEightTheEighthEndsTheRun) {
  Igra t;
  t.DoIgre();
  t.BezBacanja();
  for (int i = 1; i <= 7; ++i) {
    t.Prati(t.Baci(true), false);
    ASSERT_EQ(t.zemlja().PromasheneVocke, i);
  }
  EXPECT_EQ(t.Obj("PromashajiText")->GetComponent<TextRenderer>()->text, "7/8");
  EXPECT_TRUE(t.UIgri());
  t.Prati(t.Baci(true), false);
  EXPECT_TRUE(t.zemlja().Poginuo);
  EXPECT_EQ(t.Obj("PromashajiText")->GetComponent<TextRenderer>()->text, "");
  EXPECT_FALSE(t.UIgri()) << "throwing and dragging stop";
  EXPECT_TRUE(t.Prikazan("KrajIgrice"));
  EXPECT_FALSE(t.Prikazan("Vocke"));
  EXPECT_FALSE(t.Prikazan("HUD"));
}

TEST(FoodDropRules, RottenFruitOnTheGroundCostsNothingEatenItEndsTheRun) {
  Igra t;
  t.DoIgre();
  t.BezBacanja();
  GameObject* trula = t.Baci(false);
  t.Prati(trula, false);
  EXPECT_FALSE(trula->activeSelf());
  EXPECT_EQ(trula->parent()->name, "PokvareneVockeHolder") << "back in its pool";
  EXPECT_EQ(t.zemlja().PromasheneVocke, 0);
  EXPECT_TRUE(t.UIgri());

  GameObject* dobra = t.Baci(true);
  t.Prati(dobra, true);
  EXPECT_EQ(ImpactVocke::Score, 1);
  EXPECT_EQ(dobra->parent()->name, "OkVockeHolder");
  EXPECT_TRUE(t.Prikazan("UstaOpen")) << "the mouth opens for 0.2 s";
  t.g.RunSeconds(0.25);
  EXPECT_FALSE(t.Prikazan("UstaOpen"));
  EXPECT_TRUE(t.Prikazan("UstaClosed"));

  t.Prati(t.Baci(false), true);
  EXPECT_TRUE(t.usta().Poginuo);
  EXPECT_EQ(t.zemlja().PromasheneVocke, 0);
  EXPECT_FALSE(t.UIgri());
  EXPECT_TRUE(t.Prikazan("KrajIgrice"));
  EXPECT_EQ(t.Obj("KrajSkor")->GetComponent<TextRenderer>()->text, "1");
}

// Stored best -> score of the run -> stored and published.
struct Najbolji {
  int stored, score;
  bool published;
};
void PrintTo(const Najbolji& c, std::ostream* os) {
  *os << "best " << (c.stored < 0 ? std::string("nothing") : std::to_string(c.stored)) << ", score "
      << c.score << (c.published ? ": published" : ": not published");
}
class FoodDropBest : public ::testing::TestWithParam<Najbolji> {};

TEST_P(FoodDropBest, OnlyABetterScoreIsStoredAndPublished) {
  const Najbolji c = GetParam();
  Igra t({"--seed", "4"}, 10, [&](Engine&) {
    if (c.stored >= 0) Store::SetInt(keys::HighScoreVocke, c.stored);
  });
  t.DoIgre();
  t.BezBacanja();
  for (int i = 0; i < c.score; ++i) t.Prati(t.Baci(true), true);
  ASSERT_EQ(ImpactVocke::Score, c.score);
  t.g.ClearLogs();
  t.Prati(t.Baci(false), true);
  ASSERT_TRUE(t.usta().Poginuo);
  EXPECT_EQ(Store::GetInt(keys::HighScoreVocke, -1), c.published ? c.score : c.stored);
  EXPECT_EQ(t.g.LogContains("GP Publish Score id:1 Score:" + std::to_string(c.score)), c.published);
  EXPECT_EQ(t.Obj("KrajNajbolji")->GetComponent<TextRenderer>()->text,
            std::to_string(std::max(c.stored, c.score)));
}

INSTANTIATE_TEST_SUITE_P(Cases, FoodDropBest,
                         ::testing::Values(Najbolji{2, 2, false}, Najbolji{2, 3, true},
                                           Najbolji{-1, 1, true}, Najbolji{5, 1, false}));

TEST(FoodDropRules, ThrowIntervalsByRealTimeAtTheEdgesOfTheTable) {
  const std::pair<double, float> table[] = {
      {0, 1.5f},     {9.99, 1.5f},     {10, 0.8f},    {19.99, 0.8f}, {20, 0.6f},
      {39.99, 0.6f}, {40, 0.5f},       {69.99, 0.5f}, {70, 0.4f},    {99.99, 0.4f},
      {100, 0.375f}, {199.99, 0.375f}, {200, 0.35f},  {5000, 0.35f}};
  for (auto [e, razmak] : table) EXPECT_FLOAT_EQ(fooddrop::Razmak(e), razmak) << e;
}

TEST(FoodDropRules, ThrowsComeOnTheScheduleAndAPauseFreezesThemButNotTheDifficultyClock) {
  Igra t({"--seed", "9"});
  t.DoIgre();
  t.kubin().SetPosition({10, fooddrop::kKubinY, 0});  // out of the way: no catch ends the run
  // Game times of the throws: a fruit that was not in the air a frame ago is one.
  std::vector<double> bacanja;
  std::set<GameObject*> bile;
  auto trci = [&](double seconds) {
    for (int f = 0; f < static_cast<int>(std::lround(seconds * 60)); ++f) {
      t.g.RunFrames(1);
      std::set<GameObject*> sada;
      for (bool d : {true, false})
        for (GameObject* v : t.UVazduhu(d)) sada.insert(v);
      for (GameObject* v : sada)
        if (!bile.count(v)) bacanja.push_back(t.g.engine().time);
      bile = sada;
    }
  };
  const double pocetak = t.g.engine().time;
  trci(3.6);
  ASSERT_EQ(bacanja.size(), 2u);
  EXPECT_NEAR(bacanja[0] - pocetak, 1, 0.05) << "the first throw 1 s after the start";
  EXPECT_NEAR(bacanja[1] - bacanja[0], 1.5, 0.05) << "then every 1.5 s in the first 10 s";

  t.g.TapObject("PauzaDugme");
  t.g.RunFrames(2);
  ASSERT_TRUE(t.Prikazan("PauzaMeni"));
  std::vector<float> gde;
  for (GameObject* v : bile) gde.push_back(v->position().y);
  trci(9);
  EXPECT_EQ(bacanja.size(), 2u) << "no throws while paused";
  size_t i = 0;
  for (GameObject* v : bile) EXPECT_EQ(v->position().y, gde[i++]) << "the falls stand still";

  // Over 10 s of real time have passed since throwing began (the pause included): once the
  // wait running at the pause is over, throws come every 0.8 s.
  t.g.TapObject("Resume");
  trci(2.5);
  ASSERT_EQ(bacanja.size(), 5u);
  EXPECT_NEAR(bacanja[2] - bacanja[1], 1.5, 0.05) << "the wait stood still while paused";
  EXPECT_NEAR(bacanja[3] - bacanja[2], 0.8, 0.05);
  EXPECT_NEAR(bacanja[4] - bacanja[3], 0.8, 0.05);
}

TEST(FoodDropRules, AFingerHeldOnThePauseButtonPausesWithoutMovingThePet) {
  Igra t;
  t.DoIgre();
  const float x = t.kubin().position().x;
  Vec2 p;
  ASSERT_TRUE(t.g.runner().ObjectScreenPoint("PauzaDugme", p));
  t.g.Down(p.x, p.y);
  t.g.RunFrames(3);
  EXPECT_TRUE(t.Prikazan("PauzaMeni"));
  EXPECT_FALSE(t.Prikazan("HUD"));
  EXPECT_EQ(t.g.engine().timeScale, 0);
  EXPECT_EQ(t.kubin().position().x, x);
  t.g.Move(100, kPrstY);
  t.g.RunFrames(3);
  EXPECT_EQ(t.kubin().position().x, x) << "the pause menu holds the pet";
  t.g.Up(100, kPrstY);
  t.g.RunFrames(1);

  // The back key pauses too, and a held finger elsewhere drags the pet.
  t.g.TapObject("Resume");
  t.g.RunFrames(2);
  ASSERT_FALSE(t.Prikazan("PauzaMeni"));
  t.g.Down(PikselX(1.5f), kPrstY);
  t.g.RunFrames(2);
  EXPECT_NEAR(t.kubin().position().x, 1.5f, 0.01f);
  t.g.Up(PikselX(1.5f), kPrstY);
  t.g.Key("back");
  t.g.RunFrames(2);
  EXPECT_TRUE(t.Prikazan("PauzaMeni"));
}

// A wide window shows the picture between bars, and a held button still reports the pointer
// outside the window: there the pet stops at the picture's edge, inside it follows the finger.
TEST(FoodDropRules, APointerBeyondThePicturesEdgeHoldsThePetAtTheEdge) {
  Igra t;
  t.DoIgre();
  const Rect view = Camera::main()->WorldRect();
  ASSERT_GT(view.w, 5.f);
  const struct {
    float piksel, x;
  } slucajevi[] = {{PikselX(-1.f), -1.f},   {-300, view.x},  {PikselX(2.f), 2.f},
                   {1100, view.x + view.w}, {-5000, view.x}, {PikselX(0), 0}};
  t.g.Down(PikselX(0), kPrstY);
  t.g.RunFrames(1);
  for (const auto& s : slucajevi) {
    t.g.Move(s.piksel, kPrstY);
    t.g.RunFrames(1);
    EXPECT_NEAR(t.kubin().position().x, s.x, 0.01f) << "pointer at " << s.piksel;
  }
  t.g.Up(PikselX(0), kPrstY);
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

class FoodDropRefreshRate : public ::testing::TestWithParam<int> {};

TEST_P(FoodDropRefreshRate, AFruitFallsInTheSameTimeAtAnyRate) {
  const int fps = GetParam();
  fooddroptest::Igra t({"--seed", "7", "--fps", std::to_string(fps)});
  t.DoIgre();
  t.BezBacanja();
  t.kubin().SetPosition({10, fooddrop::kKubinY, 0});  // out of the way
  GameObject* v = t.Baci(true);
  const float duzina =
      v->GetComponent<Animation>()->State(v->GetComponent<Animation>()->playingClip())->length();
  const double od = t.g.engine().time;
  t.g.RunUntil([&] { return !v->activeSelf(); }, 4);
  ASSERT_FALSE(v->activeSelf());
  const double pad = t.g.engine().time - od;
  EXPECT_EQ(t.zemlja().PromasheneVocke, 1);
  // A path falls 12.6 units as 0.4 u + 0.6 u^2 of its length: the fruit's bottom meets the
  // ground trigger (y -4.2) at u = 0.86, whatever the rate.
  EXPECT_NEAR(pad, 0.8586 * duzina, 0.06) << "at " << fps << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Rates, FoodDropRefreshRate, ::testing::Values(60, 30, 120));

// Game times (from the first frame of the countdown) of the throws of a run of 130 s at a refresh
// rate, nobody catching and the misses never ending it.
std::vector<double> Bacanja(int fps) {
  fooddroptest::Igra t({"--seed", "7", "--fps", std::to_string(fps)});
  const double pocetak = t.g.engine().time;
  std::vector<double> out;
  int bilo = 0;
  for (int f = 0; f < 130 * fps; ++f) {
    t.g.RunFrames(1);
    if (!t.UIgri()) continue;
    t.kubin().SetPosition({10, fooddrop::kKubinY, 0});
    t.zemlja().PromasheneVocke = 0;
    for (; bilo < t.k().brojBacanja; ++bilo) out.push_back(t.g.engine().time - pocetak);
  }
  return out;
}

// The countdown's and the throws' waits keep what a frame overshoots: at 30, 60 and 144 Hz the
// same number of throws come at the same moments (to a frame), through every step of the
// interval table.
TEST(FoodDropRefreshRate, TheSameThrowsAtTheSameMomentsAt30And60And144Hz) {
  const std::vector<double> a = Bacanja(60);
  // 4.4 s of countdown, 1 s to the first throw, then the table: about 255 throws in 130 s.
  ASSERT_GT(a.size(), 240u);
  EXPECT_NEAR(a.front(), 5.4, 1.0 / 60 + 1e-6);
  for (int fps : {30, 144}) {
    SCOPED_TRACE(std::to_string(fps) + " Hz");
    const std::vector<double> b = Bacanja(fps);
    ASSERT_EQ(b.size(), a.size());
    for (size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(b[i], a[i], 1.0 / 30 + 1e-6) << "throw " << i;
  }
}

}  // namespace
}  // namespace vurble
