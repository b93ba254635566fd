// Child mode's parental gate: every way out of the game waits behind a sum a young child cannot
// solve; a wrong answer or the close button opens nothing, the right one opens the way out.
#include <gtest/gtest.h>

#include <filesystem>

#include "localization/TextFile.h"
#include "localization/UklopiTekst.h"
#include "platform/core/Engine.h"
#include "platform/core/Store.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "shell/Config.h"
#include "shell/RoditeljskaKapija.h"
#include "shell/ServiceLinks.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;
using testkit::HeadlessGame;

// Types a number on the gate's keys.
void Upisi(HeadlessGame& g, int broj) {
  for (char c : std::to_string(broj)) {
    g.TapObject(std::string("Cifra") + c + "Dugme");
    g.RunFrames(3);
  }
}

// The room of a fresh install: child mode is on.
void USobu(HeadlessGame& g) {
  g.Start();
  testkit::ToRoom(g);
  ASSERT_TRUE(links::ChildMode());
  // The first visit explains the room; a tap on the wall closes it.
  g.Tap(0.5f * float(g.engine().screenWidth), 0.12f * float(g.engine().screenHeight));
  g.RunFrames(3);
  ASSERT_FALSE(Active(g, "ObjashnjenjeEkran"));
  g.ClearLogs();
}

TEST(ParentalGate, EveryWayOutWaitsForAGrownUp) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  USobu(g);
  struct Izlaz {
    const char* object;
    const char* op;
    const char* arg;
    std::string opened;  // the log line of the way out
  };
  const Izlaz izlazi[] = {
      {"Komunikacija", "MoreGames", "1",
       "Open URL (headless, not opened): " + config::kMoreGamesPage},
      {"Komunikacija", "Privacy", "1", "Open URL (headless, not opened): " + config::kPrivacyPage},
      {"Komunikacija", "Mail", "1", "Open URL (headless, not opened): mailto:"},
      {"Komunikacija", "Rate", "1",
       "Open URL (headless, not opened): " + config::kStoreAppPage + config::kThisAppId},
      {"Komunikacija", "Share", "1", "Share result: "},
      {"DressUpEkran", "OtvoriIgru", "com.vurblegames.drums",
       "Open URL (headless, not opened): " + config::kStoreAppPage + "com.vurblegames.drums"},
  };
  for (const Izlaz& iz : izlazi) {
    SCOPED_TRACE(iz.op);
    g.ClearLogs();
    GameObject* to = g.engine().FindIncludingInactive(iz.object);
    ASSERT_NE(to, nullptr);
    if (!to->activeInHierarchy()) to->SetActive(true);  // the games list, as its button does
    g.engine().SendMessage(to, iz.op, iz.arg);
    g.RunFrames(3);
    RoditeljskaKapija* k = RoditeljskaKapija::Otvorena();
    ASSERT_NE(k, nullptr) << "no gate";
    EXPECT_TRUE(g.engine().input.captured);
    EXPECT_FALSE(g.LogContains(iz.opened)) << "opened before the gate was answered";
    // Two digits of a wrong answer: still shut, and a new sum a moment later.
    const int a = k->a, b = k->b;
    Upisi(g, a + b == 99 ? 98 : a + b + 1);
    EXPECT_FALSE(g.LogContains(iz.opened));
    ASSERT_EQ(RoditeljskaKapija::Otvorena(), k);
    g.RunSeconds(1);
    EXPECT_TRUE(k->unos.empty());
    // The right answer opens the way out and takes the gate away.
    Upisi(g, k->resenje());
    EXPECT_TRUE(g.LogContains(iz.opened));
    EXPECT_EQ(RoditeljskaKapija::Otvorena(), nullptr);
    EXPECT_FALSE(g.engine().input.captured);
  }
}

TEST(ParentalGate, CloseButtonAndBackKeyOpenNothingAndChildModeOffAsksNothing) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  USobu(g);
  // Through the settings screen's privacy button.
  g.engine().SendMessage("KontrolaSve", "UkljuciEkran", "1");
  g.RunFrames(3);
  g.TapObject("PrivacyDugme");
  g.RunFrames(3);
  ASSERT_NE(RoditeljskaKapija::Otvorena(), nullptr);
  // Drawn: the sum, the answer box and the keys are on screen, in the current language.
  RoditeljskaKapija* k = RoditeljskaKapija::Otvorena();
  EXPECT_EQ(k->Zadatak->text, std::to_string(k->a) + " + " + std::to_string(k->b) + " = ?");
  EXPECT_GE(k->a, 12);
  EXPECT_GE(k->b, 12);
  EXPECT_TRUE(Active(g, "Cifra7Dugme"));
  g.TapObject("Cifra7Dugme");
  g.RunFrames(3);
  EXPECT_EQ(k->Odgovor->text, "7");
  g.TapObject("ObrisiDugme");
  g.RunFrames(3);
  EXPECT_EQ(k->Odgovor->text, "");
  const testkit::Picture kapija = g.Screenshot("parental_gate");
  g.ExpectDrawn(kapija, {"Uputstvo", "Cifra5Dugme", "ObrisiDugme"});
  // A held key shows it is pressed: drawn darker until the release.
  {
    Vec2 p;
    ASSERT_TRUE(g.runner().ObjectScreenPoint("Cifra5Dugme", p));
    auto* slika = g.engine().Find("Cifra5Dugme")->GetComponent<SpriteRenderer>();
    g.Down(p.x, p.y);
    g.RunFrames(8);
    EXPECT_LT(slika->color.r, 0.9f);
    const testkit::Picture pritisnut = g.Screenshot("pressed_button");
    const testkit::ScreenBox b = g.DrawnBox("Cifra5Dugme");
    EXPECT_GT(pritisnut.DifferenceIn(kapija, b.x, b.y, b.w, b.h), 0.3)
        << "the held key is drawn as when it is not held";
    EXPECT_LT(pritisnut.DifferenceIn(kapija, 0, 0, pritisnut.width, b.y), 0.01)
        << "more than the held key changed";
    g.Up(p.x, p.y);
    g.RunFrames(3);
    EXPECT_FLOAT_EQ(slika->color.r, 1.f);
    EXPECT_EQ(k->Odgovor->text, "5");
    g.TapObject("ObrisiDugme");
    g.RunFrames(3);
  }
  // The settings below hear nothing while the gate is up.
  EXPECT_TRUE(Active(g, "SettingsEkran"));
  g.TapObject("ZatvoriKapijuDugme");
  g.RunFrames(3);
  EXPECT_EQ(RoditeljskaKapija::Otvorena(), nullptr);
  EXPECT_FALSE(g.LogContains("Open URL"));
  EXPECT_TRUE(Active(g, "SettingsEkran"));

  g.TapObject("PrivacyDugme");
  g.RunFrames(3);
  ASSERT_NE(RoditeljskaKapija::Otvorena(), nullptr);
  g.Key("escape");
  g.RunFrames(3);
  EXPECT_EQ(RoditeljskaKapija::Otvorena(), nullptr);
  EXPECT_FALSE(g.LogContains("Open URL"));
  EXPECT_TRUE(Active(g, "SettingsEkran")) << "the back key went through to the settings";

  // The contact screen's apps of the maker open their store pages behind the gate too.
  g.engine().SendMessage("KontrolaSve", "UkljuciEkran", "2");
  g.RunFrames(3);
  g.TapObject("Aplikacija1Dugme");
  g.RunFrames(3);
  ASSERT_NE(RoditeljskaKapija::Otvorena(), nullptr);
  Upisi(g, RoditeljskaKapija::Otvorena()->resenje());
  EXPECT_TRUE(g.LogContains("Open URL (headless, not opened): " + config::kStoreAppPage +
                            "com.vurblegames.drums"));
  g.engine().SendMessage("KontrolaSve", "UkljuciEkran", "1");
  g.RunFrames(3);

  links::SetChildMode(false);
  g.TapObject("PrivacyDugme");
  g.RunFrames(3);
  EXPECT_EQ(RoditeljskaKapija::Otvorena(), nullptr);
  EXPECT_TRUE(g.LogContains("Open URL (headless, not opened): " + config::kPrivacyPage));
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// In the whole game: the child-mode switch asks the gate before it turns off, and what the
// player set is kept when the settings are left by the tutorial button (which stores nothing
// itself): the next launch starts with child mode off.
TEST(ParentalGate, ChildModeOffNeedsTheGateAndIsKeptThroughTheTutorial) {
  const std::string dir = testkit::MakeTempDir("vurble-childmode");
  {
    HeadlessGame g(testkit::Args({"--data-dir", dir}), testkit::WholeGame);
    USobu(g);
    g.engine().SendMessage("KontrolaSve", "UkljuciEkran", "1");
    g.RunFrames(3);
    g.TapObject("ChildSliderHolder");
    g.RunFrames(12);
    RoditeljskaKapija* k = RoditeljskaKapija::Otvorena();
    ASSERT_NE(k, nullptr) << "one tap turned child mode off";
    EXPECT_TRUE(links::ChildMode());
    Upisi(g, k->resenje());
    EXPECT_FALSE(links::ChildMode());
    g.TapObject("TutorialDugme");
    g.RunUntil([&] { return g.engine().currentScene() == 1; }, 2);
  }
  HeadlessGame g(testkit::Args({"--data-dir", dir}), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  EXPECT_FALSE(links::ChildMode());
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// A wrong answer shows that it was wrong before the new sum: it stays in red while its box
// shakes, the instruction says so in the game's language, and the keys wait; then a new sum,
// and typing brings the instruction back.
TEST(ParentalGate, AWrongAnswerShowsItWasWrongBeforeTheNewSum) {
  for (const char* jezik : {"Engleski", "Arapski", "Tajlandski"}) {
    SCOPED_TRACE(jezik);
    HeadlessGame g(testkit::Args(), testkit::WholeGameIn(jezik));
    USobu(g);
    g.engine().SendMessage("Komunikacija", "Privacy", "1");
    g.RunFrames(3);
    RoditeljskaKapija* k = RoditeljskaKapija::Otvorena();
    ASSERT_NE(k, nullptr);
    const std::string uputstvo = k->Uputstvo->text;
    const std::string zadatak = k->Zadatak->text;
    const int pogresan = k->resenje() == 99 ? 98 : k->resenje() + 1;
    GameObject* polje = k->gameObject()->Find("Polje");  // the answer box
    ASSERT_NE(polje, nullptr);
    const float x0 = polje->localPosition.x;
    Upisi(g, pogresan);
    EXPECT_EQ(k->Odgovor->text, std::to_string(pogresan)) << "the wrong answer went at once";
    EXPECT_GT(k->Odgovor->color.r, 0.6f);
    EXPECT_LT(k->Odgovor->color.g, 0.4f) << "not shown in red";
    EXPECT_EQ(k->Zadatak->text, zadatak) << "the new sum came before the answer was seen";
    TextFile f("Lokalizacija/" + std::string(jezik) + "Interfejs");
    ASSERT_TRUE(f.Entry(111));
    const std::string pogresno =
        std::string(jezik) == "Arapski" ? ArabicFix(*f.Entry(111)) : *f.Entry(111);
    const std::string& u = k->Uputstvo->text;
    EXPECT_TRUE(u == pogresno || u == UDveLinije(pogresno)) << u;
    bool trese = false;
    for (int i = 0; i < 12; ++i) {
      g.RunFrames(1);
      trese = trese || std::fabs(polje->localPosition.x - x0) > 0.02f;
    }
    EXPECT_TRUE(trese) << "the answer box did not shake";
    g.TapObject("Cifra3Dugme");  // the keys wait meanwhile
    g.RunFrames(2);
    EXPECT_EQ(k->Odgovor->text, std::to_string(pogresan));
    g.ExpectDrawn(g.Screenshot(std::string("parental_gate_wrong_") + jezik),
                  {"Uputstvo", "Odgovor"});
    g.RunSeconds(1);
    EXPECT_TRUE(k->unos.empty());
    EXPECT_EQ(k->Odgovor->text, "");
    EXPECT_FLOAT_EQ(polje->localPosition.x, x0);
    EXPECT_TRUE(k->Uputstvo->text == pogresno || k->Uputstvo->text == UDveLinije(pogresno));
    g.TapObject("Cifra1Dugme");
    g.RunFrames(2);
    EXPECT_EQ(k->Odgovor->text, "1");
    EXPECT_EQ(k->Uputstvo->text, uputstvo);
    EXPECT_FALSE(g.LogContains("Open URL"));
  }
}

}  // namespace
}  // namespace vurble
