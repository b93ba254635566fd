// Pictures of Jump for people to look at (out/test-shots/jump_*.png): the start, a climb among
// several platform kinds and pick-ups, power-ups in action, pause and the end screen, each
// checked for what a broken picture would lack; and the eight synthesised sounds.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Paths.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "tests/games/jump/jump_util.h"

namespace vurble {
namespace {

using jumptest::Igra;

bool Aktivan(Igra& igra, const std::string& ime) {
  return igra.Prikazan(ime);
}

// One run goes through all the stages in turn, so each stage relies on the one before. The
// assertions that stop the test guard those joints: a dead jumper, a missing platform or a failed
// resume would make the later pictures meaningless.
TEST(JumpShots, StartClimbPowerUpsPauseAndEnd) {
  Igra igra({"--seed", "5"});
  igra.g.RunFrames(20);
  const auto start = igra.g.Screenshot("jump_start");
  // A crude guard against a blank or half-drawn picture, which would have few different colours.
  // The named objects are checked separately.
  EXPECT_GT(start.Colours(), 40);
  igra.g.ExpectDrawn(start, {"kobeGlavni", "PoeniText", "VisinaText", "Obicne0"});
  EXPECT_TRUE(Aktivan(igra, "HUD"));
  EXPECT_TRUE(Aktivan(igra, "PauzaDugme"));

  // Climb a little, then lay one of each kind in view beside the generator's own chunks.
  igra.Igraj(8, [&] { return igra.y() > 25; });
  ASSERT_FALSE(igra.p().poginuoJeSkroz);
  KontrolaPlatformi& k = igra.k();
  // Everything below is placed relative to the camera's height, so it lands in view however far
  // the climb got.
  const float c = igra.kamera().gameObject()->position().y;
  auto* placer =
      E().FindIncludingInactive("PomociIMonsteriSve")->GetComponent<GenerishiPomociIMonstere>();
  std::vector<GameObject*> pokazani = {
      k.LevoDesno->NamestiNaPoziciji({-1, c + 3.2f, 0}, 0),
      k.GoreDole->NamestiNaPoziciji({1.4f, c + 2.2f, 0}, 0),
      k.Prekidaci->NamestiNaPoziciji({0, c + 4.0f, 0}, 0),
      k.Lazne->NamestiNaPoziciji({-1.8f, c + 1.2f, 0}, 0),
      k.Obicne->NamestiNaPoziciji({1.8f, c + 0.4f, 0}, -1),
      k.Obicne->NamestiNaPoziciji({-1.6f, c - 1.4f, 0}, -1),
  };
  // The trampoline and the monster take the coordinates of the two ordinary platforms just placed,
  // so that they stand on them. The rocket, at c + 3.7, likewise sits half a unit above the moving
  // platform at c + 3.2.
  placer->PostaviTrampolinu({-1.6f, c - 1.4f, 0});
  placer->PostaviMonstera({1.8f, c + 0.4f, 0});
  // Checked before the names are read further down, since that step follows each pointer.
  for (GameObject* p : pokazani) ASSERT_NE(p, nullptr);
  placer->RaketeHolder1->NamestiNaPoziciji({-1, c + 3.7f, 0});
  placer->DupliHolder1->NamestiNaPoziciji({0, c + 4.4f, 0});
  placer->StitoviHolder1->NamestiNaPoziciji({-2.3f, c + 2.6f, 0});
  placer->EliseHolder1->NamestiNaPoziciji({0.5f, c - 3.5f, 0});
  igra.g.RunFrames(2);
  const auto penjanje = igra.g.Screenshot("jump_climb");
  EXPECT_GT(penjanje.Colours(), 60);
  std::vector<std::string> imena;
  // The names are taken from the objects themselves, because which object a holder hands out is
  // not fixed here.
  for (GameObject* p : pokazani) imena.push_back(p->name);
  igra.g.ExpectDrawn(penjanje, imena);

  // Power-ups in action: a rocket, the shield and double points at once.
  for (const char* ime : {"Raketa", "Stit", "DupliPoeni"}) {
    GameObject* o = E().CreateObject(ime);
    Collider* col = Collider::Box(o, {0.4f, 0.4f}, {}, true);
    // Disabled so that the call below is the one contact. The rocket comes first, and the shield
    // and double points are still accepted during its flight.
    col->SetEnabled(false);
    o->SetPosition(igra.pudlaObj().position());
    igra.p().OnTriggerEnter(*col);
  }
  // At 60 frames a second this is about 0.67 s, well inside the five seconds of each power-up, so
  // all three are visible together.
  igra.g.RunFrames(40);
  const auto moci = igra.g.Screenshot("jump_powerups");
  EXPECT_TRUE(Aktivan(igra, "Zmaj1"));
  EXPECT_TRUE(Aktivan(igra, "Stit"));
  EXPECT_TRUE(Aktivan(igra, "DupliEff"));
  EXPECT_GT(igra.vy(), 20) << "the rocket carries the jumper up";
  igra.g.ExpectDrawn(moci, {"Zmaj1", "DupliEff", "Stit", "kobeGlavni"});
  EXPECT_GT(moci.Colours(), 40);

  igra.g.TapObject("PauzaDugme");
  igra.g.RunFrames(3);
  ASSERT_TRUE(Aktivan(igra, "PauzaMeni"));
  igra.g.ExpectDrawn(igra.g.Screenshot("jump_pause"), {"PauzaMeni", "Resume", "Restart", "Quit"});
  EXPECT_FALSE(Aktivan(igra, "HUD"));
  for (const char* b : {"Resume", "Restart", "Quit"}) EXPECT_TRUE(Aktivan(igra, b)) << b;
  igra.g.TapObject("Resume");
  igra.g.RunFrames(3);
  ASSERT_FALSE(Pudla::Mrtav);

  // Read after the resume and directly before the death, with no frame in between, so no further
  // points can slip in. It is cut to a whole number, the form in which the end screen shows it.
  const int skor = static_cast<int>(Pudla::PoeniBroj);
  igra.p().PoginuoSiSkroz();
  igra.g.RunFrames(30);
  const auto kraj = igra.g.Screenshot("jump_end");
  igra.g.ExpectDrawn(kraj, {"KrajIgrice", "Restart", "Quit", "LeaderBoardSve"});
  ASSERT_TRUE(Aktivan(igra, "KrajIgrice"));
  EXPECT_EQ(igra.p().ScoreText->text, std::to_string(skor));
  // This run starts with no better score stored, so its own score is also the best.
  EXPECT_EQ(igra.p().HighScoreText->text, std::to_string(skor));
  EXPECT_GT(kraj.Colours(), 40);
}

TEST(JumpShots, TheFirstRunsInstruction) {
  for (const char* jezik : {"Arapski", "Tajlandski", "Engleski"}) {
    SCOPED_TRACE(jezik);
    Igra igra(
        {"--seed", "5"}, [&](Engine&) { Store::SetString("jezik", jezik); }, true);
    igra.g.RunFrames(30);
    const auto prvi = igra.g.Screenshot(std::string("jump_first_run_") + jezik);
    ASSERT_TRUE(Aktivan(igra, "UputstvoNagib"));
    igra.g.ExpectDrawn(prvi, {"UputstvoTelefon", "UputstvoTekst", "UputstvoPloca", "kobeGlavni"});
    // Dark letters on the light card: a good part of the text's box is ink, none is white.
    const testkit::ScreenBox b = igra.g.DrawnBox("UputstvoTekst");
    ASSERT_TRUE(b.drawn);
    // The share of the text's box within 60 of the dark ink colour must exceed 8 %, while
    // near-white, with the much tighter tolerance of 8, must stay under 1 %.
    EXPECT_GT(prvi.ShareIn(b.x, b.y, b.w, b.h, 0x2B2140, 60), 0.08) << "no dark letters";
    EXPECT_LT(prvi.ShareIn(b.x, b.y, b.w, b.h, 0xFFFFFF, 8), 0.01) << "white letters";
    auto* t = E().Find("UputstvoTekst")->GetComponent<TextRenderer>();
    // WorldSize leaves out the object's own scale, so the two are multiplied to get the width on
    // screen. The same limit holds for all the languages, whose texts differ in length.
    EXPECT_LE(t->WorldSize().x * t->gameObject()->lossyScale().x, 3.75f);
  }
  // Here no language is stored, so the text is the default one and can be compared word for word.
  Igra igra({"--seed", "5"}, {}, /*prviPut=*/true);
  igra.g.RunFrames(30);
  const auto prvi = igra.g.Screenshot("jump_first_run");
  ASSERT_TRUE(Aktivan(igra, "UputstvoNagib"));
  auto* tekst = E().Find("UputstvoTekst")->GetComponent<TextRenderer>();
  EXPECT_EQ(tekst->text, "Tap to start") << "the loader's slot 4";
  igra.g.ExpectDrawn(prvi, {"UputstvoTelefon", "UputstvoTekst", "UputstvoPloca", "kobeGlavni"});
  EXPECT_LE(tekst->WorldSize().x * tekst->gameObject()->lossyScale().x, 3.75f);
  // A tap puts the hint away; the instruction's platforms stay.
  igra.g.Tap(360, 1000);
  igra.g.RunFrames(2);
  EXPECT_FALSE(Aktivan(igra, "UputstvoNagib"));
  EXPECT_TRUE(Aktivan(igra, "Tutorijal"));
}

TEST(JumpShots, EightSynthesisedSoundsThatNeverClip) {
  // Has to come before the lookups below, which find the sounds by their registered names.
  RegisterJumpSounds();
  const std::string dir = Paths::Root() + "/out/test-sounds";
  std::filesystem::create_directories(dir);
  for (const char* name : {"jump/elisa", "jump/feder", "jump/raketa", "jump/skok", "jump/odskocna",
                           "jump/pokupio", "jump/smrt", "jump/lazna"}) {
    AudioClipPtr clip = SoundBank::Get(name);
    ASSERT_TRUE(clip) << name;
    EXPECT_GT(clip->length(), 0.1f) << name;
    float vrh = 0;
    // The peak is taken over absolute values, so a deep negative swing counts like a positive one.
    // It must lie above 0.3 and no higher than 0.95, a little short of full scale at 1.
    for (float v : clip->CopyData()) vrh = std::max(vrh, std::fabs(v));
    EXPECT_GT(vrh, 0.3f) << name << " is audible";
    EXPECT_LE(vrh, 0.95f) << name << " clips";
    std::string file = name;
    // A slash in the name would point to a subfolder that was not created, so jump/elisa is saved
    // as jump_elisa.wav.
    std::replace(file.begin(), file.end(), '/', '_');
    EXPECT_TRUE(clip->SaveWav(dir + "/" + file + ".wav")) << name;
  }
}

}  // namespace
}  // namespace vurble
