/*
 * Turns touches, shakes and messages into the pet's reactions, then brings it back to idle and to
 * listening. In Update a press records what it hit and where, and the release decides between
 * swipe, slap, tap and the end of a laugh. Most reactions go through PustiAnimaciju, which closes
 * the gate mozeanimacija, fires the trigger of a numbered slot and starts Cekaj for that slot's
 * length. Cekaj then returns to idle, reopens the gate and switches SlushanjeObjekat on. A
 * reaction that stops Cekaj has to start it again, or the pet neither idles nor listens
 * afterwards.
 */
#include "room/KontrolaMacke.h"

#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "room/RoomMessages.h"
#include "room/listen/ListenMessages.h"
#include "shell/GlavniEkran.h"
#include "shell/Komunikacija.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"

namespace vurble {

namespace {
void Pokazi(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

// The order of the four clip names matters: the swipe handlers pick them by index, 0 up, 1 down, 2
// left and 3 right.
KontrolaMacke::KontrolaMacke() : AnimSkaliranje{"ScaleUp", "ScaleDown", "ScaleLeft", "ScaleRight"} {
  On(msg::PustiAnimaciju, [this](int n) { PustiAnimaciju(n); });
  On(msg::PustiZvuk, [this](int n) { PustiZvuk(n); });
  On(msg::PremiumAnimacije, [this](int a) { PremiumAnimacije(a); });
  On(msg::SvajpNaLevo, [this] { SvajpNaLevo(); });
  On(msg::SvajpNaDesno, [this] { SvajpNaDesno(); });
  On(msg::SvajpNaGore, [this] { SvajpNaGore(); });
  On(msg::SvajpNaDole, [this] { SvajpNaDole(); });
  On(msg::KlikNaStomak, [this] { KlikNaStomak(); });
  On(msg::UgashenoSnimanje, [this] { UgashenoSnimanje(); });
  On(msg::OnemoguciKlik, [this] { OnemoguciKlik(); });
  On(msg::OmoguciKlik, [this] { OmoguciKlik(); });
  On(msg::PocniSmejanje, [this] { PocniSmejanje(); });
  On(msg::PrekiniSmejanje, [this] { PrekiniSmejanje(); });
  On(msg::SamarLevo, [this] { SamarLevo(); });
  On(msg::SamarDesno, [this] { SamarDesno(); });
  On(msg::SamarPravo, [this] { SamarPravo(); });
  On(msg::KlikNaNoge, [this] { KlikNaNoge(); });
  On(msg::KlikNaNogeDesno, [this] { KlikNaNogeDesno(); });
  On(msg::KlikNaRepLevo, [this] { KlikNaRepLevo(); });
  On(msg::KlikNaRepDesno, [this] { KlikNaRepDesno(); });
  On(msg::Smaranje, [this] { Smaranje(); });
  On(msg::ProveriStomak, [this] { StartRoutine("ProveriStomak", ProveriStomak()); });
}

// Svajpovi measures swipes as fractions of these two sizes, so they must be set before the first
// release.
void KontrolaMacke::Start() {
  Sirina = static_cast<float>(E().screenWidth);
  Visina = static_cast<float>(E().screenHeight);
}

// With the 0.05 s wait here and the 0.5 s inside Cekaj, listening starts 0.55 s after enabling at
// the earliest.
void KontrolaMacke::OnEnable() {
  BrojAnimacija = 0;
  mozeanimacija = true;
  prviput = false;
  // Idle, and listening shortly after, also the first time the room shows: the first session's
  // explanation promises that the pet repeats what it hears.
  RestartujCekaj(0.05f);
}

void KontrolaMacke::OnDisable() {
  Pokazi(Prdez, false);
}

// Without a Soba the room counts as being on screen, so Cekaj is not held up.
bool KontrolaMacke::SobaNaEkranu() const {
  if (GlavniEkran* g = Soba.get()) return g->SobaNaEkranu();
  return true;
}

// Update compares the result with collider names and takes an empty one as a press on empty space,
// where a swipe can begin.
std::string KontrolaMacke::Zrak() const {
  return RaycastFunct(Camera::main(), Input::mousePosition().xy(), 50);
}

void KontrolaMacke::IskljuciSlushanje() {
  if (SlushanjeObjekat && SlushanjeObjekat->activeSelf()) SlushanjeObjekat->SetActive(false);
}

// Fires only the Animator trigger. It neither closes the gate nor starts Cekaj, so the caller
// decides how the pose ends.
void KontrolaMacke::Trigger(int slot) {
  if (slot < 0 || slot >= static_cast<int>(Trigeri.size())) {
    Log::Error("KontrolaMacke, no trigger for reaction slot " + std::to_string(slot));
    return;
  }
  if (MackaAnim) MackaAnim->SetTrigger(Trigeri[slot]);
}

// Stopping the old wait first leaves one countdown; otherwise an earlier one could send the pet to
// idle in the middle of a newer reaction.
void KontrolaMacke::RestartujCekaj(float duzina) {
  StopRoutine("Cekaj");
  StartRoutine("Cekaj", Cekaj(duzina));
}

// Slots index both Trigeri and DuzineAnimacije, so the two lists must stay in step. A slot without
// a length is logged and holds the gate for 1 s, so even a wrong number ends in idle with input
// open again.
void KontrolaMacke::PustiAnimaciju(int animBroj) {
  StopRoutine("Cekaj");
  mozeanimacija = false;
  Trigger(animBroj);
  float duzina = 1;
  if (animBroj >= 0 && animBroj < static_cast<int>(DuzineAnimacije.size()))
    duzina = DuzineAnimacije[animBroj];
  else
    Log::Error("KontrolaMacke, no length for reaction slot " + std::to_string(animBroj));
  RestartujCekaj(duzina);
}

// Sound numbers are separate from animation slots: a shake plays sound 3 with slot 16.
void KontrolaMacke::PustiZvuk(int zvuk) {
  E().SendMessage(obj::ZvuciSve, msg::PustiZvuk, zvuk);
}

// Idle and open input come first, listening half a second later, so a new press can still stop
// this routine before the microphone is needed.
Routine KontrolaMacke::Cekaj(float duzina) {
  co_await Wait(duzina);
  Trigger(24);
  mozeanimacija = true;
  co_await Wait(0.5);
  // Never under a finger: a press held through the end of a reaction is the player's, and
  // listening waits for its release; nor while something covers the room.
  while (Input::GetMouseButton(0) || !SobaNaEkranu()) co_await NextFrame();
  // The gate is tested again because OnemoguciKlik can close it during the waits above without
  // stopping this routine.
  if (SlushanjeObjekat && !SlushanjeObjekat->activeInHierarchy() && !Premium && mozeanimacija &&
      Komunikacija::CheckMicPermision())
    SlushanjeObjekat->SetActive(true);
}

void KontrolaMacke::Update() {
  // Shake.
  Dir = Input::acceleration().x;
  // The gate keeps a shake that lasts many frames from restarting the reaction on each of them.
  if (std::fabs(Dir) > 1.7f && mozeanimacija) {
    IskljuciSlushanje();
    StopRoutine("Cekaj");
    mozeanimacija = false;
    PustiZvuk(3);
    PustiAnimaciju(16);
  }
  // Development keys for the special animations.
  const char keys[5] = {'q', 'w', 'e', 'r', 't'};
  for (int i = 0; i < 5; ++i)
    if (Input::GetKeyUp(keys[i])) {
      PremiumAnimacije(i);
      break;
    }

  // A press only records its start; apart from stopping listening, the waits and Spavanje, nothing
  // reacts until the release. Feet and tail set no flag, just rez, so they count only when the
  // release is over the same collider.
  if (Input::GetMouseButtonDown(0)) {
    if (!mozeanimacija) return;
    SmejeSe = false;
    StopRoutine("ProveriStomak");
    StopRoutine("Cekaj");
    Pokazi(Spavanje, false);
    IskljuciSlushanje();
    rez = Zrak();
    const Vec3 mis = Input::mousePosition();
    if (rez == "Stomak") {
      PoceoStomak = true;
      PozicijaMisPocetna = mis;
      VremeSwipe = static_cast<float>(Input::pointerTime());
    } else if (rez == "Levo" || rez == "Desno" || rez == "Sredina") {
      PoceoSamarLevo = rez == "Levo";
      PoceoSamarDesno = rez == "Desno";
      PoceoSamarSredina = rez == "Sredina";
      PozicijaX = mis.x;
    } else if (rez.empty()) {
      PoceoSwipe = true;
      PozicijaMisPocetna = mis;
      VremeSwipe = static_cast<float>(Input::pointerTime());
    }
  } else if (Input::GetMouseButtonUp(0)) {
    if (!mozeanimacija) return;
    StopRoutine("ProveriStomak");
    const std::string u = Zrak();
    const Vec3 mis = Input::mousePosition();
    // The order of the tests matters. A swipe from empty space must end within 0.5 s; a slap from
    // a side must move inwards, so Levo needs a release to the right of PozicijaX. Only then come
    // the laugh, the tap on one collider and, last, a drag that began on Stomak and left it, which
    // is read as a swipe with no time limit.
    if (PoceoSwipe) {
      if (Input::pointerTime() - VremeSwipe < 0.5) Svajpovi(mis);
    } else if (PoceoSamarLevo && mis.x > PozicijaX) {
      SamarLevo();
    } else if (PoceoSamarDesno && mis.x < PozicijaX) {
      SamarDesno();
    } else if (PoceoSamarSredina) {
      // A release still over Sredina is a straight slap; otherwise the horizontal direction picks
      // the side.
      if (u == "Sredina")
        SamarPravo();
      else if (mis.x > PozicijaX)
        SamarLevo();
      else
        SamarDesno();
    } else if (SmejeSe) {
      SmejeSe = false;
      PustiAnimaciju(5);
    } else if (u == rez) {
      if (u == "Stomak" && !SmejeSe)
        KlikNaStomak();
      else if (u == "NogeLevo")
        KlikNaNoge();
      else if (u == "NogeDesno")
        KlikNaNogeDesno();
      else if (u == "RepColider") {
        PustiAnimaciju(6);
        PustiZvuk(6);
      }
    } else if (PoceoStomak) {
      PoceoStomak = false;
      Svajpovi(mis);
    }
    // A laugh can also have begun during a press that took an earlier branch, such as a swipe held
    // too long. It must be ended here, since the laugh has no timed return.
    if (SmejeSe) {
      SmejeSe = false;
      PustiAnimaciju(5);
    }
    PoceoSwipe = PoceoSamarLevo = PoceoSamarDesno = PoceoSamarSredina = false;
    PoceoStomak = SmejeSe = false;
    rez.clear();
    // A press that led to no reaction stopped the wait that would have switched listening on:
    // back to idle a second later and listening after that, as when a press ends listening.
    if (mozeanimacija && !IsRoutineRunning("Cekaj") &&
        !(SlushanjeObjekat && SlushanjeObjekat->activeInHierarchy()))
      RestartujCekaj(1.0f);
  }
}

// Differences are start minus end, with y growing upwards. On a 1080 by 1920 screen a swipe needs
// more than 360 pixels sideways or 384 vertically. Sideways is tested first: from (800, 1000) to
// (400, 500) dx is 400 and dy 500, which gives left. Shorter moves do nothing.
void KontrolaMacke::Svajpovi(Vec3 p) {
  const float dx = PozicijaMisPocetna.x - p.x;
  const float dy = PozicijaMisPocetna.y - p.y;
  if (dx > Sirina / 3)
    SvajpNaLevo();
  else if (dx < -Sirina / 3)
    SvajpNaDesno();
  else if (dy > Visina / 5)
    SvajpNaDole();
  else if (dy < -Visina / 5)
    SvajpNaGore();
}

// A random draw picks a full reaction or a mere scaling of the pet. The scaling leaves the gate
// open, so a new press can interrupt it, but it must restart Cekaj itself because the press had
// stopped it.
void KontrolaMacke::SvajpNaLevo() {
  if (Random::Range(0, 100) < 50) {
    PustiZvuk(10);
    PustiAnimaciju(20);
  } else {
    PustiZvuk(17);
    if (Skaliranje) Skaliranje->Play(AnimSkaliranje[2]);
    RestartujCekaj(1.0f);
  }
}

void KontrolaMacke::SvajpNaDesno() {
  if (Random::Range(0, 100) < 50) {
    PustiZvuk(10);
    PustiAnimaciju(20);
  } else {
    PustiZvuk(17);
    if (Skaliranje) Skaliranje->Play(AnimSkaliranje[3]);
    RestartujCekaj(1.0f);
  }
}

// As for the sideways swipes, but the full reaction is a routine, since it also has to show and
// hide Kokos.
void KontrolaMacke::SvajpNaDole() {
  if (Random::Range(0, 100) < 50) {
    StartRoutine("Munja", Munja());
  } else {
    PustiZvuk(17);
    if (Skaliranje) Skaliranje->Play(AnimSkaliranje[1]);
    RestartujCekaj(1.5f);
  }
}

void KontrolaMacke::SvajpNaGore() {
  if (Random::Range(0, 100) < 50) {
    PustiZvuk(11);
    PustiAnimaciju(23);
  } else {
    PustiZvuk(16);
    if (Skaliranje) Skaliranje->Play(AnimSkaliranje[0]);
    RestartujCekaj(1.5f);
  }
}

void KontrolaMacke::KlikNaStomak() {
  StartRoutine("Stucanje", Stucanje());
}

// Reopens input once recording has stopped. During a laugh the wait is not started, because its
// idle trigger would cut the laugh short.
void KontrolaMacke::UgashenoSnimanje() {
  mozeanimacija = true;
  if (!SmejeSe) RestartujCekaj(1.0f);
}

// While the gate is closed, presses, shakes and special animations are ignored; reactions asked
// for by message, such as SamarLevo, still play.
void KontrolaMacke::OnemoguciKlik() {
  mozeanimacija = false;
}
void KontrolaMacke::OmoguciKlik() {
  mozeanimacija = true;
}

// Uses Trigger rather than PustiAnimaciju so that the gate stays open: the release that ends the
// laugh would otherwise be ignored. Slot 5, played at the end, brings the timed return to idle.
void KontrolaMacke::PocniSmejanje() {
  Trigger(4);
}

void KontrolaMacke::PrekiniSmejanje() {
  SmejeSe = false;
  PustiAnimaciju(5);
}

// The setting is tested in each slap handler, so it holds for slaps by gesture and by message
// alike.
void KontrolaMacke::SamarLevo() {
  if (!links::ViolenceMode()) return NezanDodir();
  PustiZvuk(14);
  PustiAnimaciju(11);
}
void KontrolaMacke::SamarDesno() {
  if (!links::ViolenceMode()) return NezanDodir();
  PustiZvuk(15);
  PustiAnimaciju(10);
}
void KontrolaMacke::SamarPravo() {
  if (!links::ViolenceMode()) return NezanDodir();
  PustiZvuk(1);
  PustiAnimaciju(12);
}
void KontrolaMacke::NezanDodir() {
  // With slaps switched off a slap becomes a pat: the pet wags its tail happily and giggles.
  PustiAnimaciju(kSlotMazenje);
  PustiZvuk(5);
}
void KontrolaMacke::KlikNaNoge() {
  PustiZvuk(5);
  PustiAnimaciju(8);
}
void KontrolaMacke::KlikNaNogeDesno() {
  PustiZvuk(5);
  PustiAnimaciju(7);
}
void KontrolaMacke::KlikNaRepLevo() {
  PustiZvuk(5);
  PustiAnimaciju(7);
}
void KontrolaMacke::KlikNaRepDesno() {
  PustiZvuk(5);
  PustiAnimaciju(6);
}
void KontrolaMacke::Smaranje() {}

// The range is checked before the gate closes, so a wrong number leaves the pet as it was. The
// gate is closed here because Namig does not go through PustiAnimaciju.
void KontrolaMacke::PremiumAnimacije(int a) {
  if (!mozeanimacija) return;
  if (a < 0 || a > 4) {
    Log::Warning("KontrolaMacke, no special animation " + std::to_string(a));
    return;
  }
  mozeanimacija = false;
  StopRoutine("Cekaj");
  IskljuciSlushanje();  // a special action started from a key, too, ends listening
  switch (a) {
    case 0:
      StartRoutine("PijeMleko", PijeMleko());
      break;
    case 1:
      StartRoutine("SviraTrubu", SviraTrubu());
      break;
    case 2:
      StartRoutine("Grebi", Grebi());
      break;
    case 3:
      StartRoutine("Aplauz", Aplauz());
      break;
    case 4:
      StartRoutine("Namig", Namig());
      break;
  }
}

Routine KontrolaMacke::PijeMleko() {
  PustiAnimaciju(16);
  PustiZvuk(3);
  co_await Wait(0.8);
}

// Props in these routines are hidden by the routine's own waits, not by the slot's length in
// DuzineAnimacije; a change to one may need a change to the other.
Routine KontrolaMacke::SviraTrubu() {
  Pokazi(Truba, true);
  PustiAnimaciju(19);
  PustiZvuk(12);
  co_await Wait(2);
  Pokazi(Truba, false);
}

// Kokos shows for the first 1.6 s, then StakloSve takes its place until 2.6 s.
Routine KontrolaMacke::Grebi() {
  PustiAnimaciju(14);
  Pokazi(Kokos, true);
  PustiZvuk(2);
  co_await Wait(1.6);
  Pokazi(StakloSve, true);
  Pokazi(Kokos, false);
  co_await Wait(1);
  Pokazi(StakloSve, false);
}

// The sound comes 0.5 s in, and Banana goes after 4 s in all.
Routine KontrolaMacke::Aplauz() {
  PustiAnimaciju(17);
  Pokazi(Banana, true);
  co_await Wait(0.5);
  PustiZvuk(4);
  co_await Wait(3.5);
  Pokazi(Banana, false);
}

// Fires its trigger by name, without a slot or a listed length, so it times its own return: Obruc
// appears at 0.5 s, and both its hiding and the return to idle fall at 3.5 s.
Routine KontrolaMacke::Namig() {
  StopRoutine("Cekaj");
  if (MackaAnim) MackaAnim->SetTrigger("Namigne");
  co_await Wait(0.5);
  Pokazi(Obruc, true);
  PustiZvuk(7);
  RestartujCekaj(3.0f);
  co_await Wait(3);
  Pokazi(Obruc, false);
}

Routine KontrolaMacke::Munja() {
  Pokazi(Kokos, true);
  PustiAnimaciju(15);
  PustiZvuk(8);
  co_await Wait(0.9);
  Pokazi(Kokos, false);
}

Routine KontrolaMacke::Stucanje() {
  PustiAnimaciju(18);
  PustiZvuk(9);
  co_await NextFrame();
}

// Tells a hold from a tap: a release or a new press stops this routine, so the laugh starts only
// if the pointer is over Stomak after 0.55 s. Cekaj is stopped so that its idle trigger cannot
// break into the laugh, and listening is switched off for its duration.
Routine KontrolaMacke::ProveriStomak() {
  co_await Wait(0.55);
  if (Zrak() == "Stomak") {
    StopRoutine("Cekaj");
    IskljuciSlushanje();
    SmejeSe = true;
    PocniSmejanje();
  } else {
    SmejeSe = false;
  }
}

}  // namespace vurble
