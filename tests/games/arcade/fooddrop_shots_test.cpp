// Pictures of Food drop for people to look at: the instruction panel, the countdown, play,
// pause and the end screen (out/test-shots/food_*.png), and its sounds (out/test-sounds/).
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "games/arcade/fooddrop/FoodDropScene.h"
#include "localization/XMLParser.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Paths.h"
#include "platform/render/Text.h"
#include "tests/games/arcade/fooddrop_util.h"

namespace vurble {
namespace {

using fooddroptest::Igra;

// One game is walked through its screens in order, so each step starts from the state the step
// before left. The ASSERTs guard the changes of screen and leave the test at once, since later
// pictures would show the wrong screen; ExpectDrawn then names the objects each picture must
// contain.
TEST(FoodDropShots, InstructionsCountdownPlayPauseAndEnd) {
  // Zero earlier openings bring up the instruction panel; from five on it would be skipped and the
  // first check would fail.
  Igra t({"--seed", "5"}, 0);
  t.g.RunFrames(10);
  ASSERT_TRUE(t.Prikazan("UputstvoKarta"));
  t.g.ExpectDrawn(t.g.Screenshot("food_instructions"),
                  {"UputstvoKarta", "UputstvoTekst1", "UputstvoTekst2", "UputstvoTap", "Kubin"});
  t.g.Tap(360, 900);
  t.g.RunFrames(20);
  ASSERT_FALSE(t.Prikazan("UputstvoKarta"));
  t.g.ExpectDrawn(t.g.Screenshot("food_countdown"), {"Odbrojavanje", "Kubin", "PauzaDugme"});
  t.DoIgre();
  // At most 9 * 60 = 540 frames, fewer if the run ends first; the finger is lifted afterwards.
  t.Igraj(9);
  ASSERT_FALSE(t.usta().Poginuo);
  t.g.ExpectDrawn(t.g.Screenshot("food_play"), {"Kubin", "PauzaDugme", "PromashajiText"});
  int vocke = 0;
  // Good and rotten fruit are held apart, so both kinds are asked for. Each fruit that shows in
  // the picture adds one, and one good plus one rotten is enough for the check below.
  for (bool d : {true, false})
    for (GameObject* v : t.UVazduhu(d)) vocke += t.g.DrawnBox(v->name).drawn;
  EXPECT_GE(vocke, 2) << "fruit in the picture of the play";
  t.g.TapObject("PauzaDugme");
  t.g.RunFrames(3);
  ASSERT_TRUE(t.Prikazan("PauzaMeni"));
  t.g.ExpectDrawn(t.g.Screenshot("food_pause"), {"PauzaMeni", "Resume", "Restart", "Quit"});
  t.g.TapObject("Resume");
  t.g.RunFrames(3);
  // Nobody drags the pet now, so the run is left to end by itself, through either the ground or
  // the mouth.
  t.g.RunUntil([&] { return t.zemlja().Poginuo || t.usta().Poginuo; }, 40);
  ASSERT_TRUE(t.Prikazan("KrajIgrice"));
  t.g.RunFrames(10);
  t.g.ExpectDrawn(t.g.Screenshot("food_end"), {"KrajIgrice", "Restart", "Quit", "LeaderBoardSve"});
}

// The panel's texts in long and in other scripts, fitted into the card.
TEST(FoodDropShots, InstructionsInOtherLanguages) {
  for (const char* jezik : {"Nemacki", "Tajlandski", "Arapski"}) {
    // The language is set before the scene loads, so the panel's texts are already built in it.
    Igra t({"--seed", "5"}, 0, [&](Engine&) { XMLParser::jezik = jezik; });
    t.g.RunFrames(3);
    auto* tekst = t.Obj("UputstvoTekst1")->GetComponent<TextRenderer>();
    EXPECT_NE(tekst->text, "Move your pet to catch the fruit!") << jezik;
    EXPECT_LE(tekst->Bounds().w, 4.05f) << jezik;
    t.g.ExpectDrawn(t.g.Screenshot(std::string("food_instructions_") + jezik),
                    {"UputstvoTekst1", "UputstvoTekst2", "UputstvoNaslov"});
  }
  // The language is static and outlives each game, so it is put back for the tests that run after
  // this one in the same process.
  XMLParser::jezik = "Engleski";
}

TEST(FoodDropShots, FourSynthesisedSounds) {
  RegisterFoodDropSounds();
  const std::string dir = Paths::Root() + "/out/test-sounds";
  std::filesystem::create_directories(dir);
  for (const char* name : {"food/sec", "food/start", "food/pojeo", "food/umro"}) {
    AudioClipPtr clip = SoundBank::Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length(), 0.1f) << name;
    float vrh = 0;
    // The peak is taken over the samples of all channels by absolute value, so a dip to -0.8
    // counts as 0.8.
    for (int i = 0; i < clip->samples() * clip->channels(); ++i)
      vrh = std::max(vrh, std::fabs(clip->raw()[i]));
    EXPECT_GT(vrh, 0.1f) << name;
    EXPECT_LE(vrh, 1.f) << name << " clips";
    std::string file = std::string(name);
    // The slash would be read as a folder that was never created: "food/sec" is saved as
    // food_sec.wav.
    std::replace(file.begin(), file.end(), '/', '_');
    EXPECT_TRUE(clip->SaveWav(dir + "/" + file + ".wav")) << name;
  }
}

}  // namespace
}  // namespace vurble
