/*
 * Runs the games list of the pet room and the small screens that lead back out of a mini-game.
 * Most screens ask a Tap for the name under the press and choose their action by comparing that
 * name, so the object names in the scenes must match the strings here. The list turns a name into
 * a scene to load or a store page to offer. GlavniEkran::izIgrica carries the fact that the player
 * was in a game across the scene change. Each screen that reads the Back key ignores it while
 * links::ReklamaNaEkranu() returns true.
 */
#include "shell/GamesMenu.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Store.h"
#include "platform/render/ButtonAnimation.h"
#include "services/common/ServiceMessages.h"
#include "shell/Config.h"
#include "shell/GamesTable.h"
#include "shell/GlavniEkran.h"
#include "shell/Keys.h"
#include "shell/RoditeljskaKapija.h"
#include "shell/Scenes.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"
#include "shell/ShellScreens.h"
#include "shell/SystemBridge.h"

namespace vurble {

bool DressUpKontrola::PrviPut = true;
float DressUpKontrola::GranicaGore = 6.871237f;
int KrajIgrice::BrojSmrti = 1;

namespace {
// Repeats the starting values of the statics defined above, plus the Mastermind flag. A changed
// default has to be changed in both places, or a reset brings back the old one.
[[maybe_unused]] const bool kReset = StaticReset::Add("GamesMenu", [] {
  DressUpKontrola::PrviPut = true;
  DressUpKontrola::GranicaGore = 6.871237f;
  KrajIgrice::BrojSmrti = 1;
  PocetniMastermindIzMastermind() = false;
});
}  // namespace

namespace {
// Gives an empty string when there is no camera, which matches no button name, so callers need no
// null check.
std::string Ray(const Camera* cam) {
  return cam ? RaycastFunct(cam, Input::mousePosition().xy(), 30) : "";
}
// Four characters long; Pokreni cuts off exactly four with substr, so the two must change
// together.
const char* kPromoPrefix = "App_";
}  // namespace

namespace {
bool g_izMastermind = false;
}  // namespace

bool& PocetniMastermindIzMastermind() {
  return g_izMastermind;
}

// The flag is raised before the load is requested, so the room finds it set whenever the load
// takes place.
void NazadUSobu() {
  GlavniEkran::izIgrica = true;
  E().LoadScene(scene::Room);
}

// ---------------------------------------------------------------- DressUpKontrola
DressUpKontrola::DressUpKontrola() {
  tap.animate = false;  // the cards do not squash; the list scrolls under the finger
  tap.isButton = [](const std::string& n) {
    return FindGameCard(n) != nullptr || n.rfind(kPromoPrefix, 0) == 0;
  };
  On(msg::OtvoriIgru, [this](const std::string& s) { OtvoriIgru(s); });
}

int DressUpKontrola::SceneOf(const std::string& entry) {
  const GameCard* g = FindGameCard(entry);
  return g ? g->scene : -1;
}

// Opens the page only from the callback given to RoditeljskaKapija::Pitaj. The address is built
// now and owned by the closure, so it stays valid after igra has gone out of scope.
void DressUpKontrola::OtvoriIgru(const std::string& igra) {
  RoditeljskaKapija::Pitaj("the store page of " + igra, [url = config::kStoreAppPage + igra] {
    SystemBridge::OpenURLWithNote(url, SystemBridge::kOpeningStore, "Opening the store…");
  });
}

void DressUpKontrola::OnEnable() {
  if (GamesDugme) GamesDugme->localScale = {1, 1, 1};
}

// Sends LogujSe only while the Store has no PitaoLog key. The key is written before the message
// goes out, so later starts skip it whatever becomes of the request.
void DressUpKontrola::Start() {
  if (PrviPut && !Store::HasKey(keys::PitaoLog)) {
    Store::SetString(keys::PitaoLog, "aaa");
    PrviPut = false;
    links::SendToGamesService(msg::LogujSe);
  }
}

void DressUpKontrola::Zatvori() {
  if (StandardniEkran) StandardniEkran->SetActive(true);
  gameObject()->SetActive(false);
}

// Tries the close button first, then a game, then a promoted app; a name that is none of these
// does nothing. Scene 0 counts as a game, since only a negative index means that no card was
// found.
void DressUpKontrola::Pokreni(const std::string& entry) {
  if (entry == "xDressDugme") {
    Zatvori();
    return;
  }
  const int indeks = SceneOf(entry);
  if (indeks >= 0) {
    if (!E().HasScene(indeks)) {
      // That game is not part of this build: stay in the room on the list.
      Log::Warning("DressUpKontrola, " + entry + ": scene " + std::to_string(indeks) +
                   " is not in this build; staying in the room");
      return;
    }
    // Raised only after the scene is known to exist: a refused launch stays in the room and must
    // not look like a return from a game.
    GlavniEkran::izIgrica = true;
    if (indeks == scene::Mastermind) PocetniMastermindIzMastermind() = false;
    E().LoadScene(indeks);
    return;
  }
  // rfind with position 0 is a starts-with test. "App_abc" passes it and calls OtvoriIgru with
  // "abc".
  if (entry.rfind(kPromoPrefix, 0) == 0) OtvoriIgru(entry.substr(4));
}

// One press can be a scroll, a tap or both: the press stores the starting values, the frames while
// it is held move the list, and the release decides by duration whether an entry is launched.
void DressUpKontrola::Update() {
  if (Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu()) {
    Zatvori();
    return;
  }
  const Camera* cam = HudCamera;
  const std::string& b = tap.Read(cam);
  if (tap.wentDown()) {
    Vreme = static_cast<float>(Input::pointerTime());
    PocetnaSlider = HolderSlider ? HolderSlider->localPosition.y : 0;
    PocetnaMis = cam ? cam->ScreenToWorld(Input::mousePosition().xy()).y : 0;
    PoceoScroll = true;
  } else if (Input::GetMouseButton(0) && PoceoScroll) {
    if (!HolderSlider || !cam) return;
    const float mis = cam->ScreenToWorld(Input::mousePosition().xy()).y;
    // The list moves as far as the finger has in world units. With the slider at 2 and the finger
    // going from 1 to 3, the target is 2 - (1 - 3) = 4; a finger at 8 would give 9, which is cut
    // to GranicaGore. std::clamp requires granicaDole not to exceed GranicaGore.
    const float cilj = std::clamp(PocetnaSlider - (PocetnaMis - mis), granicaDole, GranicaGore);
    Vec3& p = HolderSlider->localPosition;
    const float razlika = cilj - p.y;
    // Scales the step by frame time: 0.4 at 1/60 s, 0.8 at 1/30 s, so the list moves at the same
    // speed at either rate. Unscaled time keeps timeScale out of it.
    const float korak = 0.4f * E().unscaledDeltaTime * 60;  // at most 0.4 per 60 Hz frame
    // Landing on the target once it is within one step prevents the list from overshooting and
    // jittering around it.
    if (std::abs(razlika) <= korak)
      p.y = cilj;
    else
      p.y += razlika > 0 ? korak : -korak;
  } else if (tap.wentUp()) {
    PoceoScroll = false;
    // Judged by the press's and the release's own moments: a slow frame does not stretch a tap.
    const float trajanje = static_cast<float>(Input::pointerTime()) - Vreme;
    // A release after 0.10 s launches the entry; after 0.20 s the press was only a scroll or a
    // hold.
    if (!b.empty() && trajanje < 0.15f) Pokreni(b);
  }
}

// ---------------------------------------------------------------- KrajIgrice
Routine KrajIgrice::PustiReklame() {
  // Sent ahead of the co_await, so the one-second wait does not delay the message.
  E().SendMessage(obj::Komunikacija, msg::Reklame, "KrajMiniIgrice");
  co_await Wait(1);
}

void KrajIgrice::Update() {
  if (Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu()) {
    E().LoadScene(scene::Room);
    return;
  }
  const std::string& pressed = tap.Read(Camera::main());
  if (pressed == "LeaderBoardSve") {
    Log::Info("KrajIgrice, leaderboard " + std::to_string(KojaIgrica));
    links::ShowLeaderBoard(KojaIgrica);
  } else if (pressed == "Restart") {
    StartRoutine("PustiReklame", PustiReklame());
    E().LoadScene(E().currentScene());
  } else if (pressed == "Quit") {
    StartRoutine("PustiReklame", PustiReklame());
    NazadUSobu();
  }
}

// ---------------------------------------------------------------- PauseScript
void PauseScript::Resume() {
  E().timeScale = 1;
  if (HUD) HUD->SetActive(true);
  gameObject()->SetActive(false);
}

void PauseScript::Update() {
  if (Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu()) {
    Resume();
    return;
  }
  const std::string& pressed = tap.Read(Camera::main());
  if (pressed == "Restart") {
    // timeScale belongs to the engine, not the scene, so Restart and Quit both put it back before
    // leaving instead of carrying a paused value along.
    E().timeScale = 1;
    E().LoadScene(E().currentScene());
  } else if (pressed == "Quit") {
    E().timeScale = 1;
    NazadUSobu();
  } else if (pressed == "Resume") {
    Resume();
  }
}

// ---------------------------------------------------------------- GamePlay
GamePlay::GamePlay() {
  // The board screen's manager reads the same presses and shows them (one click a press).
  tap.animate = false;
  tap.feedback = false;
}

void GamePlay::Start() {
  if (Manager) Manager->SetActive(true);
}

// Back ends the frame's work early, so a press in that same frame cannot also open a screen over
// the room change.
void GamePlay::Update() {
  if (Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu()) {
    NazadUSobu();
    return;
  }
  const std::string& pressed = tap.Read(Camera::main());
  if (pressed == "Stats") E().SendMessage(obj::GLAVNI, msg::UkljuciEkran, "0");
  if (pressed == "Themes") E().SendMessage(obj::GLAVNI, msg::UkljuciEkran, "2");
}

// ---------------------------------------------------------------- xDugme, PumpEkran
void xDugme::Update() {
  // Looks at the release alone, so the press may have begun elsewhere. The ray is cast only in a
  // frame with a release.
  if (Input::GetMouseButtonUp(0) && Ray(Camera::main()) == "xDugme") E().LoadScene(scene::Room);
}

void PumpEkran::Update() {
  // The ReklamaNaEkranu condition applies to the Back key alone; a release sends the message
  // either way.
  if ((Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu()) || Input::GetMouseButtonUp(0))
    E().SendMessage(obj::KontrolaSve, msg::UkljuciEkran, "0");
}

}  // namespace vurble
