// Pictures of Tic-tac-toe for people to look at (out/test-shots/tictactoe_*.png), in English, Thai
// and Arabic, with checks that what they show is drawn: the marks, the won line, the result
// banner, the turn sign, the difficulty marker, and the texts in the language's script.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Paths.h"
#include "platform/core/Store.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Text.h"
#include "tests/games/tictactoe/tictactoe_util.h"

namespace vurble {
namespace {

using tictactoetest::Igra;

// Pixel of the last drawn frame at script coordinates, 0xRRGGBB.
unsigned Piksel(Engine& e, Vec2 p) {
  auto* rs = e.GetSystem<RenderSystem>();
  SDL_Surface* f = rs ? rs->frame() : nullptr;
  const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
  if (!f || x < 0 || y < 0 || x >= f->w || y >= f->h) return 0xFFFFFFFFu;
  auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(f->pixels) + y * f->pitch);
  return row[x] & 0xFFFFFF;
}

::testing::AssertionResult Blizu(unsigned a, unsigned b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "colour %06X, expected near %06X", a, b);
  for (int s = 0; s < 24; s += 8)
    if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > 40)
      return ::testing::AssertionFailure() << buf;
  return ::testing::AssertionSuccess();
}

// The colour at an object's collider centre, moved by (dx, dy) screen pixels.
unsigned Boja(Igra& t, const std::string& ime, float dx = 0, float dy = 0) {
  Vec2 p;
  if (!t.g.runner().ObjectScreenPoint(ime, p)) return 0xFFFFFFFFu;
  return Piksel(t.g.engine(), {p.x + dx, p.y + dy});
}

int Boje(Engine& e) {
  std::set<unsigned> boje;
  for (int y = 0; y < 1280; y += 16)
    for (int x = 0; x < 720; x += 16) boje.insert(Piksel(e, {float(x), float(y)}) >> 4 & 0x0F0F0F);
  return static_cast<int>(boje.size());
}

constexpr unsigned kCrvena = 0xFF5E5B, kPlava = 0x4DA3FF, kZuta = 0xFFD23F, kZelena = 0x8AD13B;

// Each picture of the journey is a test of its own: the fixture starts the game in the
// language (an empty board, the player to move), and each step plays the steps before it.
class TicTacToeShots : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    t_ = std::make_unique<Igra>(std::vector<std::string>{"--seed", "3"},
                                [&](Engine&) { Store::SetString("jezik", jezik); });
    ASSERT_NO_FATAL_FAILURE(t().PraznaTabla());
    t().g.RunFrames(1);
  }
  Igra& t() { return *t_; }

  // The player's X in the centre, and the bot's answer.
  void UCentar() {
    t().Polje(4);
    t().Cekaj();
  }
  // A won line: the player takes the top row.
  void GornjiRed() {
    UCentar();
    t().m().Stanje = tictactoetest::T("XX.OO....");
    t().m().PromeniPolja();
    t().m().brojPoteza = 4;
    t().Polje(2);
    t().g.RunFrames(2);
  }
  // The won game closed, two players: X in a corner, O in the centre, X in the other corner.
  void DvaIgraca() {
    GornjiRed();
    t().Tap("OKDugme");
    t().Tap("2PL");
    t().g.RunFrames(2);
    t().m2().Igrac1 = true;
    t().m2().Resetuj(1);
    t().Polje(0);
    t().Polje(4);
    t().Polje(8);
  }
  // A two-player draw: the banner with its text and no sign.
  void Nereseno() {
    DvaIgraca();
    t().m2().Stanje = tictactoetest::T("XOXXOOOX.");
    t().m2().Igrac1 = true;
    t().m2().brojPoteza = 8;
    t().m2().PromeniPolja();
    t().Polje(8);
    t().g.RunFrames(1);
  }
  // The draw closed, the statistics screen open.
  void Statistika() {
    Nereseno();
    t().Tap("OKDugme");
    t().Tap("Stats");
    t().g.RunFrames(2);
  }

  const std::string jezik = GetParam();

 private:
  std::unique_ptr<Igra> t_;
};

TEST_P(TicTacToeShots, Menu) {
  t().g.Screenshot("tictactoe_menu_" + jezik);
  EXPECT_TRUE(Blizu(Boja(t(), "Easy", 0, -28), kZuta)) << "the marker under Easy";
  EXPECT_GT(Boje(t().g.engine()), 20);
  auto* easy = t().g.Find("Easy")->GetComponent<TextRenderer>();
  auto* naslov = t().g.Find("TicTacToeNaslov")->GetComponent<TextRenderer>();
  if (jezik == "Tajlandski") {
    EXPECT_EQ(easy->font->name, "ThaiBold");
    EXPECT_EQ(naslov->font->name, "ThaiBold");
  }
  if (jezik == "Arapski") {
    EXPECT_NE(easy->text.find("\xEF\xBA"), std::string::npos) << "shaped";
  }
  if (jezik == "Engleski") {
    EXPECT_EQ(easy->text, "Easy");
  }
}

TEST_P(TicTacToeShots, Game) {
  UCentar();
  t().g.Screenshot("tictactoe_game_" + jezik);
  EXPECT_TRUE(Blizu(Boja(t(), "Polje4"), kCrvena)) << "the X in the centre";
  const int bot = static_cast<int>(tictactoetest::S(t().m().Stanje).find('O'));
  ASSERT_GE(bot, 0);
  EXPECT_TRUE(Blizu(Boja(t(), "Polje" + std::to_string(bot), 0.33f * 128, 0), kPlava))
      << "the O's ring";
}

TEST_P(TicTacToeShots, WonLineAndResult) {
  GornjiRed();
  t().g.Screenshot("tictactoe_result_" + jezik);
  EXPECT_TRUE(Blizu(Boja(t(), "OKDugme", 0, 50), kZelena)) << "the result banner's OK button";
  Vec2 ok;
  ASSERT_TRUE(t().g.runner().ObjectScreenPoint("OKDugme", ok));
  EXPECT_TRUE(Blizu(Boja(t(), "Polje1", 0.48f * 128, 0), kZuta))
      << "the line over the top row, beside its middle X";
  EXPECT_TRUE(Blizu(Piksel(t().g.engine(), {ok.x - 3.5f * 128, ok.y}), kCrvena))
      << "the banner's X sign";
}

TEST_P(TicTacToeShots, TwoPlayers) {
  DvaIgraca();
  t().g.Screenshot("tictactoe_2p_" + jezik);
  EXPECT_TRUE(Blizu(Boja(t(), "1PL", -0.9f * 128 + 52, 1.11f * 128), 0xFFE066))
      << "the turn ring around O";
  EXPECT_TRUE(Blizu(Boja(t(), "Polje8"), kCrvena));
}

TEST_P(TicTacToeShots, TwoPlayerDraw) {
  Nereseno();
  t().g.Screenshot("tictactoe_2p_draw_" + jezik);
  EXPECT_TRUE(t().m2().NereshenoText->activeInHierarchy());
  EXPECT_FALSE(t().m2().PorukaX->activeInHierarchy());
  EXPECT_TRUE(Blizu(Boja(t(), "OKDugme", 0, 50), kZelena)) << "the two-player banner";
}

TEST_P(TicTacToeShots, StatisticsOfTheWinAndTheDraw) {
  Statistika();
  t().g.Screenshot("tictactoe_stats_" + jezik);
  EXPECT_EQ(t().g.Find("RedBroj52")->GetComponent<TextRenderer>()->text, "1");
  EXPECT_TRUE(t().Prikazan("StatistikaEkran"));
  EXPECT_GT(Boje(t().g.engine()), 12);
  EXPECT_EQ(t().g.Find("RedBroj00")->GetComponent<TextRenderer>()->text, "1");
  EXPECT_FALSE(t().g.Find("RedIme0")->GetComponent<TextRenderer>()->text.empty());
}

TEST_P(TicTacToeShots, Themes) {
  Statistika();
  t().Tap("CloseStats");
  t().Tap("Themes");
  t().g.RunFrames(2);
  t().g.Screenshot("tictactoe_themes_" + jezik);
  EXPECT_TRUE(Blizu(Boja(t(), "Tema0", 0.55f * 128, 0.6f * 128), kZelena)) << "the tick";
}

TEST(TicTacToeSounds, SevenSynthesisedSoundsThatNeverClip) {
  RegisterTicTacToeSounds();
  const std::string dir = Paths::Root() + "/out/test-sounds";
  std::filesystem::create_directories(dir);
  for (const char* name :
       {"tictactoe/potez", "tictactoe/pobeda", "tictactoe/poraz", "tictactoe/dugme",
        "tictactoe/easy", "tictactoe/medium", "tictactoe/hard"}) {
    AudioClipPtr clip = SoundBank::Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length(), 0.05f) << name;
    float peak = 0;
    for (float v : clip->CopyData()) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.3f) << name << " is audible";
    EXPECT_LE(peak, 0.95f) << name << " leaves headroom";
    std::string file = name;
    std::replace(file.begin(), file.end(), '/', '_');
    EXPECT_TRUE(clip->SaveWav(dir + "/" + file + ".wav")) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TicTacToeShots,
                         ::testing::Values("Engleski", "Tajlandski", "Arapski"));

}  // namespace
}  // namespace vurble
