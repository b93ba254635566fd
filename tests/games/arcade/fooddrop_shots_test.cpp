// Pictures of Food drop for people to look at: the instruction panel, the countdown, play,
// pause and the end screen (out/test-shots/food_*.png), and its sounds (out/test-sounds/).
#include <algorithm>
#include <filesystem>

#include "localization/XMLParser.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Paths.h"
#include "platform/render/Text.h"
#include "tests/games/arcade/fooddrop_util.h"

namespace vurble {
namespace {

using foodtest::Igra;

TEST(FoodDropShots, InstructionsCountdownPlayPauseAndEnd) {
  Igra t({"--seed", "5"}, 0);
  t.g.RunFrames(10);
  ASSERT_TRUE(t.Prikazan("UputstvoKarta"));
  EXPECT_TRUE(std::filesystem::exists(t.g.Screenshot("food_instructions")));
  t.g.Tap(360, 900);
  t.g.RunFrames(20);
  ASSERT_FALSE(t.Prikazan("UputstvoKarta"));
  EXPECT_TRUE(std::filesystem::exists(t.g.Screenshot("food_countdown")));
  t.DoIgre();
  t.Igraj(9);
  ASSERT_FALSE(t.usta().Poginuo);
  EXPECT_TRUE(std::filesystem::exists(t.g.Screenshot("food_play")));
  t.g.TapObject("PauzaDugme");
  t.g.RunFrames(3);
  ASSERT_TRUE(t.Prikazan("PauzaMeni"));
  EXPECT_TRUE(std::filesystem::exists(t.g.Screenshot("food_pause")));
  t.g.TapObject("Resume");
  t.g.RunFrames(3);
  t.g.RunUntil([&] { return t.zemlja().Poginuo || t.usta().Poginuo; }, 40);
  ASSERT_TRUE(t.Prikazan("KrajIgrice"));
  t.g.RunFrames(10);
  EXPECT_TRUE(std::filesystem::exists(t.g.Screenshot("food_end")));
}

// The panel's texts in long and in other scripts, fitted into the card.
TEST(FoodDropShots, InstructionsInOtherLanguages) {
  for (const char* jezik : {"Nemacki", "Tajlandski", "Arapski"}) {
    Igra t({"--seed", "5"}, 0, [&](Engine&) { XMLParser::jezik = jezik; });
    t.g.RunFrames(3);
    auto* tekst = t.Obj("UputstvoTekst1")->GetComponent<TextRenderer>();
    EXPECT_NE(tekst->text, "Move your pet to catch the fruit!") << jezik;
    EXPECT_LE(tekst->Bounds().w, 4.05f) << jezik;
    EXPECT_TRUE(std::filesystem::exists(t.g.Screenshot(std::string("food_instructions_") + jezik)));
  }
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
    std::string file = std::string(name);
    std::replace(file.begin(), file.end(), '/', '_');
    EXPECT_TRUE(clip->SaveWav(dir + "/" + file + ".wav")) << name;
  }
}

}  // namespace
}  // namespace vurble
