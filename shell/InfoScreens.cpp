/*
 * Runs the rating, contact and how-to screens: each frame they look at the back key first, then
 * read one press-and-release and turn it into a screen change, a message to the hub or a store
 * page. Screen changes go as a number sent to KontrolaSve, and the rating screens also hide
 * themselves. The how-to screen adds a dragged panel with a bobbing arrow, and its play button
 * sets the main screen's static flag before leaving. The icon panel supplies the contact screen
 * with its apps and hides those already installed.
 */
#include "shell/InfoScreens.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "services/common/ServiceMessages.h"
#include "shell/Config.h"
#include "shell/GlavniEkran.h"
#include "shell/RoditeljskaKapija.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"
#include "shell/SystemBridge.h"

namespace vurble {

bool Rate2Ekran::Rate = false;
std::string ContactEkran::Odakle = "0";
bool HowToEkran::Every = false;

namespace {
[[maybe_unused]] const bool kReset = StaticReset::Add("InfoScreens", [] {
  Rate2Ekran::Rate = false;
  ContactEkran::Odakle = "0";
  HowToEkran::Every = false;
});
}  // namespace

namespace {
Camera* Kamera(Camera* c) {
  return c ? c : Camera::main();
}
Vec2 Mis() {
  const Vec3 m = Input::mousePosition();
  return {m.x, m.y};
}
void Ekran(const char* i) {
  E().SendMessage(obj::KontrolaSve, msg::UkljuciEkran, i);
}
}  // namespace

const std::string& DugmeEkran::Procitaj(Camera* cam) {
  return tap.Read(Kamera(cam));
}

bool DugmeEkran::Nazad() {
  return Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu();
}

// Returns true only when the name is in the table and its message was sent, so a caller can try
// other meanings for the rest: "MailDugme" sends msg::Mail, while an app icon's name gives false.
bool DrustvenoDugme(const std::string& ime) {
  static const std::pair<const char*, const char*> table[] = {{"FacebookDugme", msg::Facebook},
                                                              {"MailDugme", msg::Mail},
                                                              {"RateDugme", msg::Rate},
                                                              {"ShareDugme", msg::Share},
                                                              {"TwitterDugme", msg::Twitter}};
  for (auto& [dugme, poruka] : table)
    if (ime == dugme) {
      E().SendMessage(obj::Komunikacija, poruka, "1");
      return true;
    }
  return false;
}

void Rate1Ekran::Update() {
  if (Nazad()) {
    Ekran("0");
    gameObject()->SetActive(false);
    return;
  }
  const std::string& b = Procitaj(HUDCamera.get());
  if (b == "DugmeSad" || b == "DugmeNormal") {
    Ekran("0");
    gameObject()->SetActive(false);
  } else if (b == "DugmeHappy") {
    // KontrolaSve is not told anything on this path; the second rating screen sends "0" when it
    // closes.
    if (auto* r2 = EkranRate2.get()) r2->SetActive(true);
    gameObject()->SetActive(false);
  }
}

void Rate2Ekran::Update() {
  if (Nazad()) {
    Ekran("0");
    gameObject()->SetActive(false);
    return;
  }
  const std::string& b = Procitaj(HUDCamera.get());
  if (b == "YesDugme") {
    Rate = true;
    E().SendMessage(obj::Komunikacija, msg::Rate, "1");
    Ekran("0");
    gameObject()->SetActive(false);
  } else if (b == "NoDugme") {
    Ekran("0");
    gameObject()->SetActive(false);
  }
}

void ContactEkran::Update() {
  if (Nazad()) {
    Ekran("1");
    return;
  }
  const std::string& b = Procitaj(HudCamera.get());
  if (b == "xDugme") {
    Ekran("1");
  } else if (!b.empty() && !DrustvenoDugme(b) && Preuzimanja) {
    // Icons are matched by object name, so each needs a name of its own. The address is copied
    // into the callback, which then depends on neither the loop variable nor this screen.
    for (auto& a : Preuzimanja->aplikacije)
      if (a.ikonica && a.ikonica->name == b) {
        RoditeljskaKapija::Pitaj("the store page of " + a.id, [url = config::kStoreAppPage + a.id] {
          SystemBridge::OpenURLWithNote(url, SystemBridge::kOpeningStore, "Opening the store…");
        });
      }
  }
}

void HowToEkran::Start() {
  if (!Every) {
    if (auto* e = EveryHolder.get()) e->SetActive(false);
    if (auto* d = DoleHolder.get()) d->localPosition = {0, 1.2f, 0};
    GranicaGore = 0.1f;
  }
}

bool HowToEkran::ImaJosDole() const {
  if (!HolderSlider) return false;
  // The panel scrolls upwards, so its end is the larger limit, with 0.05 of slack: with limits 0.1
  // and 3 the arrow goes once y reaches 2.95.
  return HolderSlider->localPosition.y < std::max(granicaDole, GranicaGore) - 0.05f;
}

void HowToEkran::Update() {
  if (auto* s = StrelicaDole.get()) {
    const bool josh = ImaJosDole();
    if (s->activeSelf() != josh) s->SetActive(josh);
    // The resting height is kept because the next statement overwrites y; measuring from the moved
    // arrow would let it drift. Zero means not read yet. The absolute sine keeps the arrow between
    // its resting height and 0.08 below it.
    if (strelicaY == 0) strelicaY = s->localPosition.y;
    s->localPosition.y =
        strelicaY - 0.08f * std::fabs(std::sin(static_cast<float>(E().time) * 3.5f));
  }
  if (Nazad()) {
    Ekran("1");
    return;
  }
  Camera* cam = Kamera(HudCamera.get());
  const Vec2 m = Mis();
  auto misY = [&] { return cam ? cam->ScreenToWorld(m).y : 0.f; };
  const std::string& b = tap.Read(cam);
  if (tap.wentDown()) {
    // Only a press that begins on the dialog's body starts a scroll, and the panel and finger
    // heights stored here are what the whole drag is measured from.
    if (tap.pressed() == "CeoDialog" && HolderSlider) {
      PocetnaSlider = HolderSlider->localPosition.y;
      PocetnaMis = misY();
      PoceoScroll = true;
    }
  } else if (Input::GetMouseButton(0)) {
    if (PoceoScroll && HolderSlider) {
      // The limits are ordered first because std::clamp needs lo no greater than hi, and either
      // field may be the larger.
      const float lo = std::min(granicaDole, GranicaGore), hi = std::max(granicaDole, GranicaGore);
      // The panel follows the finger by at most 0.4 a frame. With limits 0.1 and 3, a panel at 0.5
      // and a finger going from 1 to 2, the target is 0.5 - (1 - 2) = 1.5, reached through 0.9 and
      // 1.3.
      const float target = std::clamp(PocetnaSlider - (PocetnaMis - misY()), lo, hi);
      float& y = HolderSlider->localPosition.y;
      const float d = target - y;
      y = std::abs(d) <= 0.4f ? target : y + (d > 0 ? 0.4f : -0.4f);
    }
  } else if (tap.wentUp()) {
    // The scroll ends on every release, even one that hits no button, so it has to come before the
    // early return.
    PoceoScroll = false;
    if (b.empty()) return;
    if (b == "xDugme") {
      Ekran("1");
    } else if (b == "DugmePlay") {
      Log::Info("kliknuo");
      // Set before the message, since the main screen reads and clears the flag when it is enabled
      // or started.
      GlavniEkran::izIgrica = true;  // the room opens on the games list
      Ekran("0");
    } else {
      DrustvenoDugme(b);
    }
  }
}

void DownloadIcons::Proveri() {
  for (auto& a : aplikacije)
    if (auto* i = a.ikonica.get()) i->SetActive(!links::instalirano(a.id));
}

}  // namespace vurble
