// Pictures of Mastermind for people to look at (out/test-shots/mastermind_<lang>_*.png) in
// English and in Arabic: the menu, the three tutorial pages, a game with several lines of pegs,
// the opened cover and both end panels; each checked for what a broken picture would lack. And
// the game's five sounds (out/test-sounds/mastermind_*.wav), which never clip.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "localization/UklopiTekst.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Paths.h"
#include "platform/render/RenderSystem.h"
#include "tests/games/mastermind/mastermind_util.h"

namespace vurble {
namespace {

using mastermindtest::Igra;
using mastermindtest::Opcije;

unsigned Piksel(Engine& e, Vec2 p) {
  auto* rs = e.GetSystem<RenderSystem>();
  SDL_Surface* f = rs ? rs->frame() : nullptr;
  const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
  // A missing frame or a point outside it gives a value that no real pixel can have, since real
  // ones are masked to 24 bits. R, G and B then all read 255, so checks such as G > R fail instead
  // of passing by luck.
  if (!f || x < 0 || y < 0 || x >= f->w || y >= f->h) return 0xFFFFFFFFu;
  // The pitch is in bytes and may be more than the width times four, so the row is found on a byte
  // pointer before the cast to 32-bit pixels.
  auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(f->pixels) + y * f->pitch);
  return row[x] & 0xFFFFFF;
}

// Screen point (script pixels) of a world point of the scene's camera.
Vec2 Ekran(Vec2 w) {
  // k is pixels per world unit: the camera size is half the visible height, so a size of 10 would
  // give 64. World y grows upwards and screen y downwards, hence the minus; at that scale a point
  // one unit above the camera lands at y 576.
  const float k = 1280.f / (2 * mastermind::kKameraVelicina);
  return {360 + (w.x - mastermind::kKameraX) * k, 640 - (w.y - mastermind::kKameraY) * k};
}

int R(unsigned c) {
  return static_cast<int>(c >> 16 & 0xFF);
}
int G(unsigned c) {
  return static_cast<int>(c >> 8 & 0xFF);
}
int B(unsigned c) {
  return static_cast<int>(c & 0xFF);
}

// A picture of many colours: a blank or one-colour frame has few.
int Boja(Engine& e) {
  std::set<unsigned> boje;
  // Samples 45 by 80 points, one in the middle of each 16-pixel cell. Only the upper four bits of
  // each channel are kept (0x123456 becomes 0x010305), so slight shading does not count as new
  // colours. A missing frame counts as one colour.
  for (int y = 8; y < 1280; y += 16)
    for (int x = 8; x < 720; x += 16) boje.insert(Piksel(e, {float(x), float(y)}) >> 4 & 0x0F0F0F);
  return static_cast<int>(boje.size());
}

// Every fitted text that shows stays inside its box.
void TekstoviUKutijama(Engine& e) {
  for (const auto& o : e.objects()) {
    if (!o->activeInHierarchy()) continue;
    auto* u = o->GetComponent<UklopiTekst>();
    auto* t = o->GetComponent<TextRenderer>();
    if (!u || !t || t->text.empty()) continue;
    const Vec2 v = t->WorldSize();
    const Vec3 s = o->lossyScale();
    // The scale may be negative on a mirrored object, hence fabs. The width may exceed the box by
    // 5% and the height by 30%: a box of 4 by 2 allows 4.2 by 2.6.
    EXPECT_LE(v.x * std::fabs(s.x), u->sirina * 1.05f) << o->name << " \"" << t->text << "\"";
    EXPECT_LE(v.y * std::fabs(s.y), u->visina * 1.3f) << o->name << " \"" << t->text << "\"";
  }
}

Vec2 Tacka(Igra& t, const std::string& name) {
  Vec2 p;
  // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns void.
  EXPECT_TRUE(t.g.runner().ObjectScreenPoint(name, p)) << name;
  return p;
}

void Snimi(Igra& t, const std::string& jezik, const std::string& ime) {
  // One more frame, so that the picture includes what the last step changed.
  t.g.RunFrames(1);
  const testkit::Picture shot = t.g.Screenshot("mastermind_" + jezik + "_" + ime);
  EXPECT_TRUE(std::filesystem::exists(shot.path)) << ime;
  EXPECT_GT(shot.Colours(), 25) << ime;
  // The line above counts colours in the saved shot; this one counts them in the renderer's live
  // frame, which Piksel reads.
  EXPECT_GT(Boja(t.g.engine()), 25) << ime;
  TekstoviUKutijama(t.g.engine());
}

// Each picture of the journey is a test of its own: each plays the steps before its picture.
class MastermindShots : public ::testing::TestWithParam<std::string> {
 protected:
  Igra& Otvori(Opcije o) {
    o.pre = [this] { Store::SetString("jezik", jezik); };
    t_ = std::make_unique<Igra>(std::move(o));
    return *t_;
  }
  Igra& t() { return *t_; }

  // The first visit, in the language: the tutorial's first page, its press animations settled.
  void Tutorijal() {
    Otvori({.args = {"--seed", "4"}, .prvaPoseta = true});
    t().g.RunFrames(20);
  }
  // Through the three pages of the tutorial to the menu.
  void Meni() {
    Tutorijal();
    for (int strana = 1; strana <= 3; ++strana) {
      ASSERT_TRUE(t().Prikazan("Tutorial" + std::to_string(strana)));
      t().Tap("TutorialNextDugme");
      t().g.RunFrames(20);
    }
    ASSERT_TRUE(t().Prikazan("HolderPrviMeni"));
  }
  // Into the game: three lines played (none the code: the test is skipped when one is), the
  // fourth's balls placed.
  void Igra4() {
    ASSERT_NO_FATAL_FAILURE(Meni());
    t().UIgru();
    kod = t().gal().kombinacija;
    const mastermindtest::Linija a{0, 0, 1, 1}, b{2, 3, 4, 5}, c{kod[0], kod[1], kod[3], kod[2]};
    if (a == kod || b == kod || c == kod) GTEST_SKIP() << "a line of the picture is the code";
    t().Igraj(a);
    t().Igraj(b);
    t().Igraj(c);
    for (int c : {4, 5, 4, 5}) t().Tap("BojaDugme" + std::to_string(c));
    t().g.RunFrames(20);
  }
  // The fourth line's balls taken back and the code played: the cover lifts.
  void Poklopac() {
    ASSERT_NO_FATAL_FAILURE(Igra4());
    if (IsSkipped()) return;
    for (int j = 0; j < 4; ++j) t().Tap("Postavljena" + std::to_string(j));
    t().Igraj(kod);
    t().g.RunSeconds(1.2);
  }

  const std::string jezik = GetParam();
  const bool arapski = jezik == "Arapski";
  const std::string kratko = arapski ? "ar" : jezik == "Tajlandski" ? "th" : "en";
  mastermindtest::Linija kod{};

 private:
  std::unique_ptr<Igra> t_;
};

TEST_P(MastermindShots, TutorialPages) {
  Tutorijal();
  for (int strana = 1; strana <= 3; ++strana) {
    ASSERT_TRUE(t().Prikazan("Tutorial" + std::to_string(strana)));
    Snimi(t(), kratko, "tutorial" + std::to_string(strana));
    const unsigned dalje = Piksel(t().g.engine(), Tacka(t(), "TutorialNextDugme"));
    EXPECT_GT(G(dalje), R(dalje)) << "the green forward button";
    auto* opis =
        t().Obj("Tutorial" + std::to_string(strana) + "Tekst1")->GetComponent<TextRenderer>();
    EXPECT_FALSE(opis->text.empty());
    if (arapski) {
      EXPECT_EQ(opis->text.find("colour"), std::string::npos) << opis->text;
    }
    t().Tap("TutorialNextDugme");
    t().g.RunFrames(20);
  }
}

TEST_P(MastermindShots, Menu) {
  ASSERT_NO_FATAL_FAILURE(Meni());
  Snimi(t(), kratko, "menu");
  const unsigned igraj = Piksel(t().g.engine(), Tacka(t(), "PlayDugme"));
  EXPECT_GT(G(igraj), B(igraj)) << "the green play button";
  const std::string naslov = t().Obj("MeniNaslov")->GetComponent<TextRenderer>()->text;
  EXPECT_EQ(naslov == "Mastermind", jezik == "Engleski") << naslov;
}

TEST_P(MastermindShots, GameWithLinesOfPegs) {
  ASSERT_NO_FATAL_FAILURE(Igra4());
  if (IsSkipped()) return;
  Snimi(t(), kratko, "play");
  ASSERT_TRUE(t().Prikazan("DugmeOK"));
  const unsigned ok = Piksel(t().g.engine(), Tacka(t(), "DugmeOK") + Vec2{-20, 0});
  EXPECT_GT(G(ok), B(ok)) << "the green OK button beside the fourth line " << std::hex << ok;
  // The colour buttons show their balls; the pegs are drawn in their slots.
  const unsigned crvena = Piksel(t().g.engine(), Tacka(t(), "BojaDugme0") + Vec2{18, 4});
  EXPECT_GT(R(crvena), 200) << std::hex << crvena;
  EXPECT_LT(G(crvena), 140) << std::hex << crvena;
  int tackice = 0;
  for (int l = 1; l <= 3; ++l) tackice += t().Tackice(l).crne + t().Tackice(l).bele;
  EXPECT_GE(tackice, 2) << "a line with two balls of the code in swapped places";
  EXPECT_TRUE(t().Prikazan("Tabla"));
}

TEST_P(MastermindShots, TheCodeFoundLiftsTheCover) {
  ASSERT_NO_FATAL_FAILURE(Poklopac());
  if (IsSkipped()) return;
  Snimi(t(), kratko, "cover");
  EXPECT_GT(t().Obj("Tabla")->localPosition.y, 12.f) << "the cover has lifted";
  // The code's first ball shows where the cover was.
  const unsigned prva = Piksel(t().g.engine(), Ekran({-1.2f - 0.526f, 9.6f + 0.1f}));
  EXPECT_NE(prva, Piksel(t().g.engine(), Ekran({-1.2f - 0.526f + 0.79f, 9.6f + 0.1f})));
}

TEST_P(MastermindShots, WonPanel) {
  ASSERT_NO_FATAL_FAILURE(Poklopac());
  if (IsSkipped()) return;
  ASSERT_TRUE(t().CekajKraj());
  t().g.RunFrames(20);
  Snimi(t(), kratko, "won");
  ASSERT_TRUE(t().Prikazan("YouWon"));
  EXPECT_NE(t().Obj("YouWonSkor")->GetComponent<TextRenderer>()->text, "0");
}

// A lost game: the start scene comes in between; then straight to a loss.
TEST_P(MastermindShots, LostPanel) {
  Igra& k = Otvori({.args = {"--seed", "5"}});
  k.UIgru();
  mastermindtest::Linija p = k.gal().kombinacija;
  p[1] = (p[1] + 1) % 6;
  for (int l = 0; l < 8; ++l) k.Igraj(p);
  ASSERT_TRUE(k.CekajKraj());
  k.g.RunFrames(20);
  Snimi(k, kratko, "lost");
  ASSERT_TRUE(k.Prikazan("YouLost"));
  const unsigned dalje = Piksel(k.g.engine(), Tacka(k, "YouLostContinueDugme") + Vec2{0, 18});
  EXPECT_GT(R(dalje), B(dalje) + 60) << "the orange new-game button " << std::hex << dalje;
}

INSTANTIATE_TEST_SUITE_P(Jezici, MastermindShots,
                         ::testing::Values("Engleski", "Arapski", "Tajlandski"));

TEST(MastermindSounds, FiveSynthesisedSoundsThatNeverClip) {
  // No game is created in this test, so the sounds are registered by hand before the first Get.
  RegisterMastermindSounds();
  const std::string dir = Paths::Root() + "/out/test-sounds";
  std::filesystem::create_directories(dir);
  for (const char* name : {"mastermind/dugme", "mastermind/kugla", "mastermind/linija",
                           "mastermind/pobeda", "mastermind/poraz"}) {
    AudioClipPtr clip = SoundBank::Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length(), 0.1f) << name;
    float peak = 0;
    // Absolute values, so negative swings count too: samples 0.2 and -0.6 give a peak of 0.6. Full
    // scale is 1, and the limits below also reject a nearly silent clip.
    for (float v : clip->CopyData()) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f) << name;
    EXPECT_LT(peak, 0.95f) << name;
    std::string file = name;
    // The slash in the name would point to a subfolder that is not created here, so
    // mastermind/kugla is saved as mastermind_kugla.wav.
    std::replace(file.begin(), file.end(), '/', '_');
    EXPECT_TRUE(clip->SaveWav(dir + "/" + file + ".wav")) << name;
  }
}

}  // namespace
}  // namespace vurble
