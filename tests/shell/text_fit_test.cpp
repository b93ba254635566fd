// Every text the room and the shell draw, in every language: on the screen, inside its box when
// it has one, still readable, and not hidden under a frame that clips a scrolled panel.
#include <gtest/gtest.h>

#include <cmath>

#include "localization/TextFile.h"
#include "localization/UklopiTekst.h"
#include "localization/XMLParser.h"
#include "platform/core/Camera.h"
#include "platform/core/Renderer.h"
#include "platform/core/Store.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/Text.h"
#include "shell/ServiceLinks.h"
#include "shell/SettingsMenu.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::HeadlessGame;

// Cameras that draw a text: active, with its sorting layer among theirs (or all layers).
std::vector<Camera*> Kamere(Engine& e, const TextRenderer* t) {
  std::vector<Camera*> out;
  for (Camera* c : e.cameras) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->layers.empty() ||
        std::find(c->layers.begin(), c->layers.end(), t->sortingLayer) != c->layers.end())
      out.push_back(c);
  }
  return out;
}

bool Unutra(const Rect& in, const Rect& out, float eps = 0.02f) {
  return in.x >= out.x - eps && in.y >= out.y - eps && in.x + in.w <= out.x + out.w + eps &&
         in.y + in.h <= out.y + out.h + eps;
}

// The screen a scene object belongs to: its nearest ancestor named "...Ekran".
const GameObject* EkranOd(const GameObject* o) {
  for (const GameObject* p = o; p; p = p->parent())
    if (p->name.size() > 5 && p->name.compare(p->name.size() - 5, 5, "Ekran") == 0) return p;
  return nullptr;
}
bool Preklapa(const Rect& a, const Rect& b, float eps = 0.01f) {
  return a.x + eps < b.x + b.w && b.x + eps < a.x + a.w && a.y + eps < b.y + b.h &&
         b.y + eps < a.y + a.h;
}

// Checks every active text of the scene; returns how many were checked.
int Proveri(HeadlessGame& g, const std::string& gde) {
  int n = 0;
  std::vector<std::pair<GameObject*, Rect>> vidjeni;
  for (auto& o : g.engine().objects()) {
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    auto* t = o->GetComponent<TextRenderer>();
    if (!t || !t->enabled() || t->text.empty() || t->text == " ") continue;
    SCOPED_TRACE(XMLParser::jezik + ", " + gde + ": " + o->name + " \"" + t->text + "\"");
    const Rect b = t->Bounds();
    // Content of a scrolling panel may stand outside the screen; the panels are checked on
    // their own below.
    bool skrol = false;
    for (GameObject* p = o.get(); p && !skrol; p = p->parent())
      skrol = p->name == "HolderSlider" || p->name == "ServisPoruka";  // or the sliding note
    if (auto* f = o->GetComponent<UklopiTekst>()) {
      const Vec2 w = t->WorldSize();
      const Vec3 s = o->lossyScale();
      EXPECT_LE(w.x * std::fabs(s.x), f->sirina * 1.01f);
      EXPECT_LE(w.y * std::fabs(s.y), f->visina * 1.01f);
      // Never shrunk below a readable size (a long text goes onto two lines instead).
      EXPECT_GE(f->Citljivost(), UklopiTekst::kCitljivo - 0.005f)
          << "shrunk too far to read: " << f->Citljivost();
    }
    if (skrol) continue;
    auto cams = Kamere(g.engine(), t);
    bool vidi = false;
    for (Camera* c : cams) vidi = vidi || Unutra(b, c->WorldRect(), -0.01f);
    EXPECT_TRUE(vidi) << "off the screen: " << b.x << "," << b.y << " " << b.w << "x" << b.h;
    // No two texts of one screen run into each other.
    for (auto& [drugi, rb] : vidjeni)
      if (EkranOd(drugi) == EkranOd(o.get()) && Preklapa(b, rb))
        ADD_FAILURE() << "runs into " << drugi->name << " \""
                      << drugi->GetComponent<TextRenderer>()->text << "\"";
    vidjeni.push_back({o.get(), b});
    ++n;
  }
  return n;
}

TEST(TextFit, EveryTextOfTheRoomAndTheShellInEveryLanguage) {
  HeadlessGame g(testkit::Args({"--screen", "489x870"}), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  auto* meni = g.engine().FindIncludingInactive("SettingsEkran")->GetComponent<SettingsMenu>();
  GameObject* objasnjenje = g.engine().FindIncludingInactive("ObjashnjenjeEkran");
  GameObject* lista = g.engine().FindIncludingInactive("DressUpEkran");
  for (int jezik = 0; jezik < 19; ++jezik) {
    g.engine().SendMessage("KontrolaSve", "UkljuciEkran", "1");
    g.RunFrames(2);
    if (jezik > 0) meni->PromeniJezik();
    // Every other language with slaps off: the slap rows then say something else.
    links::SetViolenceMode(jezik % 2 == 0);
    g.RunFrames(2);
    for (const char* ekran : {"0", "1", "2", "3", "5"}) {
      g.engine().SendMessage("KontrolaSve", "UkljuciEkran", ekran);
      g.RunFrames(3);
      EXPECT_GT(Proveri(g, std::string("screen ") + ekran), 0);
      if (XMLParser::jezik == "Malezijski" || XMLParser::jezik == "Arapski")
        g.Screenshot("fit_" + XMLParser::jezik + "_" + ekran);
    }
    g.engine().SendMessage("KontrolaSve", "UkljuciEkran", "0");
    objasnjenje->SetActive(true);
    g.RunFrames(3);
    if (XMLParser::jezik == "Arapski") g.Screenshot("fit_explanation_Arapski");
    Proveri(g, "explanation");
    // Its last row ends above the button.
    {
      auto* red = g.engine().Find("ObjashnjenjeEkranRed5")->GetComponent<TextRenderer>();
      auto* ploca = g.engine().Find("ObjashnjenjeEkranDaljePloca")->GetComponent<Renderer>();
      EXPECT_GE(red->Bounds().y, ploca->Bounds().y + ploca->Bounds().h) << XMLParser::jezik;
    }
    objasnjenje->SetActive(false);
    lista->SetActive(true);
    g.RunFrames(3);
    Proveri(g, "games list");
    lista->SetActive(false);
  }
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {
// The how-to panel scrolls: while part of it is below the window a hint says so, and scrolled
// to its end every text of it, "Let's play!" too, lies inside the window.
TEST(TextFit, HowToShowsItScrollsAndItsEndFitsTheWindow) {
  for (const char* jezik : {"Engleski", "Arapski", "Tajlandski"}) {
    SCOPED_TRACE(jezik);
    HeadlessGame g(testkit::Args({"--screen", "489x870"}), testkit::WholeGameIn(jezik));
    g.Start();
    testkit::ToRoom(g);
    g.engine().SendMessage("KontrolaSve", "UkljuciEkran", "3");
    g.RunFrames(3);
    GameObject* hint = g.engine().FindIncludingInactive("StrelicaDole");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->activeInHierarchy()) << "no hint that the panel scrolls";
    const Rect prozor =
        g.engine().Find("HowToEkran")->Find("Prozor")->GetComponent<Renderer>()->Bounds();
    if (std::string(jezik) == "Engleski") g.Screenshot("howto_top");
    // Drag the panel up, a few strokes.
    Vec2 p;
    ASSERT_TRUE(g.runner().ObjectScreenPoint("CeoDialog", p));
    for (int i = 0; i < 4; ++i) {
      g.Down(p.x, p.y + 150);
      g.RunFrames(2);
      for (int k = 1; k <= 10; ++k) {
        g.Move(p.x, p.y + 150 - 30 * k);
        g.RunFrames(1);
      }
      g.Up(p.x, p.y - 150);
      g.RunFrames(3);
    }
    EXPECT_FALSE(hint->activeInHierarchy()) << "the hint stays at the end";
    GameObject* holder = g.engine().Find("HolderSlider");
    ASSERT_NE(holder, nullptr);
    int n = 0;
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
      if (!o->activeInHierarchy()) return;
      if (auto* t = o->GetComponent<TextRenderer>();
          t && o->parent() && o->parent()->name == "DoleHolder") {
        const Rect b = t->Bounds();
        EXPECT_TRUE(Unutra(b, prozor, 0.0f)) << o->name << " \"" << t->text << "\" at " << b.y;
        ++n;
      }
      for (GameObject* c : o->children()) walk(c);
    };
    walk(holder);
    EXPECT_GT(n, 3);
    if (std::string(jezik) == "Engleski") g.Screenshot("howto_end");
  }
}
}  // namespace
}  // namespace vurble

namespace vurble {
namespace {
// With slaps switched off the how-to and first-visit rows about slaps say what happens instead:
// the pet wags its tail; switched on again, the slap row is back.
TEST(TextFit, TheSlapRowFollowsTheSlapSwitch) {
  for (const char* jezik : {"Engleski", "Arapski"}) {
    SCOPED_TRACE(jezik);
    HeadlessGame g(testkit::Args(), testkit::WholeGameIn(jezik));
    g.Start();
    testkit::ToRoom(g);
    g.engine().SendMessage("KontrolaSve", "UkljuciEkran", "3");
    g.RunFrames(3);
    auto* red = g.engine().Find("HowToEkran")->Find("HolderSlider")->Find("Red3");
    ASSERT_NE(red, nullptr);
    auto* t = red->GetComponent<TextRenderer>();
    const std::string samar = t->text;
    TextFile f("Lokalizacija/" + std::string(jezik) + "Interfejs");
    const std::string tapsanje =
        std::string(jezik) == "Arapski" ? ArabicFix(*f.Entry(76)) : *f.Entry(76);
    links::SetViolenceMode(false);
    g.RunFrames(3);
    EXPECT_TRUE(t->text == tapsanje || t->text == UDveLinije(tapsanje)) << t->text;
    links::SetViolenceMode(true);
    g.RunFrames(3);
    EXPECT_EQ(t->text, samar);
  }
}
}  // namespace
}  // namespace vurble

namespace vurble {
namespace {
// Every fitted text of the seven games, shown or waiting on a hidden panel, in every language:
// inside its box and never shrunk below a readable size (a long one goes onto two lines).
TEST(TextFit, EveryFittedTextOfTheGamesInEveryLanguageStaysReadable) {
  const std::vector<std::string> jezici = JeziciPoRedu();
  for (int scena = 3; scena <= 9; ++scena) {
    for (const std::string& jezik : jezici) {
      SCOPED_TRACE(jezik + ", scene " + std::to_string(scena));
      HeadlessGame g(testkit::Args({"--screen", "489x870"}), testkit::WholeGameIn(jezik));
      g.Start();
      links::SetCurrentLanguage(jezik);
      testkit::LoadAndSettle(g, scena);
      int n = 0;
      for (auto& o : g.engine().objects()) {
        if (o->destroyed()) continue;
        auto* f = o->GetComponent<UklopiTekst>();
        auto* t = o->GetComponent<TextRenderer>();
        if (!f || !t || t->text.empty()) continue;
        SCOPED_TRACE(o->name + " \"" + t->text + "\"");
        f->Uklopi();  // a hidden panel's text is fitted as it would be when shown
        const Vec2 w = t->WorldSize();
        const Vec3 s = o->lossyScale();
        EXPECT_LE(w.x * std::fabs(s.x), f->sirina * 1.01f);
        EXPECT_LE(w.y * std::fabs(s.y), f->visina * 1.01f);
        EXPECT_GE(f->Citljivost(), UklopiTekst::kCitljivo - 0.005f)
            << "shrunk too far to read: " << f->Citljivost();
        ++n;
      }
      EXPECT_GT(n, 2);
    }
  }
}
}  // namespace
}  // namespace vurble

namespace vurble {
namespace {
// "Let's play!" of the how-to panel is in reach as the panel opens, whole and in front of the
// frame, and a tap on it opens the games list; scrolling the content does not move it.
TEST(TextFit, HowTosLetsPlayIsInReachAndOpensTheGamesList) {
  for (const char* jezik : {"Engleski", "Arapski", "Tajlandski"}) {
    SCOPED_TRACE(jezik);
    HeadlessGame g(testkit::Args({"--screen", "489x870"}), testkit::WholeGameIn(jezik));
    g.Start();
    testkit::ToRoom(g);
    g.Tap(100, 100);  // closes the first session's explanation
    g.RunFrames(2);
    g.engine().SendMessage("KontrolaSve", "UkljuciEkran", "3");
    g.RunFrames(3);
    const testkit::Picture shot = g.Screenshot(std::string("howto_play_") + jezik);
    g.ExpectDrawn(shot, {"DugmePlay", "DugmePlayTekst"});
    const testkit::ScreenBox b = g.DrawnBox("DugmePlay");
    ASSERT_TRUE(b.drawn);
    EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= shot.width && b.y + b.h <= shot.height);
    // A tap at its middle reaches the button itself, not the frame over the scrolled content.
    Vec2 p;
    ASSERT_TRUE(g.runner().ObjectScreenPoint("DugmePlay", p));
    g.Tap(p.x, p.y);
    g.RunFrames(3);
    EXPECT_TRUE(testkit::Active(g, "DressUpEkran")) << "Let's play! did not open the games list";
  }
}
}  // namespace
}  // namespace vurble
