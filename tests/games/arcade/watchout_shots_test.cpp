// Pictures of Watch out for people to look at: the explanation, play, pause and the end
// screen (out/test-shots/watch_*.png), and its sounds (out/test-sounds/).
#include <algorithm>
#include <filesystem>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Paths.h"
#include "tests/games/arcade/watchout_util.h"

namespace vurble {
namespace {

using watchtest::Igra;

TEST(WatchOutShots, ExplanationPlayPauseAndEnd) {
  Igra t({"--seed", "5"}, false);
  t.g.RunFrames(5);
  ASSERT_TRUE(t.Prikazan("PanelSredina"));
  EXPECT_TRUE(std::filesystem::exists(t.g.Screenshot("watch_explain_middle")));
  t.g.Tap(360, 700);
  t.g.RunFrames(3);
  ASSERT_TRUE(t.Prikazan("PanelDesno"));
  EXPECT_TRUE(std::filesystem::exists(t.g.Screenshot("watch_explain_right")));
  t.g.Tap(360, 700);
  t.g.RunFrames(3);
  ASSERT_TRUE(t.Prikazan("PanelLevo"));
  t.g.Tap(360, 700);
  t.g.RunFrames(3);
  ASSERT_TRUE(t.Prikazan("PanelTap"));
  EXPECT_TRUE(std::filesystem::exists(t.g.Screenshot("watch_explain_tap")));
  t.Pocni();
  t.Igraj(7);
  ASSERT_FALSE(t.k().Kraj);
  t.g.RunUntil([&] { return t.k().BrojKlikaLevo + t.k().BrojKlikaDesno > 0; }, 2);
  t.g.RunFrames(12);
  EXPECT_TRUE(std::filesystem::exists(t.g.Screenshot("watch_play")));
  t.g.TapObject("PauzaDugme");
  t.g.RunFrames(3);
  ASSERT_TRUE(t.Prikazan("PauzaMeni"));
  EXPECT_TRUE(std::filesystem::exists(t.g.Screenshot("watch_pause")));
  t.g.TapObject("Resume");
  t.g.RunFrames(3);
  t.g.RunUntil([&] { return t.k().Kraj; }, 5);
  ASSERT_TRUE(t.k().Kraj);
  t.g.RunFrames(8);
  EXPECT_TRUE(std::filesystem::exists(t.g.Screenshot("watch_hit")));
  t.g.RunSeconds(1.2);
  ASSERT_TRUE(t.Prikazan("KrajIgrice"));
  EXPECT_TRUE(std::filesystem::exists(t.g.Screenshot("watch_end")));
}

TEST(WatchOutShots, TwoSynthesisedSounds) {
  RegisterWatchOutSounds();
  const std::string dir = Paths::Root() + "/out/test-sounds";
  std::filesystem::create_directories(dir);
  for (const char* name : {"watch/skok", "watch/kraj"}) {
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
