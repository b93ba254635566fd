// The games service's sign-in note: in the game's language, and along the bottom edge where it
// covers no title, close button or logo of the screens it shows over.
#include <gtest/gtest.h>

#include "localization/TextFile.h"
#include "localization/UklopiTekst.h"
#include "localization/XMLParser.h"
#include "platform/core/Camera.h"
#include "platform/core/Renderer.h"
#include "platform/core/Store.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/Text.h"
#include "services/common/ServiceUi.h"
#include "shell/ServiceLinks.h"
#include "tests/testkit/game/Scenes.h"

namespace vurble {
namespace {

using testkit::HeadlessGame;

// The screen rectangle (pixels, y up) an object's picture or text covers through a camera.
Rect NaEkranu(GameObject* go, Camera* cam) {
  // The union of the pictures and texts of the object and its children.
  Rect b{};
  bool any = false;
  std::function<void(GameObject*)> walk = [&](GameObject* o) {
    if (!o->activeInHierarchy()) return;
    if (auto* r = o->GetComponent<Renderer>()) {
      const Rect q = r->Bounds();
      if (!any) {
        b = q;
      } else {
        const float x0 = std::min(b.x, q.x), y0 = std::min(b.y, q.y);
        const float x1 = std::max(b.x + b.w, q.x + q.w), y1 = std::max(b.y + b.h, q.y + q.h);
        b = {x0, y0, x1 - x0, y1 - y0};
      }
      any = true;
    }
    for (GameObject* c : o->children()) walk(c);
  };
  walk(go);
  EXPECT_TRUE(any) << go->name << " draws nothing";
  const Vec2 a = cam->WorldToScreen({b.x, b.y}), c = cam->WorldToScreen({b.x + b.w, b.y + b.h});
  return {std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y)};
}
bool Preklapa(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

GameObject* Poruka(HeadlessGame& g) {
  g.RunUntil([&] { return g.engine().Find("ServisPoruka") != nullptr; }, 5);
  g.RunSeconds(0.5);  // slid in
  return g.engine().Find("ServisPoruka");
}

// Every picture and text of the note against the objects of the screen under it.
void NePokriva(HeadlessGame& g, const std::vector<GameObject*>& ispod, Camera* cam) {
  GameObject* toast = Poruka(g);
  ASSERT_NE(toast, nullptr) << "no sign-in note";
  const Rect t = NaEkranu(toast, OverlayCamera());
  EXPECT_GT(t.w, 100);
  for (GameObject* o : ispod) {
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(Preklapa(t, NaEkranu(o, cam))) << "the note covers " << o->name;
  }
}

std::vector<GameObject*> Imena(GameObject* root, const std::vector<std::string>& names) {
  std::vector<GameObject*> out;
  std::function<void(GameObject*)> walk = [&](GameObject* go) {
    for (auto& n : names)
      if (go->name == n && go->activeInHierarchy()) out.push_back(go);
    for (GameObject* c : go->children()) walk(c);
  };
  walk(root);
  return out;
}

TEST(SignInNote, CoversNoTitleCloseButtonOrLogoAndSpeaksTheGamesLanguage) {
  const std::string dir = testkit::MakeTempDir();
  {
    HeadlessGame g(testkit::Args({"--data-dir", dir}), testkit::WholeGame);
    g.Start();
    testkit::ToRoom(g);
    Camera* hud = g.engine().Find("HudCamera")->GetComponent<Camera>();
    // Settings, then the games list, each with a sign-in just asked for.
    g.engine().SendMessage("KontrolaSve", "UkljuciEkran", "1");
    g.RunFrames(3);
    g.engine().SendMessage("GPlaySkripta", "LogujSe");
    NePokriva(g, Imena(g.engine().Find("SettingsEkran"), {"Naslov", "xDugme", "ManageDugme"}), hud);
    g.ExpectDrawn(g.Screenshot("signin_note_settings"), {"ServisPoruka", "SettingsEkran"});
    g.engine().SendMessage("GPlaySkripta", "IzlogujSe");
    g.RunUntil([&] { return g.engine().Find("ServisPoruka") == nullptr; }, 5);
    g.engine().SendMessage("KontrolaSve", "UkljuciEkran", "0");
    g.RunFrames(3);
    GameObject* lista = g.engine().FindIncludingInactive("DressUpEkran");
    lista->SetActive(true);
    g.RunFrames(3);
    g.engine().SendMessage("GPlaySkripta", "LogujSe");
    NePokriva(g, Imena(lista, {"DressUpNaslov", "DressUpTraka", "xDressDugme"}), hud);
    g.ExpectDrawn(g.Screenshot("signin_note_games"), {"ServisPoruka", "DressUpEkran"});
    g.RunSeconds(0.5);
    ASSERT_TRUE(Store::HasKey(keys::LogovanSaGoogle));
    Store::SetString("jezik", "Francuski");
    Store::Save();
  }
  // A later start signs in by itself over the title screen, in the stored language.
  HeadlessGame g(testkit::Args({"--data-dir", dir}), testkit::WholeGame);
  g.Start();
  GameObject* toast = Poruka(g);
  ASSERT_NE(toast, nullptr);
  g.RunUntil([&] { return testkit::Active(g, "ContinueDugme"); }, 3);
  NePokriva(g, {g.engine().Find("Logo"), g.engine().Find("ContinueDugme")}, Camera::main());
  g.ExpectDrawn(g.Screenshot("signin_note_title"), {"ServisPoruka", "Logo", "ContinueDugme"});
  auto* text = g.engine().Find("ServisPoruka")->Find("Tekst")->GetComponent<TextRenderer>();
  EXPECT_EQ(text->text, "Connecté en tant que Player");
}

// The title screen's Play label is shaped like every other Arabic text.
TEST(TitleScreen, ArabicPlayLabelIsShaped) {
  HeadlessGame g(testkit::Args(), [](Engine& e) {
    Store::SetString("jezik", "Arapski");
    testkit::WholeGame(e);
  });
  g.Start();
  testkit::ReachContinue(g);
  auto* play = g.engine().Find("ContinueTekst")->GetComponent<TextRenderer>();
  EXPECT_EQ(play->text, ArabicFix("العب"));
  g.ExpectDrawn(g.Screenshot("title_arabic"), {"ContinueTekst"});
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {
// The title screen's pet breathes and blinks.
TEST(TitleScreen, ThePetBreathesAndBlinks) {
  HeadlessGame g(testkit::Args(), testkit::WholeGame);
  g.Start();
  testkit::ReachContinue(g);
  GameObject* pet = g.engine().Find("NasLjubimac");
  ASSERT_NE(pet, nullptr);
  float lo = 1e9f, hi = -1e9f;
  int zatvoreno = 0, okvira = 0;
  bool slikano = false;
  for (int i = 0; i < 60 * 6; ++i) {
    g.RunFrames(1);
    lo = std::min(lo, pet->localScale.y);
    hi = std::max(hi, pet->localScale.y);
    GameObject* trep = pet->Find("Ljubimac_eye_blink");
    GameObject* oko = pet->Find("Ljubimac_eye_open");
    ASSERT_NE(trep, nullptr);
    ASSERT_NE(oko, nullptr);
    EXPECT_NE(trep->activeSelf(), oko->activeSelf());
    if (trep->activeSelf()) {
      ++zatvoreno;
      if (!slikano) g.ExpectDrawn(g.Screenshot("title_pet_blink"), {"Ljubimac_eye_blink"});
      slikano = true;
    }
    ++okvira;
  }
  EXPECT_GT(hi - lo, 0.02f) << "no breath";
  EXPECT_GE(zatvoreno, 6) << "never blinked";
  EXPECT_LT(zatvoreno, okvira / 10) << "eyes closed too long";
}
}  // namespace
}  // namespace vurble

namespace vurble {
namespace {
// Sharing, rating and e-mail say what happened in a short note in the game's language: the
// picture was saved (or could not be), the store or the e-mail program is being opened.
TEST(Notes, ShareRateAndMailSayWhatHappenedInTheGamesLanguage) {
  for (const char* jezik : {"Engleski", "Arapski", "Tajlandski"}) {
    SCOPED_TRACE(jezik);
    HeadlessGame g(testkit::Args(), testkit::WholeGameIn(jezik));
    g.Start();
    testkit::ToRoom(g);
    links::SetChildMode(false);  // no gate in the way
    TextFile f("Lokalizacija/" + std::string(jezik) + "Interfejs");
    auto tekst = [&](int unos) {
      const std::string t = f.Entry(unos).value_or("?");
      return std::string(jezik) == "Arapski" ? ArabicFix(t) : t;
    };
    const std::pair<const char*, int> poruke[] = {{"Share", 105}, {"Rate", 107}, {"Mail", 108}};
    for (auto [poruka, unos] : poruke) {
      SCOPED_TRACE(poruka);
      g.engine().SendMessage("Komunikacija", poruka, "1");
      GameObject* note = Poruka(g);
      ASSERT_NE(note, nullptr) << "nothing said what happened";
      auto* t = note->Find("Tekst")->GetComponent<TextRenderer>();
      EXPECT_TRUE(t->text == tekst(unos) || t->text == UDveLinije(tekst(unos))) << t->text;
      if (std::string(jezik) == "Tajlandski") {
        EXPECT_EQ(t->font, Font::Get("ThaiBold"));
      }
      if (std::string(poruka) == "Share") g.Screenshot(std::string("note_share_") + jezik);
      g.RunUntil([&] { return g.engine().Find("ServisPoruka") == nullptr; }, 5);
    }
  }
}

// A picture that cannot be saved says so.
TEST(Notes, APictureThatCannotBeSavedSaysSo) {
  HeadlessGame g(testkit::Args({"--pictures-dir", "/dev/null/slike"}), testkit::WholeGame);
  g.Start();
  testkit::ToRoom(g);
  links::SetChildMode(false);
  g.engine().SendMessage("Komunikacija", "Share", "1");
  GameObject* note = Poruka(g);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Find("Tekst")->GetComponent<TextRenderer>()->text, "Could not save the picture");
  EXPECT_TRUE(g.LogContains("Share result: Failed"));
}
}  // namespace
}  // namespace vurble
