// Pictures of Flappy for people to look at: ready, flying, paused and the end screen
// (out/test-shots/flappy_*.png), each checked for what it must show, and the game's sounds
// (out/test-sounds/flappy_*.wav).
#include <filesystem>

#include "games/arcade/flappy/FlappyScene.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Paths.h"
#include "tests/games/arcade/flappy_util.h"

namespace vurble {
namespace {

using flappytest::Igra;

TEST(FlappyShots, ReadyPlayPauseAndEnd) {
  Igra t({"--seed", "11"});
  t.g.RunFrames(10);
  t.g.ExpectDrawn(t.g.Screenshot("flappy_ready"), {"Ptica", "UputstvoTap", "PauzaDugme"});
  // The fifth point falls 4.75 + 1.75 * 4 = 11.75 s after the first tap; the extra 0.6 s takes the
  // picture shortly after it, in mid-run.
  t.Leti(4.75 + 1.75 * 4 + 0.6);
  ASSERT_FALSE(t.k().Umro);
  t.g.ExpectDrawn(t.g.Screenshot("flappy_play"), {"Ptica", "PauzaDugme"});
  // Poles are moved ahead as points come, so no fixed index is sure to be in view; each drawn flag
  // adds 0 or 1.
  int stubovi = 0;
  for (int i = 0; i < flappy::kBrojBandera; ++i)
    stubovi += t.g.DrawnBox("Bandera" + std::to_string(i)).drawn;
  EXPECT_GE(stubovi, 1) << "no pole in the picture of the flight";
  t.g.TapObject("PauzaDugme");
  t.g.RunFrames(3);
  ASSERT_TRUE(t.Prikazan("PauzaMeni"));
  t.g.ExpectDrawn(t.g.Screenshot("flappy_pause"), {"PauzaMeni", "Resume", "Restart", "Quit"});
  t.g.TapObject("Resume");
  t.g.RunFrames(3);
  // Nobody taps after Resume, so the flyer drops to its death; the 6 s limit also has to cover the
  // countdown.
  t.g.RunUntil([&] { return t.k().Umro; }, 6);
  ASSERT_TRUE(t.k().Umro);
  // The flyer and backgrounds stop a second after death, so by now the picture is still.
  t.g.RunSeconds(1.2);
  t.g.ExpectDrawn(t.g.Screenshot("flappy_end"),
                  {"KrajIgrice", "Restart", "Quit", "LeaderBoardSve"});
}

TEST(FlappyShots, ThreeSynthesisedSounds) {
  // No game is started here, so the sounds are registered before the bank is asked for them.
  RegisterFlappySounds();
  const std::string dir = Paths::Root() + "/out/test-sounds";
  std::filesystem::create_directories(dir);
  for (const char* name : {"flappy/klik", "flappy/bonus", "flappy/kraj"}) {
    AudioClipPtr clip = SoundBank::Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length(), 0.1f) << name;
    std::string file = std::string(name);
    // A slash would name a subfolder that was not created: flappy/klik is saved as
    // flappy_klik.wav.
    std::replace(file.begin(), file.end(), '/', '_');
    EXPECT_TRUE(clip->SaveWav(dir + "/" + file + ".wav")) << name;
  }
}

}  // namespace
}  // namespace vurble
