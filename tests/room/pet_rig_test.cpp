// The pet's rig: the parts of assets/pet/rig.txt with their pictures and places; a malformed
// rig line is logged and skipped, the rest of the pet is still built.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"
#include "room/PetRig.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

TEST(PetRig, BuildsEveryPartUnderItsParentWithItsPicture) {
  PetRig r;
  // The scene's builder runs during g.Start() and writes through the reference, so r is declared
  // before g, to outlive it, and has parts only after the start.
  testkit::HeadlessGame g(
      {}, [&r](Engine& e) { e.RegisterScene(0, "Proba", [&r](Engine& e) { r = BuildPet(e); }); });
  g.Start();
  for (const char* p : {"Rep", "NogaL", "NogaR", "Telo", "RukaL", "RukaR", "Glava", "UhoL", "UhoR",
                        "OkoL", "OkoR", "Usta"}) {
    GameObject* go = r.Deo(p);
    ASSERT_NE(go, nullptr) << p;
    EXPECT_TRUE(go->activeSelf()) << p;
    auto* s = go->GetComponent<SpriteRenderer>();
    ASSERT_NE(s, nullptr) << p;
    // A renderer alone does not prove a picture: the width found for its name must be above zero.
    EXPECT_GT(SvgSize(s->sprite).x, 0) << p << ": " << s->sprite;
  }
  EXPECT_EQ(r.Deo("OkoL")->parent(), r.Deo("Glava"));
  EXPECT_EQ(r.Deo("Glava")->parent(), r.Deo("Telo"));
  EXPECT_FALSE(r.Deo("Prdez")->activeSelf()) << "effects start hidden";
  // The rig messages expected in the tests below all begin with these words, so one search covers
  // them.
  EXPECT_FALSE(g.LogContains("pet rig"));
}

TEST(PetRig, MalformedLinesAreLoggedAndSkipped) {
  PetRig r;
  testkit::HeadlessGame g({}, [&r](Engine& e) {
    e.RegisterScene(0, "Proba", [&r](Engine& e) {
      r = BuildPet(e,
                   "# a comment\n"
                   "Telo . pet/body 0 0.14 2.5 2.3 0.5 0.04\n"
                   "Glava Vrat pet/head 0 1.66 2.6 2.6 0.5 0.07 14\n"
                   "Rep . pet/tail 0.92 0.66 1.8 2.2 0.14 0.11 2\n",
                   "proba");
    });
  });
  g.Start();
  EXPECT_TRUE(g.LogContains("pet rig proba line 2: expected 10 columns"));
  EXPECT_TRUE(g.LogContains("pet rig proba line 3: unknown parent Vrat"));
  EXPECT_EQ(r.Deo("Telo"), nullptr);
  EXPECT_EQ(r.Deo("Glava"), nullptr);
  ASSERT_NE(r.Deo("Rep"), nullptr);
  // A dot in the parent column puts the part directly under r.macka.
  EXPECT_EQ(r.Deo("Rep")->parent(), r.macka);
}

TEST(PetRig, AnEmptyRigIsNamed) {
  testkit::HeadlessGame g({}, [](Engine& e) {
    e.RegisterScene(0, "Proba", [](Engine& e) { BuildPet(e, "# only a comment\n", "prazan"); });
  });
  g.Start();
  EXPECT_TRUE(g.LogContains("pet rig prazan has no parts: the pet is not drawn"));
}

}  // namespace
}  // namespace vurble
