// The settings, contact, how-to and rating screens in a pet-room scene of their own: what they
// show in several languages (screenshots for people to look at), the language cycle, the
// sliders, the buttons and the scrolling how-to content.
#include <gtest/gtest.h>

#include <cmath>

#include "localization/UklopiTekst.h"
#include "localization/XMLParser.h"
#include "platform/core/Camera.h"
#include "platform/core/Store.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/Sprite.h"
#include "services/analytics/AnalitikaSve.h"
#include "services/consent/GDPRController.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "shell/InfoScreens.h"
#include "shell/RoditeljskaKapija.h"
#include "shell/ServiceLinks.h"
#include "shell/SettingsMenu.h"
#include "shell/SettingsScreens.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

using testkit::HeadlessGame;

// A stand-in for the room's screen switcher: remembers the last screen asked for.
class Switcher : public Behaviour {
 public:
  VURBLE_COMPONENT(Switcher)
  std::string last;
  Switcher() {
    On("UkljuciEkran", [this](const std::string& s) { last = s; });
  }
};

// Hub stand-in that records the messages it gets.
class Hub : public Behaviour {
 public:
  VURBLE_COMPONENT(Hub)
  std::vector<std::string> got;
  Hub() {
    for (const char* m : {"Mail", "Rate", "Share", "Facebook", "Twitter", "Privacy"})
      On(m, [this, m](const std::string& a) { got.push_back(std::string(m) + ":" + a); });
  }
};

HeadlessGame::Registration Scene(std::string jezik, std::string show) {
  return [jezik, show](Engine& e) {
    e.RegisterScene(0, "Soba", [jezik, show](Engine& e) {
      if (!jezik.empty()) Store::SetString("jezik", jezik);
      GameObject* cam = e.CreateObject("HudCamera");
      cam->localPosition = {0, 0, -10};
      auto* c = cam->AddComponent<Camera>();
      c->backgroundColor = Color::Hex(0x7CC6F2);
      GameObject* room = e.CreateObject("Soba");
      room->AddComponent<SpriteRenderer>("ui/room_bg.svg")->size = {5.625f, 10};
      e.CreateObject("KontrolaSve")->AddComponent<Switcher>();
      e.CreateObject("Komunikacija")->AddComponent<Hub>();
      SettingsScreens s = BuildSettingsScreens(e, room, c);
      for (GameObject* go : {s.settings, s.contact, s.howTo, s.rate1, s.rate2})
        if (go->name == show) go->SetActive(true);
    });
  };
}

std::string Shown(HeadlessGame& g) {
  return g.engine().Find("KontrolaSve")->GetComponent<Switcher>()->last;
}
SettingsMenu* Menu(HeadlessGame& g) {
  return g.engine().FindIncludingInactive("SettingsEkran")->GetComponent<SettingsMenu>();
}
// Screen pixel (y down) of an object's world position.
Vec2 PixelOf(HeadlessGame& g, const std::string& path) {
  GameObject* root = nullptr;
  for (auto* r : g.engine().Roots())
    if (r->name == "Soba") root = r;
  GameObject* go = root->Find(path);
  Vec2 s = Camera::main()->WorldToScreen({go->position().x, go->position().y});
  return {s.x, static_cast<float>(g.engine().screenHeight) - s.y};
}
void TapAt(HeadlessGame& g, Vec2 p) {
  g.Down(p.x, p.y);
  g.RunFrames(2);
  g.Up(p.x, p.y);
  g.RunFrames(2);
}

TEST(SettingsScreen, LooksFinishedInEnglishThaiArabicAndRussian) {
  for (const char* lang : {"Engleski", "Tajlandski", "Arapski", "Ruski"}) {
    HeadlessGame g({}, Scene(lang, "SettingsEkran"));
    g.Start();
    g.RunFrames(5);
    EXPECT_EQ(XMLParser::jezik, lang);
    g.ExpectDrawn(g.Screenshot(std::string("settings_") + lang),
                  {"SettingsEkran", "JezikDugme", "SignInDugme", "ContactDugme", "HowToDugme",
                   "PrivacyDugme", "TutorialDugme", "xDugme"});
  }
}

TEST(InfoScreens, LookFinished) {
  const std::pair<const char*, std::vector<std::string>> screens[] = {
      {"ContactEkran", {"FacebookDugme", "TwitterDugme", "DownloadIcons", "xDugme"}},
      {"HowToEkran", {"HolderSlider", "xDugme"}},  // the buttons below wait out of view
      {"Rate1Ekran", {}},
      {"Rate2Ekran", {"YesDugme", "NoDugme"}}};
  for (const auto& [screen, parts] : screens) {
    HeadlessGame g({}, Scene("Engleski", screen));
    g.Start();
    g.RunFrames(5);
    std::vector<std::string> drawn = parts;
    drawn.insert(drawn.begin(), screen);
    g.ExpectDrawn(g.Screenshot(std::string("screen_") + screen), drawn);
  }
}

TEST(SettingsScreen, LanguageCycleFromThaiThroughPolishToEnglish) {
  HeadlessGame g({}, Scene("Tajlandski", "SettingsEkran"));
  g.Start();
  g.RunFrames(3);
  SettingsMenu* m = Menu(g);
  EXPECT_EQ(m->BrojJezik, 17);
  EXPECT_EQ(m->ImeJezika->text, "ภาษาไทย");
  EXPECT_TRUE(m->IkoniceJezici[17]->activeSelf());
  EXPECT_FALSE(m->IkoniceJezici[0]->activeSelf());
  const Vec2 btn = PixelOf(g, "SettingsEkran/JezikDugme");
  TapAt(g, btn);
  EXPECT_EQ(Store::GetString("jezik"), "Poljski");
  EXPECT_EQ(XMLParser::jezik, "Poljski");
  EXPECT_EQ(m->ImeJezika->text, "Polski");
  EXPECT_TRUE(m->IkoniceJezici[18]->activeSelf());
  g.ExpectDrawn(g.Screenshot("settings_Poljski"), {"SettingsEkran", "JezikDugme"});
  TapAt(g, btn);
  EXPECT_EQ(Store::GetString("jezik"), "Engleski");
  EXPECT_EQ(m->ImeJezika->text, "English");
  // The room's texts follow at once.
  EXPECT_EQ(g.engine().FindIncludingInactive("XMLParser")->GetComponent<XMLParser>()->Slot(0)->text,
            "Settings");
}

TEST(SettingsScreen, ArabicLabelIsShaped) {
  HeadlessGame g({}, Scene("Arapski", "SettingsEkran"));
  g.Start();
  g.RunFrames(3);
  EXPECT_EQ(Menu(g)->ImeJezika->text, ArabicFix("العربية"));
}

TEST(SettingsScreen, TapFlipsASliderAndDragSetsItBySide) {
  HeadlessGame g({}, Scene("Engleski", "SettingsEkran"));
  g.Start();
  g.RunFrames(3);
  SettingsMenu* m = Menu(g);
  SettingsMenu::ChildMode = false;
  m->ProveriStanje();
  const Vec2 child = PixelOf(g, "SettingsEkran/ChildSliderHolder");
  TapAt(g, child);  // a quick tap
  EXPECT_TRUE(SettingsMenu::ChildMode);
  EXPECT_TRUE(m->ZelenoChild->activeSelf());
  EXPECT_FALSE(m->CrvenoChild->activeSelf());
  g.RunFrames(10);
  EXPECT_FLOAT_EQ(m->SliderChild->localPosition.x, 0.2f);

  // A slow drag of the violence knob far to the left: stops at -0.2 and turns it off.
  ASSERT_TRUE(SettingsMenu::ViolenceMode);
  const Vec2 v = PixelOf(g, "SettingsEkran/ViolenceSliderHolder");
  g.Down(v.x, v.y);
  g.RunFrames(3);
  for (int i = 1; i <= 10; ++i) {
    g.Move(v.x - 40 * i, v.y);
    g.RunFrames(2);
  }
  g.RunSeconds(0.4);
  EXPECT_FLOAT_EQ(m->SliderViolence->localPosition.x, -0.2f);
  g.Up(v.x - 400, v.y);
  g.RunFrames(3);
  EXPECT_FALSE(SettingsMenu::ViolenceMode);
  EXPECT_TRUE(m->CrvenoViolence->activeSelf());

  // Leaving with the close button stores both modes.
  TapAt(g, PixelOf(g, "SettingsEkran/xDugme"));
  EXPECT_EQ(Shown(g), "0");
  EXPECT_EQ(Store::GetString("ChildMode"), "a");
  EXPECT_FALSE(Store::HasKey("Violence"));
  EXPECT_TRUE(g.LogContains("ukljuceni"));
}

// Every switch is stored as it changes, whatever way the player then leaves the screen (the
// contact button and the tutorial store nothing themselves).
TEST(SettingsScreen, EverySwitchIsStoredWhenItChanges) {
  HeadlessGame g({}, Scene("Engleski", "SettingsEkran"));
  g.Start();
  g.RunFrames(3);
  SettingsMenu* m = Menu(g);
  SettingsMenu::ChildMode = false;
  m->ProveriStanje();
  ASSERT_FALSE(Store::HasKey("ChildMode"));
  ASSERT_FALSE(Store::HasKey("Violence"));
  const Vec2 child = PixelOf(g, "SettingsEkran/ChildSliderHolder");
  const Vec2 slap = PixelOf(g, "SettingsEkran/ViolenceSliderHolder");
  struct Step {
    Vec2 at;
    const char* what;
    bool child, violence;  // what the store holds afterwards
  };
  const Step steps[] = {{child, "child mode on by a tap", true, true},
                        {slap, "slaps off by a tap", true, false},
                        {slap, "slaps on by a tap", true, true},
                        {slap, "slaps off by a tap again", true, false}};
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    TapAt(g, st.at);
    g.RunFrames(10);
    EXPECT_EQ(Store::HasKey("ChildMode"), st.child);
    EXPECT_EQ(Store::HasKey("Violence"), st.violence);
  }
  // A drag stores too.
  g.Down(slap.x, slap.y);
  g.RunSeconds(0.4);
  for (int i = 1; i <= 6; ++i) {
    g.Move(slap.x + 40 * i, slap.y);
    g.RunFrames(2);
  }
  g.Up(slap.x + 240, slap.y);
  g.RunFrames(10);
  EXPECT_TRUE(SettingsMenu::ViolenceMode);
  EXPECT_EQ(Store::GetString("Violence"), "a");
  // Leaving for the contact screen keeps what was stored.
  TapAt(g, PixelOf(g, "SettingsEkran/ContactDugme"));
  EXPECT_EQ(Shown(g), "2");
  EXPECT_EQ(Store::GetString("ChildMode"), "a");
  EXPECT_EQ(Store::GetString("Violence"), "a");
}

// Child mode goes on with a tap, but off only when a grown-up answers the gate; the knob stays
// on meanwhile, and closing the gate leaves child mode on.
TEST(SettingsScreen, TurningChildModeOffAsksAGrownUp) {
  HeadlessGame g({}, Scene("Engleski", "SettingsEkran"));
  g.Start();
  g.RunFrames(3);
  SettingsMenu* m = Menu(g);
  SettingsMenu::ChildMode = true;
  Store::SetString("ChildMode", "aaaa");
  m->ProveriStanje();
  const Vec2 child = PixelOf(g, "SettingsEkran/ChildSliderHolder");

  // A tap: the gate, and nothing changes until it is answered.
  TapAt(g, child);
  g.RunFrames(12);
  RoditeljskaKapija* k = RoditeljskaKapija::Otvorena();
  ASSERT_NE(k, nullptr) << "child mode went off without the gate";
  EXPECT_TRUE(SettingsMenu::ChildMode);
  EXPECT_TRUE(Store::HasKey("ChildMode"));
  EXPECT_FLOAT_EQ(m->SliderChild->localPosition.x, 0.2f);
  EXPECT_TRUE(m->ZelenoChild->activeSelf());
  g.TapObject("ZatvoriKapijuDugme");
  g.RunFrames(3);
  EXPECT_EQ(RoditeljskaKapija::Otvorena(), nullptr);
  EXPECT_TRUE(SettingsMenu::ChildMode);

  // A drag to the off side: the gate again, the knob back on meanwhile.
  g.Down(child.x, child.y);
  g.RunSeconds(0.4);
  for (int i = 1; i <= 8; ++i) {
    g.Move(child.x - 40 * i, child.y);
    g.RunFrames(2);
  }
  g.Up(child.x - 320, child.y);
  g.RunFrames(12);
  k = RoditeljskaKapija::Otvorena();
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(SettingsMenu::ChildMode);
  EXPECT_FLOAT_EQ(m->SliderChild->localPosition.x, 0.2f);
  // The right answer turns it off, stores that and slides the knob over.
  for (char c : std::to_string(k->resenje())) {
    g.TapObject(std::string("Cifra") + c + "Dugme");
    g.RunFrames(3);
  }
  EXPECT_EQ(RoditeljskaKapija::Otvorena(), nullptr);
  EXPECT_FALSE(SettingsMenu::ChildMode);
  EXPECT_FALSE(Store::HasKey("ChildMode"));
  g.RunFrames(10);
  EXPECT_FLOAT_EQ(m->SliderChild->localPosition.x, -0.2f);
  EXPECT_TRUE(m->CrvenoChild->activeSelf());

  // On again needs nobody.
  TapAt(g, child);
  g.RunFrames(3);
  EXPECT_EQ(RoditeljskaKapija::Otvorena(), nullptr);
  EXPECT_TRUE(SettingsMenu::ChildMode);
  EXPECT_EQ(Store::GetString("ChildMode"), "a");
}

TEST(SettingsScreen, ConsentButtonNeedsTheFormAndTheRemoteValue) {
  HeadlessGame g({}, Scene("Engleski", "SettingsEkran"));
  g.Start();
  g.RunFrames(3);
  GameObject* manage = g.engine().FindIncludingInactive("ManageDugme");
  EXPECT_FALSE(manage->activeSelf());  // the remote value was never fetched in this run
  GDPRController::isFormAvailable = true;
  Menu(g)->ProveriStanje();
  EXPECT_FALSE(manage->activeSelf());
  AnalitikaSve::revoke_consent_settings_required = true;
  Menu(g)->ProveriStanje();
  EXPECT_TRUE(manage->activeSelf());
}

TEST(SettingsScreen, BackKeySavesAndLeavesUnlessAnAdvertCoversTheGame) {
  HeadlessGame g({}, Scene("Engleski", "SettingsEkran"));
  g.Start();
  g.RunFrames(3);
  GPlaySkripta::ReklamaNaEkranu = true;
  g.Key("back");
  g.RunFrames(2);
  EXPECT_EQ(Shown(g), "");
  GPlaySkripta::ReklamaNaEkranu = false;
  g.Key("back");
  g.RunFrames(2);
  EXPECT_EQ(Shown(g), "0");
  EXPECT_EQ(Store::GetString("Violence"), "a");
}

TEST(InfoScreens, RatingPressOnOneFaceReleaseOnAnotherDoesNothing) {
  HeadlessGame g({}, Scene("Engleski", "Rate1Ekran"));
  g.Start();
  g.RunFrames(3);
  const Vec2 happy = PixelOf(g, "Rate1Ekran/DugmeHappy");
  const Vec2 sad = PixelOf(g, "Rate1Ekran/DugmeSad");
  g.Down(happy.x, happy.y);
  g.RunFrames(2);
  g.Up(sad.x, sad.y);
  g.RunFrames(2);
  EXPECT_TRUE(g.engine().FindIncludingInactive("Rate1Ekran")->activeSelf());
  EXPECT_FALSE(g.engine().FindIncludingInactive("Rate2Ekran")->activeSelf());
  EXPECT_EQ(Shown(g), "");
  TapAt(g, happy);
  EXPECT_FALSE(g.engine().FindIncludingInactive("Rate1Ekran")->activeSelf());
  EXPECT_TRUE(g.engine().FindIncludingInactive("Rate2Ekran")->activeSelf());
  TapAt(g, PixelOf(g, "Rate2Ekran/YesDugme"));
  EXPECT_TRUE(Rate2Ekran::Rate);
  EXPECT_EQ(Shown(g), "0");
  auto& got = g.engine().Find("Komunikacija")->GetComponent<Hub>()->got;
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], "Rate:1");
}

TEST(InfoScreens, BackKeyReturnsToSettingsFromContactAndHowTo) {
  for (const char* screen : {"ContactEkran", "HowToEkran"}) {
    HeadlessGame g({}, Scene("Engleski", screen));
    g.Start();
    g.RunFrames(3);
    g.Key("back");
    g.RunFrames(3);
    EXPECT_EQ(Shown(g), "1") << screen;
  }
}

TEST(InfoScreens, HowToScrollsOnlyFromTheDialogAndStopsAtItsLimits) {
  HeadlessGame g({}, Scene("Engleski", "HowToEkran"));
  g.Start();
  g.RunFrames(3);
  auto* h = g.engine().FindIncludingInactive("HowToEkran")->GetComponent<HowToEkran>();
  GameObject* holder = h->HolderSlider.get();
  EXPECT_FALSE(h->EveryHolder->activeSelf());
  EXPECT_FLOAT_EQ(h->DoleHolder->localPosition.y, 1.2f);
  const float start = holder->localPosition.y;
  // A drag that starts on the close button (outside the dialog's scroll area) moves nothing.
  const Vec2 x = PixelOf(g, "HowToEkran/xDugme");
  g.Down(x.x, x.y);
  g.RunFrames(2);
  g.Move(x.x, x.y - 300);
  g.RunFrames(10);
  g.Up(x.x, x.y - 300);
  g.RunFrames(2);
  EXPECT_FLOAT_EQ(holder->localPosition.y, start);
  // A long drag up from the dialog stops at the upper limit 0.1.
  g.Down(360, 900);
  g.RunFrames(2);
  g.Move(360, 100);
  g.RunFrames(30);
  EXPECT_FLOAT_EQ(holder->localPosition.y, 0.1f);
  g.Up(360, 100);
  g.RunFrames(2);
  g.ExpectDrawn(g.Screenshot("screen_HowToEkran_scrolled"), {"HowToEkran", "DoleHolder"});
  // And a long drag down stops at the lower limit.
  g.Down(360, 300);
  g.RunFrames(2);
  g.Move(360, 1200);
  g.RunFrames(30);
  EXPECT_FLOAT_EQ(holder->localPosition.y, h->granicaDole);
  g.Up(360, 1200);
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {

// Every language, every text of the five screens: inside its box, and not shrunk below half
// its size (still readable).
TEST(SettingsScreen, EveryLanguageFitsItsBoxes) {
  HeadlessGame g({}, [](Engine& e) {
    e.RegisterScene(0, "Soba", [](Engine& e) {
      Store::SetString("jezik", "Engleski");
      GameObject* cam = e.CreateObject("HudCamera");
      cam->localPosition = {0, 0, -10};
      auto* c = cam->AddComponent<Camera>();
      GameObject* room = e.CreateObject("Soba");
      SettingsScreens s = BuildSettingsScreens(e, room, c);
      for (GameObject* go : {s.settings, s.contact, s.howTo, s.rate1, s.rate2}) go->SetActive(true);
    });
  });
  g.Start();
  g.RunFrames(2);
  auto* menu = g.engine().Find("SettingsEkran")->GetComponent<SettingsMenu>();
  for (int step = 0; step < 19; ++step) {
    menu->PromeniJezik();
    g.RunFrames(2);
    int checked = 0;
    for (auto& o : g.engine().objects()) {
      auto* f = o->GetComponent<UklopiTekst>();
      auto* t = o->GetComponent<TextRenderer>();
      if (!f || !t || !o->activeInHierarchy()) continue;
      SCOPED_TRACE(XMLParser::jezik + " " + o->name + " \"" + t->text + "\"");
      const Vec2 w = t->WorldSize();
      const Vec3 s = o->lossyScale();
      EXPECT_LE(w.x * std::fabs(s.x), f->sirina * 1.01f);
      EXPECT_LE(w.y * std::fabs(s.y), f->visina * 1.01f);
      EXPECT_GE(t->size, 0.5f * f->osnovnaVelicina);
      ++checked;
    }
    // Every text of the five screens but the hidden consent button and the account button that
    // does not apply.
    EXPECT_GE(checked, 47);
  }
}

}  // namespace
}  // namespace vurble

namespace vurble {
namespace {
// Only the account button that applies is shown, and it follows a sign-in that finishes later.
TEST(SettingsScreen, ShowsOnlyTheAccountButtonThatApplies) {
  bool prijavljen = false;
  {
    HeadlessGame g({}, Scene("Engleski", "SettingsEkran"));
    g.Start();
    links::prijavljen = [&] { return prijavljen; };  // after the start, which resets the hooks
    g.RunFrames(3);
    SettingsMenu* m = Menu(g);
    EXPECT_TRUE(m->SignInDugme->activeInHierarchy());
    EXPECT_FALSE(m->SignOutDugme->activeInHierarchy());
    g.ExpectDrawn(g.Screenshot("settings_signed_out"), {"SignInDugme"});
    prijavljen = true;  // the games service answers
    g.RunFrames(2);
    EXPECT_FALSE(m->SignInDugme->activeInHierarchy());
    EXPECT_TRUE(m->SignOutDugme->activeInHierarchy());
    g.ExpectDrawn(g.Screenshot("settings_signed_in"), {"SignOutDugme"});
    // Leaving and coming back keeps it.
    m->gameObject()->SetActive(false);
    m->gameObject()->SetActive(true);
    g.RunFrames(2);
    EXPECT_FALSE(m->SignInDugme->activeInHierarchy());
    EXPECT_TRUE(m->SignOutDugme->activeInHierarchy());
    // Sign out: the sign-in button comes back in the same place.
    const Vec2 out = PixelOf(g, "SettingsEkran/SignOutDugme");
    TapAt(g, out);
    prijavljen = false;
    g.RunFrames(2);
    EXPECT_TRUE(m->SignInDugme->activeInHierarchy());
    EXPECT_FALSE(m->SignOutDugme->activeInHierarchy());
    EXPECT_EQ(PixelOf(g, "SettingsEkran/SignInDugme").x, out.x);
    links::prijavljen = [] { return false; };  // `prijavljen` goes out of scope
  }
}
}  // namespace
}  // namespace vurble
