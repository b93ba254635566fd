/*
 * Runs the settings screen. OnEnable copies the current switches, language and sign-in state into
 * the pictures. Update then follows the pointer from press through drag to release, where a quick
 * tap flips a slider, a longer drag takes the side it ends on, and other buttons go to Dugme by
 * name. ChildMode and ViolenceMode are statics shared with the links functions, and
 * SacuvajPodesavanja writes them to the store. Turning child mode off waits for the grown-up gate,
 * so after release its knob follows the mode rather than the finger.
 */
#include "shell/SettingsMenu.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Store.h"
#include "platform/render/ArabicFix.h"
#include "services/common/ServiceMessages.h"
#include "shell/Keys.h"
#include "shell/RoditeljskaKapija.h"
#include "shell/Scenes.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"

namespace vurble {

bool SettingsMenu::ChildMode = false;
bool SettingsMenu::ViolenceMode = true;

namespace {
// Must repeat the initial values above, or a later run would start with other switches than the
// first.
[[maybe_unused]] const bool kReset = StaticReset::Add("SettingsMenu", [] {
  SettingsMenu::ChildMode = false;
  SettingsMenu::ViolenceMode = true;
});
}  // namespace

namespace {
constexpr float kOn = 0.2f;

void Show(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Moves the knob's local x toward `target` by at most `step`.
void Pomeri(GameObject* knob, float target, float step) {
  if (!knob) return;
  float& x = knob->localPosition.x;
  const float d = target - x;
  // Landing exactly on the target avoids overshoot and lets Update see that the slide is over.
  x = std::fabs(d) <= step ? target : x + (d > 0 ? step : -step);
}
}  // namespace

void SettingsMenu::OnEnable() {
  ProveriStanje();
  PrikaziJezik();
  PrikaziNalog();
}

void SettingsMenu::PrikaziNalog() {
  // Only the button that applies: sign in while signed out, sign out while signed in (a
  // sign-in finishes later, so this follows the games service every frame).
  const bool prijavljen = links::prijavljen && links::prijavljen();
  if (SignInDugme && SignInDugme->activeSelf() == prijavljen) Show(SignInDugme.get(), !prijavljen);
  if (SignOutDugme && SignOutDugme->activeSelf() != prijavljen)
    Show(SignOutDugme.get(), prijavljen);
}

void SettingsMenu::ProveriStanje() {
  Show(manageObj.get(), links::ConsentFormInSettings());
  PostaviChild(ChildMode);
  PostaviViolence(ViolenceMode);
  if (auto* k = SliderChild.get()) k->localPosition.x = ChildMode ? kOn : -kOn;
  if (auto* k = SliderViolence.get()) k->localPosition.x = ViolenceMode ? kOn : -kOn;
}

void SettingsMenu::PrikaziJezik() {
  // A stored name that is not in ImenaLok leaves every language icon hidden, BrojJezik as it was
  // and the first name on show.
  const std::string stored = Store::GetString(keys::Jezik, "Engleski");
  int index = -1;
  for (size_t i = 0; i < ImenaLok.size(); ++i) {
    const bool match = ImenaLok[i] == stored;
    if (match) index = static_cast<int>(i);
    if (i < IkoniceJezici.size()) Show(IkoniceJezici[i].get(), match);
  }
  if (index >= 0) BrojJezik = index;
  PokaziIme(index >= 0 ? index : 0);
}

void SettingsMenu::PokaziIme(int index) {
  auto* t = ImeJezika.get();
  if (!t || index < 0 || index >= static_cast<int>(Imena.size())) return;
  // Index 6 is the one name that gets Arabic shaping, so a new order of Imena has to keep this
  // number in step.
  t->text = index == 6 ? ArabicFix(Imena[index]) : Imena[index];
}

void SettingsMenu::PromeniJezik() {
  const int n = static_cast<int>(ImenaLok.size());
  if (n == 0) return;
  BrojJezik = (BrojJezik + 1) % n;
  for (int i = 0; i < static_cast<int>(IkoniceJezici.size()); ++i)
    Show(IkoniceJezici[i].get(), i == BrojJezik);
  PokaziIme(BrojJezik);
  // Both copies of the language are set before JezikSkripta is called, so whichever it reads is
  // the new one.
  XMLParser::jezik = ImenaLok[BrojJezik];
  Store::SetString(keys::Jezik, ImenaLok[BrojJezik]);
  if (auto* p = JezikSkripta.get()) p->PromeniJezik();
}

void SettingsMenu::SacuvajPodesavanja() {
  // A switch that is on is stored as a present key, one that is off as a missing key.
  if (ChildMode) {
    Log::Info("ukljuceni");
    Store::SetString(keys::ChildMode, "a");
  } else {
    Store::DeleteKey(keys::ChildMode);
  }
  if (ViolenceMode)
    Store::SetString(keys::Violence, "a");
  else
    Store::DeleteKey(keys::Violence);
  Store::Save();
}

void SettingsMenu::PostaviChild(bool Ukljuci) {
  ChildMode = Ukljuci;
  Show(ZelenoChild.get(), Ukljuci);
  Show(CrvenoChild.get(), !Ukljuci);
}

void SettingsMenu::PostaviViolence(bool Ukljuci) {
  ViolenceMode = Ukljuci;
  Show(ZelenoViolence.get(), Ukljuci);
  Show(CrvenoViolence.get(), !Ukljuci);
}

void SettingsMenu::ZatraziChild(bool Ukljuci) {
  if (Ukljuci == ChildMode) return;
  if (Ukljuci) {
    PostaviChild(true);
    SacuvajPodesavanja();
    return;
  }
  // Child mode keeps every way out behind the grown-up gate, so only a grown-up turns it off.
  Ref<SettingsMenu> ja(this);
  // ChildMode is still true here, so Pitaj cannot take its immediate path; the gate is shown, and
  // closing it leaves mode and store untouched.
  RoditeljskaKapija::Pitaj("turning child mode off", [ja] {
    if (SettingsMenu* m = ja.get()) {
      m->PostaviChild(false);
      m->SacuvajPodesavanja();
      if (GameObject* knob = m->SliderChild.get()) {
        m->SliderPravi = knob;  // the knob slides over to off
        // Sta 1 makes VratiTrenutni read the child switch, now false, so the kliknuto slide in
        // Update heads for -0.2.
        m->Sta = 1;
        m->kliknuto = true;
        m->pushteno = false;
      }
    } else {
      // The menu may be destroyed while the gate waits; the static and the store still change.
      ChildMode = false;
      Store::DeleteKey(keys::ChildMode);
      Store::Save();
    }
  });
}

void SettingsMenu::ToggleChildMode() {
  PostaviChild(!ChildMode);
}
void SettingsMenu::ToggleViolence() {
  PostaviViolence(!ViolenceMode);
}

bool SettingsMenu::VratiTrenutni() const {
  if (Sta == 2) return ViolenceMode;
  if (Sta == 1) return ChildMode;
  return false;
}

float SettingsMenu::MisX() const {
  // With no camera the result is 0 at press and during the drag alike, so the knob stays put.
  const Camera* cam = HudCamera.get() ? HudCamera.get() : Camera::main();
  if (!cam) return 0;
  const Vec3 m = Input::mousePosition();
  return cam->ScreenToWorld({m.x, m.y}).x;
}

void SettingsMenu::Update() {
  PrikaziNalog();
  if (Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu()) {
    SacuvajPodesavanja();
    E().SendMessage(obj::KontrolaSve, msg::UkljuciEkran, "0");
  }
  const std::string& b = tap.Read(HudCamera.get() ? HudCamera.get() : Camera::main());
  if (tap.wentDown()) {
    const std::string& rez = tap.pressed();
    if (rez == "ChildSliderHolder" || rez == "ViolenceSliderHolder") {
      const bool child = rez == "ChildSliderHolder";
      SliderPravi = child ? SliderChild.get() : SliderViolence.get();
      PocetnaSliderChild = SliderPravi ? SliderPravi->localPosition.x : 0;
      PocetnaMisX = MisX();
      vremezaklik = static_cast<float>(Input::pointerTime());
      (child ? PoceoChild : PoceoViolence) = true;
      Sta = child ? 1 : 2;
    }
  } else if (Input::GetMouseButton(0)) {
    if ((PoceoChild || PoceoViolence) && SliderPravi) {
      // Pressed at x 1.0 with the knob at -0.2 and now at 1.25, the target is -0.2 - (1.0 - 1.25)
      // = 0.05. Only the difference counts, so the knob does not jump to the finger.
      const float target = std::clamp(PocetnaSliderChild - (PocetnaMisX - MisX()), -kOn, kOn);
      Pomeri(SliderPravi.get(), target, 0.2f);
    }
  } else if (tap.wentUp()) {
    if (!b.empty()) Dugme(b);
    // Under 0.3 s counts as a tap, wherever the knob was dragged meanwhile. For a press that began
    // off the sliders both Poceo flags are false, so the old vremezaklik does no harm.
    if (static_cast<float>(Input::pointerTime()) - vremezaklik < 0.3f) {
      if (PoceoChild) {
        PoceoChild = false;
        kliknuto = true;
        pushteno = false;
        ZatraziChild(!ChildMode);
      } else if (PoceoViolence) {
        ToggleViolence();
        SacuvajPodesavanja();
        PoceoViolence = false;
        kliknuto = true;
        pushteno = false;
      }
    } else if (PoceoChild || PoceoViolence) {
      // The middle, x = 0, counts as on, as in the pushteno slide below, so the stored state and
      // the side the knob settles on agree.
      const bool on = SliderPravi && SliderPravi->localPosition.x >= 0;
      if (PoceoChild) {
        // The knob goes back to where the mode is while a grown-up is asked.
        kliknuto = true;
        pushteno = false;
        ZatraziChild(on);
      } else {
        kliknuto = false;
        pushteno = true;
        if (on != ViolenceMode) {
          PostaviViolence(on);
          SacuvajPodesavanja();
        }
      }
      PoceoChild = PoceoViolence = false;
    }
  }
  if (auto* k = SliderPravi.get()) {
    if (kliknuto) {
      // About four frames of 0.1 take the knob from one end to the other. The test below accepts
      // either end, which works because the step comes first: a knob leaving the wrong end is
      // already 0.1 away from it.
      Pomeri(k, VratiTrenutni() ? kOn : -kOn, 0.1f);
      if (std::fabs(std::fabs(k->localPosition.x) - kOn) < 1e-6f) kliknuto = false;
    }
    if (pushteno) {
      Pomeri(k, k->localPosition.x >= 0 ? kOn : -kOn, 0.1f);
      if (std::fabs(std::fabs(k->localPosition.x) - kOn) < 1e-6f) pushteno = false;
    }
  }
}

void SettingsMenu::Dugme(const std::string& ime) {
  if (ime == "xDugme") {
    SacuvajPodesavanja();
    E().SendMessage(obj::KontrolaSve, msg::UkljuciEkran, "0");
  } else if (ime == "HowToDugme") {
    SacuvajPodesavanja();
    E().SendMessage(obj::KontrolaSve, msg::UkljuciEkran, "3");
  } else if (ime == "JezikDugme") {
    PromeniJezik();
  } else if (ime == "ContactDugme") {
    E().SendMessage(obj::KontrolaSve, msg::UkljuciEkran, "2");
  } else if (ime == "TutorialDugme") {
    if (Odelo) Odelo->SetMainTexture("Odela/Textura0");
    E().LoadScene(scene::Tutorial);
  } else if (SignOutDugme && ime == SignOutDugme->name) {
    links::SendToGamesService(msg::IzlogujSe);
    // The buttons change at once; if the games service still reports signed in on the next frame,
    // PrikaziNalog swaps them back.
    Show(SignInDugme.get(), true);
    Show(SignOutDugme.get(), false);
  } else if (SignInDugme && ime == SignInDugme->name) {
    links::SendToGamesService(msg::LogujSe);
  } else if (ime == "PrivacyDugme") {
    E().SendMessage(obj::Komunikacija, msg::Privacy);
  } else if (ime == "ManageDugme") {
    links::ShowConsentForm();
  }
}

void SettingsMenu::OnApplicationPause(bool paused) {
  // Only the return to the app sends a message; going to the background sends none.
  if (!paused) E().SendMessage(obj::Komunikacija, msg::PustiNaOnResume);
}

}  // namespace vurble
