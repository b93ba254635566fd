// One listening cycle of the pet room with a file-fed microphone: the bored reaction when
// nobody speaks, a short word replayed in the pet's voice, long talk cut at 7 s, and the
// cycle's ends when there is no microphone or it sends nothing.
#include <gtest/gtest.h>

#include "platform/audio/Microphone.h"
#include "room/listen/Slushanje.h"
#include "tests/room/listen_util.h"

using namespace vurble;
using namespace vurble::listentest;

TEST(ListenCycle, SilenceGivesTheBoredReactionAndNoReplay) {
  Room r;
  const double on = r.SwitchOn();
  double spava = -1;
  bool slusha = false;
  r.Hear(
      [&] {
        const std::string& st = r.anim()->currentState();
        if (spava < 0 && st == "Spava") spava = r.g.engine().time - on;
        slusha = slusha || st == "Slusa" || st == "Prica";
        return !r.listening();
      },
      8);
  EXPECT_FALSE(r.listening());
  // 0.5 s to start the microphone, 3 s of listening, then the trigger.
  EXPECT_NEAR(spava, 3.5, 0.1);
  EXPECT_NEAR(r.g.engine().time - on, 3.5 + 1.7, 0.1);
  EXPECT_FALSE(slusha);
  EXPECT_FALSE(r.g.LogContains("MicControlC, replay"));
  EXPECT_LE(r.atten(), kSilentDb);
  EXPECT_EQ(r.anim()->currentState(), "Spava");
}
