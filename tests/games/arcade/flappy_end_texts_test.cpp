// Flappy's end screen in the player's language: with the language stored from an earlier run,
// the shared end screen's title and labels are the interface file's end-screen entries of that
// language (shaped for Arabic, in the Thai font for Thai); without a file they stay English.
// Pictures: out/test-shots/flappy_end_<language>.png.
#include <gtest/gtest.h>

#include "localization/TextFile.h"
#include "platform/core/Store.h"
#include "platform/render/ArabicFix.h"
#include "shell/Keys.h"
#include "shell/ShellScreens.h"
#include "tests/games/arcade/flappy_util.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

TEST(FlappyEndTexts, FollowTheStoredLanguage) {
  struct Case {
    const char* jezik;
    bool imaFajl;
  };
  for (const Case c : {Case{"Ruski", true}, Case{"Tajlandski", true}, Case{"Arapski", true},
                       Case{"Klingonski", false}}) {
    SCOPED_TRACE(c.jezik);
    testkit::HeadlessGame g(testkit::Args(), [&](Engine& e) {
      Store::SetString(keys::Jezik, c.jezik);  // the player's choice from an earlier run
      testkit::WholeGame(e);
    });
    g.Start();
    testkit::ReachContinue(g);
    testkit::LoadAndSettle(g, 3);
    ASSERT_EQ(g.engine().currentScene(), 3);

    auto* k = g.Find("Kontrola")->GetComponent<Kontrola>();
    g.Tap(flappytest::kTapX, flappytest::kTapY);
    g.RunUntil([&] { return k->Umro; }, 5);  // no more taps: down to the ground
    ASSERT_TRUE(k->Umro);
    g.RunSeconds(1.2);
    ASSERT_TRUE(testkit::Active(g, "KrajIgrice"));
    g.ExpectDrawn(g.Screenshot(std::string("flappy_end_") + c.jezik),
                  {"KrajNaslov", "KrajSkorNaslov", "KrajNajboljiNaslov", "Restart", "Quit"});

    const TextFile fajl(std::string("Lokalizacija/") + c.jezik + "Interfejs");
    struct Natpis {
      const char* objekat;
      int unos;
      const char* engleski;
      float sirina;  // the box the text is fitted into
    };
    for (const Natpis n : {Natpis{"KrajNaslov", kUnosKraj, "Game Over", 3.3f},
                           Natpis{"KrajSkorNaslov", kUnosSkor, "Score", 3.9f},
                           Natpis{"KrajNajboljiNaslov", kUnosNajbolji, "Best", 3.9f}}) {
      auto* t = g.engine().FindIncludingInactive(n.objekat)->GetComponent<TextRenderer>();
      EXPECT_LE(t->WorldSize().x, n.sirina + 0.01f) << n.objekat;
      if (!c.imaFajl) {
        EXPECT_EQ(t->text, n.engleski) << n.objekat;
        continue;
      }
      std::string ocekivan = fajl.Entry(n.unos).value_or("<none>");
      EXPECT_NE(ocekivan, n.engleski) << n.objekat;
      if (std::string(c.jezik) == "Arapski") ocekivan = ArabicFix(ocekivan);
      EXPECT_EQ(t->text, ocekivan) << n.objekat;
      EXPECT_EQ(t->font,
                Font::Get(std::string(c.jezik) == "Tajlandski" ? "ThaiBold" : "NotoSansBold"))
          << n.objekat;
    }
    if (!c.imaFajl) {
      EXPECT_TRUE(
          g.LogContains("Localization, text file Lokalizacija/KlingonskiInterfejs is "
                        "missing or unreadable"));
    }
  }
}

}  // namespace
}  // namespace vurble
