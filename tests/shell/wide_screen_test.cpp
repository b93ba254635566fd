// Screens wider than the game's 9:16 picture: the veils behind the panels cover the whole
// screen, the sides beyond the picture too, and take the touches there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/render/Animator.h"
#include "shell/Scenes.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;
using testkit::HeadlessGame;
using testkit::Picture;

// Mean brightness (0..255) of a box of a picture.
double Svetlina(const Picture& p, int x, int y, int w, int h) {
  double sum = 0;
  int n = 0;
  for (int j = std::max(0, y); j < std::min(p.height, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(p.width, x + w); ++i) {
      const uint32_t c = p.At(i, j);
      sum += ((c >> 16) & 255) * 0.3 + ((c >> 8) & 255) * 0.59 + (c & 255) * 0.11;
      ++n;
    }
  return n ? sum / n : 0;
}

// A veil dims its box to well under the brightness it had without it.
void Zatamnjeno(const Picture& bez, const Picture& sa, int x, int y, int w, int h,
                const std::string& gde) {
  const double b = Svetlina(bez, x, y, w, h), s = Svetlina(sa, x, y, w, h);
  EXPECT_LT(s, b * 0.75) << gde << ": " << s << " of " << b << " is not dimmed";
}

TEST(WideScreen, TheVeilsCoverTheWholeScreenAndItsTouches) {
  HeadlessGame g(testkit::Args({"--screen", "1280x720"}), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  ASSERT_TRUE(Active(g, "ObjashnjenjeEkran"));
  const Picture sa = g.Screenshot("wide_explanation");
  // The milk button lies at the left edge, beyond the game's 9:16 picture.
  const testkit::ScreenBox mleko = g.DrawnBox("DugmeMleko");
  ASSERT_TRUE(mleko.drawn);
  ASSERT_LT(mleko.x + mleko.w, 1280 / 2 - 720 * 9 / 32) << "the button is not beside the picture";
  // A tap on it while the explanation is up only closes the explanation.
  Vec2 p;
  ASSERT_TRUE(g.runner().ObjectScreenPoint("DugmeMleko", p));
  g.Tap(p.x, p.y);
  g.RunFrames(3);
  EXPECT_FALSE(Active(g, "ObjashnjenjeEkran"));
  EXPECT_NE(g.engine().Find("Macka")->GetComponent<Animator>()->lastTrigger(), "Mleko")
      << "the tap went through the veil to the milk button";
  g.RunSeconds(3);
  const Picture bez = g.Screenshot("wide_room");
  Zatamnjeno(bez, sa, mleko.x, mleko.y, mleko.w, mleko.h, "the milk button");
  Zatamnjeno(bez, sa, 0, 300, 60, 120, "the left edge");
  Zatamnjeno(bez, sa, 1220, 300, 60, 120, "the right edge");

  // The settings screen and the sound reminder over the room.
  for (const char* ekran : {"1", "5"}) {
    SCOPED_TRACE(ekran);
    g.engine().SendMessage("KontrolaSve", "UkljuciEkran", ekran);
    g.RunFrames(3);
    const Picture s = g.Screenshot(std::string("wide_screen_") + ekran);
    Zatamnjeno(bez, s, 0, 300, 60, 120, "the left edge");
    Zatamnjeno(bez, s, 1220, 300, 60, 120, "the right edge");
  }
  g.engine().SendMessage("KontrolaSve", "UkljuciEkran", "0");
  g.RunFrames(3);

  // A game's pause screen.
  testkit::LoadAndSettle(g, scene::Flappy);
  g.RunSeconds(0.5);
  const Picture igra = g.Screenshot("wide_flappy");
  g.TapObject("PauzaDugme");
  g.RunFrames(5);
  ASSERT_TRUE(Active(g, "PauzaMeni"));
  const Picture pauza = g.Screenshot("wide_flappy_pause");
  Zatamnjeno(igra, pauza, 0, 300, 60, 120, "the left edge of the game");
  Zatamnjeno(igra, pauza, 1220, 300, 60, 120, "the right edge of the game");
}

}  // namespace
}  // namespace vurble
