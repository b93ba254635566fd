// Speaking to the pet from end to end: a touch on its foot plays a reaction, the pet controller
// switches listening on when it ends, the pet hears the player, takes its listening pose,
// repeats what it heard, and the controller switches listening on again afterwards.
#include <gtest/gtest.h>

#include "shell/GlavniEkran.h"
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

// Nothing touched yet: the pet listens as soon as the room shows, that is once the first
// session's explanation is closed, and not while the games list covers the room (as when the
// room is entered back from a game), only once the list is closed.
TEST(ListenRoom, ThePetListensAsSoonAsTheRoomShows) {
  testkit::HeadlessGame g(testkit::Args({"--screen", "180x320"}), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  GameObject* slushanje = g.engine().FindIncludingInactive(kSlushanje);
  ASSERT_TRUE(testkit::Active(g, "ObjashnjenjeEkran"));
  EXPECT_FALSE(g.RunUntilOrTimeout([&] { return slushanje->activeSelf(); }, 3))
      << "listening under the explanation";
  g.Tap(90, 40);  // the wall: closes the explanation
  g.RunFrames(2);
  ASSERT_FALSE(testkit::Active(g, "ObjashnjenjeEkran"));
  g.RunUntil([&] { return slushanje->activeSelf(); }, 2.5);

  // Back from a game: the room opens on the games list.
  GlavniEkran::izIgrica = true;
  testkit::LoadAndSettle(g, 2);
  slushanje = g.engine().FindIncludingInactive(kSlushanje);
  ASSERT_TRUE(testkit::Active(g, "DressUpEkran"));
  EXPECT_FALSE(g.RunUntilOrTimeout([&] { return slushanje->activeSelf(); }, 3))
      << "listening behind the games list";
  g.TapObject("xDressDugme");
  g.RunFrames(2);
  ASSERT_FALSE(testkit::Active(g, "DressUpEkran"));
  g.RunUntil([&] { return slushanje->activeSelf(); }, 2.5);
}
