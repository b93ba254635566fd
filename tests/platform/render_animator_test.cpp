// Animators: transitions on triggers, booleans and real thresholds, from any state, after exit
// times; a blend driven by a real parameter; unknown names logged; the dump line.
#include <gtest/gtest.h>

#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "render_util.h"

namespace vurble {
namespace {
using testkit::HeadlessGame;

// One controller text drives all but the last test: the tests set parameters, run the game for a
// short time and check which state the animator has reached or what its clips did to the objects.
// Game parses the text while the scene is built and fills the caller's Pet, which must outlive the
// game. A state's clip length matters, because exit times are fractions of it. The last test
// parses a broken controller on its own and checks the log.
const char* kMachine = R"(
clip idle 1 loop
  position.y 0=0 1=0
end
clip hop 0.5 once
  position.y 0=0 0.25=1 0.5=0
  event 0.25 Top
end
clip closed 1 loop
  Mouth scale.y 0=0
  Mouth sprite 0=closed.svg
end
clip open 1 loop
  Mouth scale.y 0=1
  Mouth sprite 0=open.svg
end
controller Pet
  param trigger Hop
  param trigger Sleep
  param bool Talk
  param float Speed 0
  param float PricanjeFloat 0
  state Idle clip idle
  state Hop clip hop
  state Run clip idle
  state Talk blend PricanjeFloat 0=closed 0.8=open loop
  state Sleep clip idle
  transition any > Sleep trigger Sleep
  transition Idle > Hop trigger Hop
  transition Hop > Idle exit 1
  transition Idle > Run when Speed > 2
  transition Run > Idle when Speed < 0.5
  transition Idle > Talk if Talk
  transition Talk > Idle ifnot Talk
  transition Sleep > Idle trigger Hop exit 0.5
end
)";

class TopCounter : public Behaviour {
 public:
  VURBLE_COMPONENT(TopCounter)
  int tops = 0;
  TopCounter() {
    // The Top event carries no word after its time, so the handler takes no argument.
    On("Top", [this] { ++tops; });
  }
};

struct Pet {
  GameObject* go = nullptr;
  GameObject* mouth = nullptr;
  Animator* anim = nullptr;
};

HeadlessGame Game(Pet* p) {
  return HeadlessGame({}, [p](Engine& e) {
    e.RegisterScene(0, "T", [p](Engine& e) {
      p->go = e.CreateObject("Macka");
      p->mouth = e.CreateObject("Mouth", p->go);
      // The open and closed clips swap this sprite by the child's name, Mouth.
      p->mouth->AddComponent<SpriteRenderer>("closed.svg");
      p->anim = p->go->AddComponent<Animator>();
      p->anim->SetController(ParseController(kMachine, "pet.anim"));
      p->go->AddComponent<TopCounter>();
    });
  });
}

TEST(RenderAnimator, TriggersBoolsThresholdsAnyStateAndExitTimes) {
  Pet p;
  auto g = Game(&p);
  g.Start();
  g.RunFrames(1);
  EXPECT_EQ(p.anim->currentState(), "Idle");

  // The steps form one story: each starts in the state, and with the parameters, that the one
  // before it left. A row cannot be moved or dropped without checking those after it.
  struct Step {
    const char* what;
    std::function<void(Animator&)> act;
    double seconds;
    const char* state;
  };
  const Step steps[] = {
      {"trigger", [](Animator& a) { a.SetTrigger("Hop"); }, 0.1, "Hop"},
      {"exit time returns", [](Animator&) {}, 0.5, "Idle"},
      {"below threshold", [](Animator& a) { a.SetFloat("Speed", 2); }, 0.1, "Idle"},
      {"above threshold", [](Animator& a) { a.SetFloat("Speed", 2.5f); }, 0.1, "Run"},
      {"back under", [](Animator& a) { a.SetFloat("Speed", 0.2f); }, 0.1, "Idle"},
      {"bool on", [](Animator& a) { a.SetBool("Talk", true); }, 0.1, "Talk"},
      {"bool off", [](Animator& a) { a.SetBool("Talk", false); }, 0.1, "Idle"},
      {"any state", [](Animator& a) { a.SetTrigger("Sleep"); }, 0.1, "Sleep"},
      // The trigger waits for the exit time (0.5 of the state) and is used then.
      {"before exit time", [](Animator& a) { a.SetTrigger("Hop"); }, 0.2, "Sleep"},
      {"after exit time", [](Animator&) {}, 0.4, "Idle"},
  };
  for (const auto& s : steps) {
    s.act(*p.anim);
    g.RunSeconds(s.seconds);
    EXPECT_EQ(p.anim->currentState(), s.state) << s.what;
  }
  // Sleep > Idle took the trigger at its exit time, 0.5 of a 1 s clip. Had it stayed set, Idle >
  // Hop would have fired next and the last step would not have ended in Idle.
  EXPECT_FALSE(p.anim->IsTriggerSet("Hop"));  // used by the transition
  // Hop was entered once and its clip passed the event at 0.25 s once.
  EXPECT_EQ(p.go->GetComponent<TopCounter>()->tops, 1);
}

TEST(RenderAnimator, TriggerStaysUntilUsedAndReEnableRestarts) {
  Pet p;
  auto g = Game(&p);
  g.Start();
  p.anim->SetBool("Talk", true);
  g.RunSeconds(0.1);
  p.anim->SetTrigger("Hop");  // no transition from Talk uses it
  g.RunSeconds(0.3);
  EXPECT_TRUE(p.anim->IsTriggerSet("Hop"));
  p.anim->SetBool("Talk", false);
  g.RunSeconds(0.05);  // Talk > Idle, then Idle > Hop with the kept trigger
  g.RunSeconds(0.05);
  EXPECT_EQ(p.anim->currentState(), "Hop");
  p.go->SetActive(false);
  p.go->SetActive(true);
  g.RunFrames(1);
  // Hop leaves by itself only after its full 0.5 s, and it began at most 0.1 s before the object
  // was switched off, so Idle here comes from the restart.
  EXPECT_EQ(p.anim->currentState(), "Idle");
  EXPECT_FALSE(p.anim->GetBool("Talk"));
}

TEST(RenderAnimator, BlendFollowsTheRealParameter) {
  Pet p;
  auto g = Game(&p);
  g.Start();
  p.anim->SetBool("Talk", true);
  g.RunSeconds(0.1);
  ASSERT_EQ(p.anim->currentState(), "Talk");
  // The open clip's share is the parameter divided by 0.8, and its scale is 1 against 0 for the
  // closed one: 0.2 / 0.8 = 0.25. Above the last threshold the share stays at 1.
  const std::pair<float, float> cases[] = {{0, 0}, {0.2f, 0.25f}, {0.4f, 0.5f}, {0.8f, 1}, {1, 1}};
  for (auto [param, scale] : cases) {
    p.anim->SetFloat("PricanjeFloat", param);
    g.RunFrames(1);
    EXPECT_NEAR(p.mouth->localScale.y, scale, 1e-4) << param;
  }
  // Stepped keys come from the heavier clip.
  p.anim->SetFloat("PricanjeFloat", 0.3f);
  g.RunFrames(1);
  // A sprite cannot be mixed, so one clip decides: at 0.3 the open clip weighs 0.375 and closed
  // wins, at 0.5 it weighs 0.625 and open wins.
  EXPECT_EQ(p.mouth->GetComponent<SpriteRenderer>()->sprite, "closed.svg");
  p.anim->SetFloat("PricanjeFloat", 0.5f);
  g.RunFrames(1);
  EXPECT_EQ(p.mouth->GetComponent<SpriteRenderer>()->sprite, "open.svg");
}

TEST(RenderAnimator, UnknownNamesAreLoggedAndTheDumpShowsStateAndTrigger) {
  Pet p;
  auto g = Game(&p);
  g.Start();
  g.RunFrames(1);
  p.anim->SetTrigger("Nepoznat");
  p.anim->SetFloat("Brzina", 1);
  p.anim->SetTrigger("Hop");
  g.RunFrames(1);
  // The two unknown names are logged and otherwise ignored; the Hop set after them still works.
  EXPECT_TRUE(g.LogContains("Animator on Macka: SetTrigger of unknown parameter \"Nepoznat\""));
  EXPECT_TRUE(g.LogContains("Animator on Macka: SetFloat of unknown parameter \"Brzina\""));
  std::string line;
  p.anim->DumpInfo(line);
  // The dump still names the trigger although the transition into Hop has taken it.
  EXPECT_EQ(line, " animator: Hop trigger: Hop");
}

TEST(RenderAnimator, ControllerErrorsAreLogged) {
  std::vector<std::string> lines;
  int sink =
      Log::AddSink([&](LogLevel, std::string_view, std::string_view m) { lines.emplace_back(m); });
  auto c = ParseController(
      "controller X\n  param trigger T\n  state A clip nothing\n  transition A > B trigger T\n"
      "  transition A > A\nend\n",
      "x.anim");
  // Taken out before the ASSERT below, which could end the test while the sink still refers to the
  // local list.
  Log::RemoveSink(sink);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->transitions.empty());
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "animation file x.anim line 5: transition A > A has no condition and no "
                       "exit time",
                       "animation file x.anim line 3: state A: no clip named nothing",
                       "animation file x.anim line 4: controller X: transition A > B names a "
                       "state that does not exist"}));
}

}  // namespace
}  // namespace vurble
