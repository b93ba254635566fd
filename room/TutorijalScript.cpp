/*
 * Runs the tutorial as a chain of steps, with stanje holding the gesture now awaited, 1 to 5. Each
 * Korak sets stanje and lets the hand demonstrate; Update compares press and release, and a match
 * starts the Ispunio of that step, which plays the reaction, waits, and then starts the next Korak
 * or, after the fifth, loads the room. CeoTutorijal is a separate path, started by message, that
 * shows nine gestures in a row without waiting for the player and leaves stanje alone.
 */
#include "room/TutorijalScript.h"

#include "localization/LocalizationKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Store.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "platform/render/Text.h"
#include "room/RoomMessages.h"
#include "services/common/ServiceMessages.h"
#include "shell/Scenes.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"

namespace vurble {

// The order of the clips matters: Skala picks by index, so 0 is up, 1 down, 2 left and 3 right.
TutorijalScript::TutorijalScript()
    : AnimSkaliranje{"ScaleUp", "ScaleDown", "ScaleLeft", "ScaleRight"} {
  On(msg::PromeniJezik, [this] { PromeniJezik(); });
  On(msg::PustiAnimaciju, [this](int b) { PustiAnimaciju(b); });
  On(msg::PustiAnimacijuRuka, [this](int b) { PustiAnimacijuRuka(b); });
  On(msg::CeoTutorijal, [this] { StartRoutine("CeoTutorijal", CeoTutorijal()); });
}

void TutorijalScript::Start() {
  std::string jezik;
  if (Store::HasKey(keys::Jezik)) {
    jezik = Store::GetString(keys::Jezik);
  } else {
    jezik = "Engleski";
    Store::SetString(keys::Jezik, jezik);
  }
  // Must come before PromeniJezik, which asks links for the current language and does not read the
  // store.
  links::SetCurrentLanguage(jezik);
  PromeniJezik();
  StartRoutine("Korak1", Korak1());
}

void TutorijalScript::PromeniJezik() {
  const std::string jezik = links::CurrentLanguage();
  const std::string path = "Lokalizacija/" + jezik + "Interfejs";
  auto text = Resources::LoadText(path);
  if (!text) return;  // logged by the loader; the label keeps its text
  aset = *text;
  XmlDocument doc;
  if (!doc.Load(aset, path)) return;
  // The entry is found by position, not by name, so each language file must keep it in the same
  // place.
  XmlNode entry = doc.FirstChild().Child(34);
  if (!entry) {
    Log::Error("TutorijalScript, " + path + " has no entry 34");
    return;
  }
  if (!SkipText) return;
  SkipText->text = entry.InnerText();
  const bool thai = jezik == "Tajlandski";
  SkipText->font = thai ? thaiFont : Normalan;
  SkipText->material = thai ? ThaiMat : NormalanMat;
}

void TutorijalScript::RaycastFunct(std::string& tach) const {
  // The vurble:: prefix is needed: without it the name would find this member, not the free
  // function.
  tach = vurble::RaycastFunct(Camera::main(), Input::mousePosition().xy(), 50);
}

void TutorijalScript::PustiAnimaciju(int brojka) {
  if (MackaAnim && brojka >= 0 && brojka < static_cast<int>(TrigeriMacka.size()))
    MackaAnim->SetTrigger(TrigeriMacka[brojka]);
}

void TutorijalScript::PustiAnimacijuRuka(int brojka) {
  if (Ruka && brojka >= 0 && brojka < static_cast<int>(TrigeriRuka.size()))
    Ruka->SetTrigger(TrigeriRuka[brojka]);
}

void TutorijalScript::Zvuk(int i) {
  if (i >= 0 && i < static_cast<int>(Zvuci.size()) && Zvuci[i]) Zvuci[i]->Play();
}

void TutorijalScript::Skala(int i) {
  // i must lie in 0 to 3; CeoTutorijal filters out its -1 before calling.
  if (Skaliranje) Skaliranje->Play(AnimSkaliranje[i]);
}

void TutorijalScript::Update() {
  if (Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu()) {
    E().LoadScene(scene::Room);
    return;
  }
  if (Input::GetMouseButtonDown(0)) {
    PozicijaMis = Input::mousePosition();
    RaycastFunct(rez);
    if (rez.empty()) poceoSwipe = true;
    if (rez == "Desno") poceoSamar = true;
  }
  // A quick tap can go down and up within one frame: the release is still judged.
  if (Input::GetMouseButtonUp(0)) {
    std::string u;
    RaycastFunct(u);
    const Vec3 mis = Input::mousePosition();
    if (poceoSwipe) {
      poceoSwipe = false;
      Swipe(mis);
    } else if (poceoSamar) {
      // A slap goes from right to left: on a screen 720 wide the finger must end more than 48
      // pixels left of the press.
      if (PozicijaMis.x - mis.x > E().screenWidth / 15.f && stanje == 3)
        StartRoutine("Ispunio3", Ispunio3());
      poceoSamar = false;
    } else if (u == rez) {
      if (u == "Stomak" && stanje == 4) {
        StartRoutine("Ispunio4", Ispunio4());
      } else if (u == "Noge" && stanje == 5) {
        StartRoutine("Ispunio5", Ispunio5());
      } else if (u == "SkipDugme") {
        if (E().Find(obj::Komunikacija)) E().SendMessage(obj::Komunikacija, msg::Reklame, "skip");
        E().LoadScene(scene::Room);
      }
    } else if (rez == "Stomak") {
      // The press was on the belly and the release elsewhere, so this is judged as a swipe, not a
      // tap.
      Swipe(mis);
    }
  }
}

void TutorijalScript::Swipe(Vec3 p) {
  const float dx = p.x - PozicijaMis.x;
  const float dy = p.y - PozicijaMis.y;
  // Leftward is tested first, so a drag long in both directions counts as leftward alone. On a 720
  // by 1280 screen it takes more than 180 pixels left or 256 up.
  if (-dx > E().screenWidth * 0.25f) {
    if (stanje == 2) StartRoutine("Ispunio2", Ispunio2());
  } else if (dy > E().screenHeight / 5.f) {
    if (stanje == 1) StartRoutine("Ispunio1", Ispunio1());
  }
}

Routine TutorijalScript::Korak1() {
  // Set before the wait, so a player who is faster than the hand is already answered.
  stanje = 1;
  co_await Wait(0.75);
  PustiAnimacijuRuka(0);
}

Routine TutorijalScript::Korak2() {
  stanje = 2;
  PustiAnimacijuRuka(2);
  co_await Wait(0.5);
}

Routine TutorijalScript::Korak3() {
  stanje = 3;
  co_await Wait(0.5);
  PustiAnimacijuRuka(4);
  co_await Wait(0.5);
}

Routine TutorijalScript::Korak4() {
  stanje = 4;
  PustiAnimacijuRuka(7);
  co_await Wait(0.5);
}

Routine TutorijalScript::Korak5() {
  stanje = 5;
  PustiAnimacijuRuka(8);
  co_await Wait(0.5);
}

Routine TutorijalScript::Ispunio1() {
  Zvuk(0);
  Skala(0);
  co_await Wait(0.2);
  // BuildTutorial leaves both feet zones off; from here a press can hit Noge, which step 5 needs.
  if (NogeColl1) NogeColl1->SetActive(true);
  if (NogeColl2) NogeColl2->SetActive(true);
  StartRoutine("Korak2", Korak2());
}

Routine TutorijalScript::Ispunio2() {
  Zvuk(1);
  Skala(2);
  co_await Wait(0.2);
  StartRoutine("Korak3", Korak3());
}

Routine TutorijalScript::Ispunio3() {
  Zvuk(2);
  PustiAnimaciju(1);
  co_await Wait(0.2);
  StartRoutine("Korak4", Korak4());
}

Routine TutorijalScript::Ispunio4() {
  Zvuk(3);
  PustiAnimaciju(3);
  PustiAnimacijuRuka(9);
  co_await Wait(2.7);
  StartRoutine("Korak5", Korak5());
}

Routine TutorijalScript::Ispunio5() {
  Zvuk(4);
  PustiAnimaciju(4);
  PustiAnimacijuRuka(9);
  co_await Wait(2);
  E().LoadScene(scene::Room);
}

Routine TutorijalScript::CeoTutorijal() {
  co_await Wait(0.75);
  struct Par {
    int ruka;
    int skala;  // stretch clip, or -1
    int macka;  // pet trigger, or -1
  };
  // Row {4, -1, 1} sends the hand Samar, skips the stretch and, half a second later, sends the pet
  // SamarDesno. Nine rows of 2 s after the first 0.75 s load the room at about 18.75 s.
  const Par parovi[9] = {{0, 0, -1}, {1, 1, -1}, {2, 2, -1}, {3, 3, -1}, {5, -1, 0},
                         {4, -1, 1}, {6, -1, 2}, {7, -1, 3}, {8, -1, 4}};
  for (const Par& p : parovi) {
    PustiAnimacijuRuka(p.ruka);
    co_await Wait(0.5);
    PustiAnimacijuRuka(9);
    if (p.skala >= 0) Skala(p.skala);
    if (p.macka >= 0) PustiAnimaciju(p.macka);
    co_await Wait(1.5);
  }
  E().LoadScene(scene::Room);
}

}  // namespace vurble
