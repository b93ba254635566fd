// Speaking to the pet from end to end: a touch on its foot plays a reaction, the pet controller
// switches listening on when it ends, the pet hears the player, takes its listening pose,
// repeats what it heard, and the controller switches listening on again afterwards.
#include <gtest/gtest.h>

#include "tests/room/listen_util.h"

using namespace vurble;
using namespace vurble::listentest;

TEST(ListenRoom, ThePetListensAfterAReactionAndRepeatsWhatItHeard) {
  LISTEN_NEEDS_ESPEAK();
  const std::string wav = Speak(TempDir(), "listen_room", "hello little pet");
  Room r({"--screen", "720x1280"});
  r.g.TapObject("NogeLevo");
  r.Hear([&] { return r.listening(); }, 4);
  ASSERT_TRUE(r.listening()) << "the pet controller never switched listening on";

  // The player speaks a second into the listening window.
  r.HearAt(r.g.now() + 0.5 + 1.0 / 60 + 1.0, wav);
  r.Hear([&] { return r.anim()->currentState() == "Slusa"; }, 3);
  EXPECT_EQ(r.anim()->currentState(), "Slusa");
  r.g.RunSeconds(0.3);
  r.g.ExpectDrawn(r.g.Screenshot("listen_listening"), {"Macka"});
  std::vector<float> heard = r.Hear([&] { return r.replaying(); }, 4);
  ASSERT_TRUE(r.replaying());
  EXPECT_EQ(r.anim()->currentState(), "Prica");
  EXPECT_EQ(r.atten(), 0.f);
  heard = r.Hear([&] { return !r.listening(); }, 4);
  EXPECT_GT(MeanAbs(heard), 0.01);
  // Idle 1 s after the replay, listening again 0.5 s later.
  const double off = r.g.engine().time;
  r.Hear([&] { return r.listening(); }, 3);
  EXPECT_TRUE(r.listening());
  EXPECT_NEAR(r.g.engine().time - off, 1.5, 0.05);
  EXPECT_LE(r.atten(), kSilentDb);
}
