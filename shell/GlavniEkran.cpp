/*
 * Lays the room's buttons across the screen width, turns a released tap into a pet action, a
 * screen change or a message to another object, and quits on the back key when nothing lies over
 * the room. Other objects drive it through the messages bound in the constructor; Update polls
 * input, and LateUpdate keeps a note of covering screens for the next frame's back key. A static
 * flag set elsewhere makes the next enable or start swap the standard screen for the games list.
 * The small behaviours at the end keep the chest hidden until a video is reported and set a
 * renderer's sorting layer.
 */
#include "shell/GlavniEkran.h"

#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Renderer.h"
#include "platform/core/StaticReset.h"
#include "platform/render/Animation.h"
#include "platform/render/ButtonAnimation.h"
#include "services/common/ServiceMessages.h"
#include "shell/NativeLayer.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"
#include "shell/StartUp.h"

namespace vurble {

bool GlavniEkran::izIgrica = false;
bool GlavniEkran::PrviPut = true;

namespace {
// These statics outlive the screen object, so their starting values are registered here to be put
// back; a static added to the class needs its line here too.
[[maybe_unused]] const bool kReset = StaticReset::Add("GlavniEkran", [] {
  GlavniEkran::izIgrica = false;
  GlavniEkran::PrviPut = true;
});
}  // namespace

GlavniEkran::GlavniEkran() {
  On(msg::SrediLevo, [this] {
    Log::Info("GlavniEkran, SrediLevo");
    SrediDugmice();
  });
  On(msg::SrediDesno, [] { Log::Info("GlavniEkran, SrediDesno"); });
  On(msg::SrediDugmice, [this] { SrediDugmice(); });
  On(msg::IzlazIzAplikacije, [this] { IzlazIzAplikacije(); });
}

// Needs the camera and all nine buttons, otherwise nothing moves. The visible width is cut into
// five equal columns and buttons 4 to 8 go to their centres: world edges -5 and 5 give d = 2 and
// centres -4, -2, 0, 2 and 4. Only x changes, so heights and depths set by the scene stay.
void GlavniEkran::SrediDugmice() {
  if (!HudCamera || DugmiciAnimacije.size() < 9) return;
  const float l = HudCamera->ScreenToWorld({0, 0}).x;
  const float r = HudCamera->ScreenToWorld({static_cast<float>(E().screenWidth), 0}).x;
  const float d = (r - l) / 5;
  for (int i = 4; i <= 8; ++i) {
    GameObject* b = DugmiciAnimacije[i];
    if (!b) continue;
    Vec3 p = b->position();
    b->SetPosition({l + d / 2 + d * (i - 4), p.y, p.z});
  }
  auto moveTo = [](GameObject* g, GameObject* ref) {
    if (!g || !ref) return;
    Vec3 p = g->position();
    g->SetPosition({ref->position().x, p.y, p.z});
  };
  // Runs after the loop because the drop menu copies the x that button 4 has just been given; done
  // earlier, it would line up with the old place.
  moveTo(GameMenu, DugmiciAnimacije[0]);
  moveTo(DropMenu, DugmiciAnimacije[4]);
}

void GlavniEkran::OtvoriListuAkoTreba() {
  if (!izIgrica) return;
  // Cleared before the switch, so whichever of OnEnable and Start comes first opens the list and
  // the other finds nothing to do.
  izIgrica = false;
  if (StandardniEkran) StandardniEkran->SetActive(false);
  if (DressUpEkran) DressUpEkran->SetActive(true);
}

void GlavniEkran::Start() {
  if (Drop1 && !DropMenu) DropMenu = Drop1;
  if (DropMenu) DropMenu->SetActive(true);
  // The bottom row also follows the screen's width when no edge anchor asks for it.
  SrediDugmice();
  OtvoriListuAkoTreba();
}

void GlavniEkran::OnEnable() {
  for (int i = 0; i <= 4 && i < static_cast<int>(DugmiciAnimacije.size()); ++i)
    if (GameObject* b = DugmiciAnimacije[i]) b->SetActive(KontrolaSve::Otkljucano);
  if (DropMenu)
    if (auto* a = DropMenu->GetComponent<Animation>()) a->Play("dugmeIdle");
  // The menu has just been put back to its idle animation, so the flag must say closed as well, or
  // the next settings press would play the closing direction.
  Spusteno = false;
  OtvoriListuAkoTreba();
}

void GlavniEkran::Update() {
  // Read once, before any input: while the list is open this screen handles neither the back key
  // nor taps.
  const bool listaOtvorena = DressUpEkran && DressUpEkran->activeInHierarchy();
  // A screen over the room that closed on this very back key is still counted as open.
  if (Input::GetKeyUp(Key::Back) && !listaOtvorena && !prekrivenoProsli && !Prekriveno() &&
      !links::ReklamaNaEkranu()) {
    Log::Info("GlavniEkran, back key: quit");
    E().Quit();
    return;
  }
  if (listaOtvorena) return;
  if (const std::string& b = tap.Read(HudCamera); !b.empty()) Dugme(b);
}

bool GlavniEkran::Prekriveno() const {
  for (const Ref<GameObject>& p : Prekrivaci)
    if (p && p->activeInHierarchy()) return true;
  return false;
}

// A missing StandardniEkran or DressUpEkran does not count against the room; captured input and a
// full-screen advert do.
bool GlavniEkran::SobaNaEkranu() const {
  if (!gameObject()->activeInHierarchy() || Prekriveno()) return false;
  if (StandardniEkran && !StandardniEkran->activeInHierarchy()) return false;
  if (DressUpEkran && DressUpEkran->activeInHierarchy()) return false;
  return !E().input.captured && !links::ReklamaNaEkranu();
}

void GlavniEkran::LateUpdate() {
  // Taken after Update, so it serves the next frame: a screen open at the end of frame 10 and
  // closed by the back key in frame 11 still blocks quitting in frame 11.
  prekrivenoProsli = Prekriveno();
}

void GlavniEkran::PremiumAnimacije(int a) {
  if (SkriptaMacka)
    SkriptaMacka->PremiumAnimacije(a);
  else
    Log::Warning("GlavniEkran, no pet controller for PremiumAnimacije " + std::to_string(a));
}

// The name is whatever object was tapped, so a name that matches no branch is simply ignored.
void GlavniEkran::Dugme(const std::string& name) {
  if (name == "settingsBtn") {
    auto* a = DropMenu ? DropMenu->GetComponent<Animation>() : nullptr;
    if (a) {
      if (Spusteno)
        a->Play("dugmeAnimacijaKlik", -1, 1);
      else
        a->Play("dugmeAnimacijaKlik", 1, 0);
    }
    // Flips even when there is no animation to play; the flag, not the animation, decides the
    // direction of the next press.
    Spusteno = !Spusteno;
  } else if (name == "SettingsDugme") {
    E().SendMessage(obj::KontrolaSve, msg::UkljuciEkran, "1");
  } else if (name == "MoreGamesDugme") {
    E().SendMessage(obj::Komunikacija, msg::MoreGames);
  } else if (name == "DugmeMleko") {
    PremiumAnimacije(0);
  } else if (name == "DugmeTruba") {
    PremiumAnimacije(1);
  } else if (name == "DugmeGrebe") {
    PremiumAnimacije(2);
  } else if (name == "DugmeAplauz") {
    PremiumAnimacije(3);
  } else if (name == "DugmeNamig") {
    PremiumAnimacije(4);
  } else if (name == "DugmeDressUp") {
    if (StandardniEkran) StandardniEkran->SetActive(false);
    if (DressUpEkran) DressUpEkran->SetActive(true);
  } else if (name == "KovcegDuggme") {
    if (E().Find(obj::Komunikacija)) E().SendMessage(obj::Komunikacija, msg::PustiVideoReklame);
  }
}

void GlavniEkran::IzlazIzAplikacije() {
  NativeLayer::Call("ReklameIzlaz", "aaaa");
}

// ---------------------------------------------------------------- StandardniEkran
StandardniEkran::StandardniEkran() {
  On(msg::Proveri, [this] { Proveri(); });
  On(msg::ProverioVideo, [this](const std::string& s) { ProverioVideo(s); });
  On(msg::Odgledao, [this] { Odgledao(); });
}

void StandardniEkran::Proveri() {
  if (E().Find(obj::Komunikacija)) E().SendMessage(obj::Komunikacija, msg::ProveriVideokovceg);
}

// Only the exact text "ima" shows the chest; any other answer hides it.
void StandardniEkran::ProverioVideo(const std::string& pom) {
  if (!kovceg) return;
  if (pom == "ima") {
    if (!kovceg->activeSelf()) kovceg->SetActive(true);
  } else {
    kovceg->SetActive(false);
  }
}

void StandardniEkran::Odgledao() {
  if (kovceg) kovceg->SetActive(false);
}

// Hidden on enable as well as on disable, so an answer from an earlier showing never carries over
// and the chest waits for a new one.
void StandardniEkran::OnEnable() {
  if (kovceg) kovceg->SetActive(false);
}

void StandardniEkran::OnDisable() {
  if (kovceg) kovceg->SetActive(false);
}

// ---------------------------------------------------------------- IspredText
IspredText::IspredText() {
  On(msg::Refresh, [this] { Refresh(); });
}

void IspredText::Refresh() {
  if (auto* r = gameObject()->GetComponent<Renderer>()) r->sortingLayer = "TextMeni";
}

void IspredText::Start() {
  Refresh();
}

}  // namespace vurble
