// Start-up flow: first and later launches, the room's start-up rules, the screen switcher,
// the first language and the letterboxing of tall screens.
#include <gtest/gtest.h>

#include <limits>

#include "localization/TextFile.h"
#include "localization/UklopiTekst.h"
#include "platform/core/Camera.h"
#include "platform/core/Store.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/Text.h"
#include "shell/Keys.h"
#include "shell/Komunikacija.h"
#include "shell/ServiceLinks.h"
#include "shell/StartUp.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::Active;
using testkit::HeadlessGame;

TEST(StartUp, FreshInstallGoesToTheTutorialWithChildModeAndExplanation) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ReachContinue(g);
  EXPECT_FALSE(Active(g, "Loader"));
  // The default of -1 tells a missing key from a stored 0: the start scene must already have
  // written the counter, and it counts no session until the room is reached.
  EXPECT_EQ(Store::GetInt(keys::Sesija, -1), 0);
  testkit::Continue(g);
  EXPECT_EQ(g.engine().currentScene(), 1);
  EXPECT_TRUE(Store::HasKey(keys::Tutorijal));

  // Jumps straight to the room's scene instead of playing the tutorial through. The room is where
  // the first session gets counted, so the counter goes from 0 to 1 here.
  testkit::LoadAndSettle(g, 2);  // the tutorial's way on
  EXPECT_EQ(Store::GetInt(keys::Sesija), 1);
  EXPECT_TRUE(Store::HasKey(keys::ChildMode));
  EXPECT_TRUE(Store::HasKey(keys::PokrenuoIkada));
  EXPECT_TRUE(links::ChildMode());
  EXPECT_TRUE(Active(g, "ObjashnjenjeEkran"));
  EXPECT_FALSE(Active(g, "5PumpEkran"));
}

// The slap switch: on at the first start (and stored so), then restored from "Violence".
TEST(StartUp, SlapSwitchIsRestoredFromTheStore) {
  // The games of this test share one data directory, so each start finds what the one before it
  // stored. The first game sits in its own block so that it is gone before the next opens the same
  // directory.
  const std::string dir = testkit::MakeTempDir();
  {
    HeadlessGame g(testkit::Args({"--data-dir", dir}), testkit::WholeGame);
    g.Start();
    testkit::ToRoom(g);
    EXPECT_TRUE(links::ViolenceMode());
    EXPECT_TRUE(Store::HasKey(keys::Violence));
    Store::DeleteKey(keys::Violence);  // as the settings store it when slaps are switched off
    // The missing key is what means "off", so the deletion has to be saved for the next start to
    // see it.
    Store::Save();
  }
  // The first pass finds the key deleted above and expects slaps off; it then stores "a", which is
  // why the second pass expects them on.
  for (bool on : {false, true}) {
    HeadlessGame g(testkit::Args({"--data-dir", dir}), testkit::WholeGame);
    g.Start();
    testkit::ToRoom(g);
    EXPECT_EQ(links::ViolenceMode(), on);
    Store::SetString(keys::Violence, "a");
    Store::Save();
  }
}

TEST(StartUp, ContinueButtonAppearsOneSecondAfterTheStartScene) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  g.RunUntil([&] { return Active(g, "Loader"); }, 10);
  // Time is taken from the moment the loader is seen, not from the launch, so a slow start does
  // not count. The tolerance of 0.05 leaves room for the frame steps in which the clock is polled.
  const double shown = g.now();
  g.RunUntil([&] { return Active(g, "ContinueDugme"); }, 3);
  EXPECT_NEAR(g.now() - shown, 1.0, 0.05);
  EXPECT_FALSE(Active(g, "Loader"));
}

TEST(StartUp, LaterLaunchesGoToTheRoomAndCountSessions) {
  const std::string dir = testkit::MakeTempDir();
  {
    // This game must end before the next one opens the same directory, hence the block. It leaves
    // a count of 1, which the second launch raises to 2.
    HeadlessGame g(testkit::Args({"--data-dir", dir}), testkit::WholeGame);
    g.Start();
    testkit::ToRoom(g);
    EXPECT_EQ(Store::GetInt(keys::Sesija), 1);
  }
  HeadlessGame g(testkit::Args({"--data-dir", dir}), testkit::WholeGame);
  g.Start();
  testkit::Continue(g);
  EXPECT_EQ(g.engine().currentScene(), 2);
  EXPECT_EQ(Store::GetInt(keys::Sesija), 2);
  EXPECT_TRUE(Active(g, "1Glavni"));
  EXPECT_FALSE(Active(g, "ObjashnjenjeEkran"));
  EXPECT_FALSE(Active(g, "5PumpEkran"));
}

// Adding one to the largest int is undefined behaviour in C++, so the counter has to stop there
// instead of wrapping to a negative count.
TEST(StartUp, ASessionCountAtTheLargestIntStaysThere) {
  const std::string dir = testkit::MakeTempDir();
  // The count is planted before the game exists, because the start itself reads it. The path must
  // be the file the game opens under its data directory.
  Store::Open(dir + "/settings.db");
  Store::SetInt(keys::Sesija, std::numeric_limits<int>::max());
  HeadlessGame g(testkit::Args({"--data-dir", dir}), testkit::WholeGame);
  g.Start();
  g.RunFrames(2);
  EXPECT_EQ(Store::GetInt(keys::Sesija), std::numeric_limits<int>::max());
}

TEST(StartUp, NoSoundShowsTheReminderOnceAndNeverOnTheFirstSession) {
  const std::string dir = testkit::MakeTempDir();
  {
    HeadlessGame g(testkit::Args({"--data-dir", dir}), testkit::WholeGame);
    g.Start();
    testkit::ReachContinue(g);
    testkit::Native(g, "Komunikacija NemaZvuk x");
    EXPECT_FALSE(Komunikacija::ImaZvuk);
    testkit::ToRoom(g);
    EXPECT_FALSE(Active(g, "5PumpEkran")) << "first session";
  }
  // Both flags are statics and outlive the first game in this process; a real launch would begin
  // with them fresh. Without the reset the second game would inherit the missing sound reported to
  // the first.
  Komunikacija::ImaZvuk = true;  // a new run of the app
  KontrolaSve::pokazaoPump = false;
  HeadlessGame g(testkit::Args({"--data-dir", dir}), testkit::WholeGame);
  g.Start();
  testkit::ReachContinue(g);
  // The report has to come before the room loads, since the room decides on the reminder as it
  // starts.
  testkit::Native(g, "Komunikacija NemaZvuk x");
  testkit::Continue(g);
  EXPECT_TRUE(Active(g, "5PumpEkran"));
  EXPECT_FALSE(Active(g, "1Glavni"));
  g.Tap(100, 100);  // any release closes it
  g.RunFrames(2);
  EXPECT_FALSE(Active(g, "5PumpEkran"));
  EXPECT_TRUE(Active(g, "1Glavni"));
  // Sound is still reported missing here, so only the memory of having shown the reminder keeps it
  // away when the room loads again.
  testkit::LoadAndSettle(g, 2);
  EXPECT_FALSE(Active(g, "5PumpEkran")) << "once per run";
  EXPECT_TRUE(Active(g, "1Glavni"));
}

TEST(StartUp, ScreenSwitcherShowsExactlyOneRoomScreen) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  struct Case {
    const char* index;
    const char* shown;  // nullptr: none
  };
  // The order matters: "5" comes first so that "0" has to switch back from it. "7" is a number
  // that shows neither of the two screens checked. "x" follows with both already hidden, so the
  // log line below is what shows it was refused.
  for (Case c :
       {Case{"5", "5PumpEkran"}, Case{"0", "1Glavni"}, Case{"7", nullptr}, Case{"x", nullptr}}) {
    g.engine().SendMessage("KontrolaSve", "UkljuciEkran", c.index);
    g.RunFrames(1);
    // The null check on c.shown must stay in front of the comparison, because building a
    // std::string from a null pointer is undefined.
    for (const char* s : {"1Glavni", "5PumpEkran"})
      EXPECT_EQ(Active(g, s), c.shown && std::string(c.shown) == s) << c.index << " " << s;
  }
  EXPECT_TRUE(g.LogContains("UkljuciEkran: \"x\" is not a screen number"));
}

TEST(StartUp, DeviceLanguageIsUsedOnlyUntilALanguageIsStored) {
  struct Case {
    const char* device;
    const char* stored;
  };
  // Covers the special cases of the mapping: "ja" is not a language of the game and falls back to
  // English, "sh" and "sr" both give Serbian, and the region in "pt-BR" is ignored.
  for (Case c : {Case{"ja", "Engleski"}, Case{"sh", "Srpski"}, Case{"sr", "Srpski"},
                 Case{"pt-BR", "Portugalski"}, Case{"th", "Tajlandski"}, Case{"ar", "Arapski"}})
    EXPECT_EQ(PrvoSve::LanguageName(c.device), c.stored) << c.device;

  const std::string dir = testkit::MakeTempDir();
  {
    HeadlessGame g(testkit::Args({"--data-dir", dir, "--device-language", "de"}),
                   testkit::WholeGame);
    g.Start();
    testkit::ReachContinue(g);
    EXPECT_EQ(Store::GetString(keys::Jezik), "Nemacki");
    EXPECT_EQ(links::CurrentLanguage(), "Nemacki");
  }
  // The device now says French, but the German stored by the first run must win, or a player's own
  // choice would be lost at the next launch.
  HeadlessGame g(testkit::Args({"--data-dir", dir, "--device-language", "fr"}), testkit::WholeGame);
  g.Start();
  testkit::ReachContinue(g);
  EXPECT_EQ(Store::GetString(keys::Jezik), "Nemacki");
}

TEST(StartUp, TallScreensAreLetterboxedToNineBySixteen) {
  struct Case {
    const char* screen;
    Rect rect;
  };
  // At a width of 1080, nine by sixteen is 1920 high. On a screen of 2340 that is 1920 / 2340 =
  // 0.82051 of the height, and half of the remaining 0.17949 goes below the picture: 0.08974.
  for (Case c : {Case{"1080x1920", {0, 0, 1, 1}}, Case{"1080x2340", {0, 0.08974f, 1, 0.82051f}}}) {
    // This static outlives a game, so it is cleared for each case; otherwise the second screen
    // could be judged by what the first one left.
    FixIphoneXCamera::procitao = false;
    HeadlessGame g(testkit::Args({"--screen", c.screen}), testkit::WholeGame);
    g.Start();
    testkit::ReachContinue(g);
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_NEAR(cam->rect.y, c.rect.y, 1e-4) << c.screen;
    EXPECT_NEAR(cam->rect.h, c.rect.h, 1e-4) << c.screen;
    // The key is expected only when the picture was really made smaller, so the 1080x1920 case
    // must leave it unset.
    EXPECT_EQ(Store::HasKey(keys::PomerioKameru), c.rect.h < 1) << c.screen;
  }
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// On a device set to any of the game's nineteen languages the first screen (the age screen)
// and the game speak that language: the first start stores it, and the title's Play button
// says it; Thai has its own font on both.
TEST(StartUp, EveryGameLanguageSpeaksFromTheFirstScreenOn) {
  // The code picks the device language and the consent text file; the name is both the value
  // expected in the store and the name of the game's own text file.
  const std::pair<const char*, const char*> jezici[] = {
      {"en", "Engleski"},    {"fr", "Francuski"},    {"es", "Spanski"},    {"ru", "Ruski"},
      {"de", "Nemacki"},     {"pt", "Portugalski"},  {"ar", "Arapski"},    {"nl", "Holandski"},
      {"sr", "Srpski"},      {"hr", "Hrvatski"},     {"ms", "Malezijski"}, {"tr", "Turski"},
      {"it", "Italijanski"}, {"id", "Indonezanski"}, {"vi", "Vietnamski"}, {"el", "Grcki"},
      {"da", "Danski"},      {"th", "Tajlandski"},   {"pl", "Poljski"}};
  const TextFile en("GdprLocalizations/en");
  for (auto [kod, ime] : jezici) {
    SCOPED_TRACE(kod);
    HeadlessGame g({"--seed", "1", "--ad-fill", "0", "--device-language", kod},
                   [](Engine& e) { RegisterGameScenes(e); });
    g.Start();
    g.RunFrames(3);
    // The age screen, in the device's language.
    GameObject* naslov = g.engine().Find("NeutralAgeScreen")->Find("Naslov");
    ASSERT_NE(naslov, nullptr);
    auto* t = naslov->GetComponent<TextRenderer>();
    const TextFile f(std::string("GdprLocalizations/") + kod);
    // Entry gives an optional that is dereferenced below. A failed ASSERT leaves the whole test,
    // so the languages after this one are not tried.
    ASSERT_TRUE(f.Entry(0)) << "no consent texts for " << kod;
    const std::string want = std::string(kod) == "ar" ? ArabicFix(*f.Entry(0)) : *f.Entry(0);
    // The title may have been broken onto two lines to fit its box, so that form counts as the
    // same text.
    EXPECT_TRUE(t->text == want || t->text == UDveLinije(want)) << t->text;
    // A consent file that merely repeated the English title would pass the check above, so the
    // texts must also differ.
    if (std::string(kod) != "en") {
      EXPECT_NE(*f.Entry(0), *en.Entry(0));
    }
    // Comparing two truth values checks both directions: Thai must use its font, and the other
    // languages must not.
    EXPECT_EQ(t->font == Font::Get("Thai"), std::string(kod) == "th");
    // Past the age screen: the game stores the same language and its title speaks it.
    g.TapObject("AgeDownDugme");
    g.RunSeconds(2.5);
    g.TapObject("AgeConfirmDugme");
    testkit::ReachContinue(g);
    EXPECT_EQ(Store::GetString(keys::Jezik), ime);
    const TextFile base(std::string("Lokalizacija/") + ime);
    // Arabic is compared in its shaped form, since that is what the renderer holds. Unlike the age
    // screen's title, this label must match exactly, with no two-line form accepted.
    const std::string play =
        std::string(kod) == "ar" ? ArabicFix(*base.Entry(78)) : *base.Entry(78);
    EXPECT_EQ(g.engine().Find("ContinueTekst")->GetComponent<TextRenderer>()->text, play);
  }
}

}  // namespace
}  // namespace vurble
