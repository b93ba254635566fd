// The replay seen from the room: the pet's mouth follows the loudness of what it says, and a
// press stops the sound and the mouth at once, the pet listening again 1.5 s later.
#include <gtest/gtest.h>

#include "platform/core/Collider.h"
#include "tests/room/listen_util.h"

using namespace vurble;
using namespace vurble::listentest;

namespace {
// Runs until the replay of `wav` (heard from 1 s into the listening window) has begun.
void ToReplay(Room& r, const std::string& wav) {
  r.SwitchOn();
  r.HearAt(r.g.now() + 0.5 + 1.0 / 60 + 1.0, wav);
  r.Hear([&] { return r.replaying() || !r.listening(); }, 10);
  ASSERT_TRUE(r.replaying()) << "no replay";
}

float Mouth(Room& r) {
  return r.anim()->GetFloat("PricanjeFloat");
}
}  // namespace

TEST(ListenReplay, MouthFollowsTheLoudnessOfTheReplay) {
  LISTEN_NEEDS_ESPEAK();
  // Two words with a pause between them.
  const std::string wav = Speak(TempDir(), "listen_two_words", "one. <break time=\"700ms\"/> two.");
  Room r({"--screen", "720x1280"});
  ToReplay(r, wav);
  if (HasFatalFailure()) return;
  bool shot = false;
  std::vector<std::pair<double, float>> frames;  // level of the frame heard, mouth opening
  std::vector<float> frame;
  while (r.replaying()) {
    frame = r.Hear([] { return false; }, 1.0 / 60);
    frames.push_back({MeanAbs(frame), Mouth(r)});
    if (!shot && Mouth(r) > 0.6f) {
      r.g.ExpectDrawn(r.g.Screenshot("listen_talking"), {"Macka"});
      shot = true;
    }
  }
  ASSERT_GT(frames.size(), 60u);
  int loud = 0, quiet = 0;
  double loudMouth = 0, quietMouth = 0;
  for (size_t i = 3; i < frames.size(); ++i) {
    // The mouth is judged on frames whose sound and that of the frames before agree.
    const bool allLoud = frames[i].first > 0.03 && frames[i - 1].first > 0.03;
    const bool allQuiet = frames[i].first < 0.002 && frames[i - 1].first < 0.002 &&
                          frames[i - 2].first < 0.002 && frames[i - 3].first < 0.002;
    if (allLoud) ++loud, loudMouth += frames[i].second;
    if (allQuiet) ++quiet, quietMouth += frames[i].second;
  }
  ASSERT_GT(loud, 5);
  ASSERT_GT(quiet, 20);
  EXPECT_GT(loudMouth / loud, 0.2) << "the mouth stays shut while the pet talks";
  EXPECT_LT(quietMouth / quiet, 0.02) << "the mouth stays open in silence";
}

TEST(ListenReplay, APressDuringTheReplayStopsSoundAndMouthAtOnce) {
  LISTEN_NEEDS_ESPEAK();
  const std::string wav = Speak(TempDir(), "listen_long_word", "hellooooo there, my friend");
  Room r;
  ToReplay(r, wav);
  if (HasFatalFailure()) return;
  // Into the word, with the mouth open.
  float widest = 0;
  for (int i = 0; i < 30; ++i) {
    r.Hear([] { return false; }, 1.0 / 60);
    widest = std::max(widest, Mouth(r));
  }
  ASSERT_GT(widest, 0.2f);
  ASSERT_TRUE(r.replaying());

  const Vec2 p = r.EmptyWall();
  const float y = float(r.g.engine().screenHeight) - p.y;
  r.g.Down(p.x, y);
  std::vector<float> pressFrame = r.Hear([&] { return !r.listening(); }, 0.5);
  ASSERT_FALSE(r.listening());
  const double off = r.g.engine().time;
  EXPECT_FALSE(r.izvor()->isPlaying());
  EXPECT_EQ(Mouth(r), 0.f);
  // Nothing more is heard from the frame after the press on, not even the pitch effect's tail.
  std::vector<float> after = r.Hear([] { return false; }, 0.2);
  r.g.Up(p.x, y);
  float loudest = 0;
  for (float x : after) loudest = std::max(loudest, std::fabs(x));
  EXPECT_LT(loudest, 1e-4f);
  EXPECT_EQ(Mouth(r), 0.f);

  // The pet goes idle 1 s later and listens again 0.5 s after that.
  r.Hear([&] { return r.listening(); }, 3);
  EXPECT_TRUE(r.listening());
  EXPECT_NEAR(r.g.engine().time - off, 1.5, 0.05);
}
