// Pictures of Watch out for people to look at: the explanation, play, pause and the end
// screen (out/test-shots/watch_*.png), and its sounds (out/test-sounds/).
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "games/arcade/watchout/WatchOutScene.h"
#include "localization/XMLParser.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Paths.h"
#include "platform/render/Text.h"
#include "tests/games/arcade/watchout_util.h"

namespace vurble {
namespace {

using watchouttest::Igra;

// Taps lead through the four explanation panels into a run, which is then played, paused, resumed
// and left to end. Each stage needs the one before it, so an ASSERT on the visible panel or on the
// run's state stops the test before pictures of the wrong screen are taken.
TEST(WatchOutShots, ExplanationPlayPauseAndEnd) {
  // The false makes this a first visit, with the whole explanation; otherwise the scene would open
  // on PanelTap.
  Igra t({"--seed", "5"}, false);
  t.g.RunFrames(5);
  ASSERT_TRUE(t.Prikazan("PanelSredina"));
  t.g.ExpectDrawn(t.g.Screenshot("watch_explain_middle"),
                  {"PanelSredina", "SredinaTekst", "SredinaVeliki", "SredinaMali"});
  t.g.Tap(360, 700);
  t.g.RunFrames(3);
  ASSERT_TRUE(t.Prikazan("PanelDesno"));
  t.g.ExpectDrawn(t.g.Screenshot("watch_explain_right"), {"PanelDesno", "PanelDesnoTekst"});
  t.g.Tap(360, 700);
  t.g.RunFrames(3);
  ASSERT_TRUE(t.Prikazan("PanelLevo"));
  t.g.Tap(360, 700);
  t.g.RunFrames(3);
  ASSERT_TRUE(t.Prikazan("PanelTap"));
  t.g.ExpectDrawn(t.g.Screenshot("watch_explain_tap"), {"PanelTap", "TapTekst"});
  t.Pocni();
  t.Igraj(7);
  ASSERT_FALSE(t.k().Kraj);
  t.g.RunUntil([&] { return t.k().BrojKlikaLevo + t.k().BrojKlikaDesno > 0; }, 2);
  t.g.RunFrames(12);
  {
    // Each side has a big and a small figure and shows one of them per turn. With the big one on
    // the left, Delovi0 and Delovi3 are visible, otherwise Delovi1 and Delovi2, so the expected
    // names depend on the turn.
    const bool lv = t.k().LevoVeliki;
    t.g.ExpectDrawn(t.g.Screenshot("watch_play"),
                    {lv ? "Delovi0" : "Delovi1", lv ? "Delovi3" : "Delovi2", "PauzaDugme", "Brojka",
                     "Belo", "Sivo", "Belo2", "Sivo2"});
  }
  t.g.TapObject("PauzaDugme");
  t.g.RunFrames(3);
  ASSERT_TRUE(t.Prikazan("PauzaMeni"));
  t.g.ExpectDrawn(t.g.Screenshot("watch_pause"), {"PauzaMeni", "Resume", "Restart", "Quit"});
  t.g.TapObject("Resume");
  t.g.RunFrames(3);
  // With no more taps the figures meet and the big one gets the small one, which ends the run.
  t.g.RunUntil([&] { return t.k().Kraj; }, 5);
  ASSERT_TRUE(t.k().Kraj);
  // The hit effect is pictured a few frames after the end, before the wait that brings up the end
  // screen.
  t.g.RunFrames(8);
  t.g.ExpectDrawn(t.g.Screenshot("watch_hit"), {"Udarac", "Efekat"});
  t.g.RunSeconds(1.2);
  ASSERT_TRUE(t.Prikazan("KrajIgrice"));
  t.g.ExpectDrawn(t.g.Screenshot("watch_end"), {"KrajIgrice", "Restart", "Quit", "LeaderBoardSve"});
}

// The explanation's texts in long and in other scripts, fitted into their boxes.
TEST(WatchOutShots, ExplanationInOtherLanguages) {
  for (const char* jezik : {"Nemacki", "Tajlandski", "Arapski"}) {
    // The language has to be in place before the scene loads, and the first-visit flag is needed
    // to reach PanelSredina.
    Igra t({"--seed", "5"}, false, [&](Engine&) { XMLParser::jezik = jezik; });
    t.g.RunFrames(3);
    auto* tekst = t.Obj("SredinaTekst")->GetComponent<TextRenderer>();
    // A text that still equals the English one means that the translation was not used.
    EXPECT_NE(tekst->text, "Don't let the big one catch the little one!") << jezik;
    EXPECT_LE(tekst->Bounds().w, 3.95f) << jezik;
    t.g.ExpectDrawn(t.g.Screenshot(std::string("watch_explain_") + jezik), {"SredinaTekst"});
    t.g.Tap(360, 700);
    t.g.RunFrames(3);
    // The right panel's box is narrower than the middle one's, 2.45 against 3.95, so a text that
    // fits there may not fit here.
    EXPECT_LE(t.Obj("PanelDesnoTekst")->GetComponent<TextRenderer>()->Bounds().w, 2.45f);
    t.g.ExpectDrawn(t.g.Screenshot(std::string("watch_explain_right_") + jezik),
                    {"PanelDesnoTekst"});
  }
  // Restores the shared static, or later tests in this process would start in Arabic.
  XMLParser::jezik = "Engleski";
}

// Each clip must exist, last more than 0.1 s and peak above 0.1 but not beyond 1, which rules out
// silence and overdriven samples. A missing clip ends the test, because the lines after it
// dereference the pointer; the other failures are reported and the loop goes on.
TEST(WatchOutShots, TwoSynthesisedSounds) {
  RegisterWatchOutSounds();
  const std::string dir = Paths::Root() + "/out/test-sounds";
  std::filesystem::create_directories(dir);
  for (const char* name : {"watch/skok", "watch/kraj"}) {
    AudioClipPtr clip = SoundBank::Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length(), 0.1f) << name;
    float vrh = 0;
    for (int i = 0; i < clip->samples() * clip->channels(); ++i)
      vrh = std::max(vrh, std::fabs(clip->raw()[i]));
    EXPECT_GT(vrh, 0.1f) << name;
    EXPECT_LE(vrh, 1.f) << name << " clips";
    std::string file = std::string(name);
    std::replace(file.begin(), file.end(), '/', '_');
    EXPECT_TRUE(clip->SaveWav(dir + "/" + file + ".wav")) << name;
  }
}

}  // namespace
}  // namespace vurble
