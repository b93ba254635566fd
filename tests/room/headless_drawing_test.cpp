// Headless frames are composed only when a screenshot reads them: the same room played with
// every frame composed and with only the screenshots' frames composed gives the same pictures,
// the same dumps and log, the same store and the same random draws.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/Random.h"
#include "platform/render/RenderSystem.h"
#include "shell/Scenes.h"
#include "tests/room/room_util.h"

namespace vurble {
namespace {
using namespace roomtest;

struct Ishod {
  std::vector<std::string> slike;  // bytes of each PNG
  std::vector<std::string> log;    // with the data folder's path taken out
  std::vector<std::string> skladiste;
  int sledeciBroj = 0;  // the next random draw after the run
  int slozeno = 0;      // frames composed
  long frejmova = 0;
};

std::string Bajtovi(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void Zameni(std::string& s, const std::string& sta, const std::string& cime) {
  for (size_t i = s.find(sta); i != std::string::npos; i = s.find(sta, i + cime.size()))
    s.replace(i, sta.size(), cime);
}

Ishod Igraj(bool svakiFrejm) {
  std::vector<std::string> args = {"--no-mic"};
  if (svakiFrejm) args.push_back("--draw-every-frame");
  auto g = Igra(args);
  UdjiU(g, scene::Room);
  const std::string d = g.dataDir();
  // Touches on the pet, a swipe, a special action's button; screenshots in mid-reaction.
  std::ostringstream s;
  double t = g.now();
  auto at = [&](double dt) { return std::to_string(t + dt) + " "; };
  s << at(0.5) << "tap " << kStomak.x << " " << kStomak.y << "\n"
    << at(0.75) << "screenshot " << d << "/1.png\n"
    << at(2.5) << "down " << kStomak.x << " " << kStomak.y << "\n"
    << at(2.55) << "move " << kStomak.x << " " << kStomak.y - 250 << "\n"
    << at(2.6) << "up " << kStomak.x << " " << kStomak.y - 500 << "\n"
    << at(2.9) << "screenshot " << d << "/2.png\n"
    << at(3.0) << "dump\n"
    << at(5.0) << "tap " << kRep.x << " " << kRep.y << "\n"
    << at(5.4) << "screenshot " << d << "/3.png\n"
    << at(7.0) << "key q\n"
    << at(7.6) << "screenshot " << d << "/4.png\n"
    << at(7.6) << "dump\n";
  g.AddScript(s.str());
  g.RunSeconds(9);
  // A screenshot between frames, as the tests take them.
  EXPECT_TRUE(g.engine().Screenshot(d + "/5.png", 1));
  Ishod r;
  for (int i = 1; i <= 5; ++i) r.slike.push_back(Bajtovi(d + "/" + std::to_string(i) + ".png"));
  for (std::string l : g.logs()) {
    Zameni(l, d, "DATA");
    if (l.find("last fetch time") == std::string::npos) r.log.push_back(l);  // wall clock
  }
  for (auto& e : Store::All()) r.skladiste.push_back(e.key + "=" + e.value);
  r.sledeciBroj = Random::Range(0, 1 << 30);
  r.slozeno = g.engine().GetSystem<RenderSystem>()->framesComposed();
  r.frejmova = g.engine().frameCount;
  return r;
}

// Distinct colours of a PNG (a blank or half-drawn picture has few).
size_t Boja(const std::string& png) {
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!s) return 0;
  SDL_Surface* a = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  std::set<uint32_t> boje;
  for (int y = 0; a && y < a->h; y += 4)
    for (int x = 0; x < a->w; x += 4)
      boje.insert(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) +
                                                    y * a->pitch)[x]);
  if (a) SDL_FreeSurface(a);
  SDL_FreeSurface(s);
  return boje.size();
}

TEST(HeadlessDrawing, OnlyScreenshotsComposeAndTheGameCannotTell) {
  Ishod sve = Igraj(true), malo = Igraj(false);
  // Only the four screenshots' frames and the one between frames were composed.
  EXPECT_EQ(malo.slozeno, 5);
  EXPECT_GE(sve.slozeno, sve.frejmova);
  EXPECT_EQ(sve.frejmova, malo.frejmova);
  ASSERT_EQ(sve.slike.size(), malo.slike.size());
  for (size_t i = 0; i < sve.slike.size(); ++i) {
    EXPECT_GT(Boja(malo.slike[i]), 200u) << "picture " << i + 1;
    EXPECT_TRUE(sve.slike[i] == malo.slike[i]) << "picture " << i + 1 << " differs";
  }
  // Reactions in the pictures: they are not all the same frame.
  EXPECT_FALSE(malo.slike[0] == malo.slike[1]);
  EXPECT_EQ(sve.log, malo.log);
  EXPECT_EQ(sve.skladiste, malo.skladiste);
  EXPECT_EQ(sve.sledeciBroj, malo.sledeciBroj);
  int dumps = 0;
  for (auto& l : malo.log) dumps += l.rfind("dump scene", 0) == 0;
  EXPECT_EQ(dumps, 2);
}

}  // namespace
}  // namespace vurble
