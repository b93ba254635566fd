// Pictures of Spikes for people to look at (out/test-shots/spikes_*.png): waiting, play with
// spikes out on a wall and a candy, a colour blend half-way, the end screen; each checked for
// what a broken picture would lack. And the game's sounds (out/test-sounds/spikes_*.wav).
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <map>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Paths.h"
#include "tests/games/spikes/spikes_util.h"

namespace vurble {
namespace {

using spikestest::Igra;

// The picture's pixels as 0xRRGGBB.
struct Slika {
  int w = 0, h = 0;
  std::vector<unsigned> px;
  explicit Slika(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    w = c->w;
    h = c->h;
    for (int y = 0; y < h; ++y) {
      const auto* row = static_cast<const uint8_t*>(c->pixels) + y * c->pitch;
      for (int x = 0; x < w; ++x)
        px.push_back((unsigned{row[4 * x]} << 16) | (unsigned{row[4 * x + 1]} << 8) |
                     row[4 * x + 2]);
    }
    SDL_FreeSurface(c);
  }
  unsigned At(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
  // The most common colour: the camera's background.
  unsigned Pozadina() const {
    std::map<unsigned, int> n;
    for (unsigned p : px) ++n[p];
    return std::max_element(n.begin(), n.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
  }
  // The share of pixels within `tol` of colour c in every channel.
  double Udeo(Color c, int tol = 12) const {
    size_t n = 0;
    for (unsigned p : px)
      if (Blizu(p, c, tol)) ++n;
    return px.empty() ? 0 : static_cast<double>(n) / static_cast<double>(px.size());
  }
  static bool Blizu(unsigned p, Color c, int tol) {
    auto d = [&](int shift, float v) {
      return std::abs(static_cast<int>((p >> shift) & 255) - static_cast<int>(v * 255 + 0.5f));
    };
    return d(16, c.r) <= tol && d(8, c.g) <= tol && d(0, c.b) <= tol;
  }
};

Color Boja(unsigned rgb) {
  return Color::Hex(rgb);
}

TEST(SpikesShots, WaitingPlayBlendAndEnd) {
  Igra ig({"--seed", "3"});
  auto& kamera = *ig.Nadji("Main Camera")->GetComponent<menjanjePozadineKamere>();
  const Color spic0 = ig.Nadji("BojePrepreka")->GetComponent<menjanjePozadinePrepreka>()->boja[0];
  ig.g.RunFrames(10);
  {
    Slika s(ig.g.Screenshot("spikes_waiting").path);
    ASSERT_GT(s.w, 0);
    EXPECT_TRUE(Slika::Blizu(s.Pozadina(), kamera.boja[0], 2));
    EXPECT_GT(s.Udeo(spic0, 20), 0.04) << "walls and rows in the spikes' colour";
    EXPECT_GT(s.Udeo(Boja(0xFFF3D6), 6), 0.01) << "the explanation panel";
    EXPECT_GT(s.Udeo(Boja(0x3DCCC0), 10), 0.0015) << "the pet";
  }

  // Play until a wall shows spikes and a candy is out.
  ig.Igraj(30, {}, 3);
  ig.Igraj(0.4);
  ASSERT_FALSE(KontrolaRibe::KrajIgre);
  {
    Slika s(ig.g.Screenshot("spikes_play").path);
    EXPECT_GT(s.Udeo(Boja(0xFF5E5B), 12), 0.0003) << "the candy";
    // A spike that is out: its middle, a little in from the wall's face, is spike-coloured.
    const bool desno = ig.k().brzXosa > 0;
    const auto& niz =
        desno ? PreprekeLevoDesno::nizindekasaDesno : PreprekeLevoDesno::nizindekasaLevo;
    const float y = spikes::SlotY(niz[0]) - 0.08f;
    const float x = (desno ? 1 : -1) * (spikes::kZidX - 0.12f);
    const int px = static_cast<int>(360 + x * 128),
              py = static_cast<int>(640 - (y - spikes::kKameraY) * 128);
    const Color senka{spic0.r * 0.79f, spic0.g * 0.8f, spic0.b * 0.84f, 1};
    bool spicast = false;
    for (int dy = -4; dy <= 4; ++dy)
      spicast |=
          Slika::Blizu(s.At(px, py + dy), spic0, 40) || Slika::Blizu(s.At(px, py + dy), senka, 40);
    EXPECT_TRUE(spicast) << "spike at " << px << "," << py;
  }

  // A colour blend half-way: the background between the palette's colours 1 and 2.
  ig.g.engine().SendMessage("Main Camera", "PromeniBojuPozadine", 5);
  ig.Igraj(0.5);
  ASSERT_FALSE(KontrolaRibe::KrajIgre);
  {
    Slika s(ig.g.Screenshot("spikes_blend").path);
    const unsigned p = s.Pozadina();
    const int g = static_cast<int>((p >> 8) & 255);
    const int g1 = static_cast<int>(kamera.boja[1].g * 255 + 0.5f);
    const int g2 = static_cast<int>(kamera.boja[2].g * 255 + 0.5f);
    EXPECT_LT(g, std::max(g1, g2) - 2);
    EXPECT_GT(g, std::min(g1, g2) + 2);
  }

  // The end screen.
  ig.g.RunUntil([] { return KontrolaRibe::KrajIgre; }, 4);
  ASSERT_TRUE(KontrolaRibe::KrajIgre);
  ig.g.RunSeconds(1);
  {
    Slika s(ig.g.Screenshot("spikes_end").path);
    EXPECT_TRUE(ig.Prikazan("KrajIgrice"));
    EXPECT_GT(s.Udeo(Boja(0xFFF3D6), 6), 0.04) << "the end panel";
  }
}

TEST(SpikesShots, FourSynthesisedSoundsThatNeverClip) {
  RegisterSpikesSounds();
  const std::string dir = Paths::Root() + "/out/test-sounds";
  std::filesystem::create_directories(dir);
  for (const char* name : {"spikes/zid", "spikes/tap", "spikes/bombonica", "spikes/kraj"}) {
    AudioClipPtr clip = SoundBank::Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length(), 0.1f) << name;
    float peak = 0;
    for (float v : clip->CopyData()) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.1f) << name;
    EXPECT_LT(peak, 1.f) << name;
    std::string file = std::string(name);
    std::replace(file.begin(), file.end(), '/', '_');
    EXPECT_TRUE(clip->SaveWav(dir + "/" + file + ".wav")) << name;
  }
}

}  // namespace
}  // namespace vurble
