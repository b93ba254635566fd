#include "games/arcade/flappy/Flappy.h"

#include <algorithm>

#include "games/arcade/common/ArcadeCommon.h"
#include "games/arcade/common/ArcadeMessages.h"
#include "games/arcade/flappy/FlappyKeys.h"
#include "games/arcade/flappy/FlappyMessages.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Text.h"
#include "shell/GamesMenu.h"
#include "shell/ServiceLinks.h"
#include "shell/SystemBridge.h"

namespace vurble {

using namespace flappy;

using arcade::Prikazan;
using arcade::Pusti;

// ---------------------------------------------------------------- Kontrola

Kontrola::Kontrola() {
  On(msg::KrajIgre, [this] { KrajIgre(); });
  On(msg::PovecajBroj, [this] { PovecajBroj(); });
}

Rigidbody* Kontrola::Telo() const {
  return Ptica ? Ptica->GetComponent<Rigidbody>() : nullptr;
}

void Kontrola::Start() {
  Physics::SetGravity({0, -kGravitacija, 0});
  High = links::StoredBest(kRekord);
  SystemBridge::SetOrientation("Portrait");
  for (auto& b : Bandere) {
    if (!b) continue;
    Vec3 p = b->position();
    b->SetPosition({p.x, Random::Range(kBanderaMinY, kBanderaMaxY), 0});
  }
}

std::string Kontrola::RaycastFunct() const {
  return vurble::RaycastFunct(Camera::main(), Input::mousePosition().xy(), 30);
}

void Kontrola::Pauziraj() {
  arcade::Pauziraj(HUD, PauzaMeni);
}

void Kontrola::Update() {
  if (Input::GetKeyUp(Key::Back) && !Prikazan(PauzaMeni) && !pauzaBilaOtvorena_ &&
      !Prikazan(KrajEkran) && !links::ReklamaNaEkranu())
    Pauziraj();

  if (Input::GetMouseButtonDown(0)) {
    if (RaycastFunct() == "PauzaDugme") {
      Pauziraj();
    } else if (Prikazan(Odbrojavanje)) {
      // The countdown after a pause: the game goes on at its end, not at a tap.
    } else if (!PoceoIgru && !Prikazan(PauzaMeni)) {
      PoceoIgru = true;
      Pocni();
      Pusti(KlikZvuk);
    } else if (!Umro && !Prikazan(PauzaMeni)) {
      NaGore();
      Pusti(KlikZvuk);
    }
  }

  // Development aid: the key A taps without sound, pause or death checks.
  if (Input::GetKeyDown('a') && !Prikazan(Odbrojavanje)) {
    if (!PoceoIgru) {
      PoceoIgru = true;
      Pocni();
    } else {
      NaGore();
    }
  }
}

void Kontrola::FixedUpdate() {
  // Capped before every physics step rather than once a frame: a kick rises as high at any
  // refresh rate (once a frame, a 60 Hz frame could let a whole step run uncapped after it).
  if (Rigidbody* rb = Telo(); rb && rb->velocity().y > MaxSpeed)
    rb->SetVelocity({rb->velocity().x, MaxSpeed, 0});
}

void Kontrola::LateUpdate() {
  // Taken after the frame's updates, so the next Update sees how the menu stood before that
  // frame's input.
  pauzaBilaOtvorena_ = Prikazan(PauzaMeni);
}

void Kontrola::Pocni() {
  links::CountPlay(links::Counter::Flappy);
  if (Rigidbody* rb = Telo()) {
    rb->SetKinematic(false);
    rb->SetVelocity({kBrzina, 0, 0});
    rb->AddImpulse({0, kStartImpuls, 0});
  }
  StartRoutine("Sat", Sat());
}

// At speed 2 the first point comes after 4.75 * 2 = 9.5 units and the others every 1.75 * 2 = 3.5,
// which is kRazmakBandera. A change of speed or spacing needs new waits. The loop has no end of
// its own; KrajIgre stops it by the name "Sat".
Routine Kontrola::Sat() {
  co_await Wait(kPrviPoen);
  PovecajBroj();
  for (;;) {
    co_await Wait(kSledeciPoen);
    PovecajBroj();
  }
}

void Kontrola::NaGore() {
  Rigidbody* rb = Telo();
  if (!rb || Ptica->position().y >= kVisinaZaUdarac) return;
  // With mass 1 this adds 13 to the vertical speed: a fall at -10 becomes 3, while a fall at -5
  // becomes 8, which FixedUpdate cuts to MaxSpeed, 6.
  rb->AddImpulse({0, kImpulsNaGore, 0});
}

void Kontrola::PovecajBroj() {
  ++Predjeni;
  Pusti(BonusZvuk);
  if (Broj) Broj->text = std::to_string(Predjeni);
  if (Predjeni < 4) return;
  // The pole passed three poles ago goes to the far end of the row.
  if (GameObject* b = Bandere[static_cast<size_t>(KojaBandera)]) {
    Vec3 p = b->position();
    b->SetPosition({p.x + kPomakBandere, Random::Range(kBanderaMinY, kBanderaMaxY), 0});
  }
  // Point 4 moves pole 0, point 5 pole 1, and after pole 9 it is pole 0's turn again. A shift of
  // 35 puts pole 0 at 3.5 beyond pole 9, so the spacing holds.
  KojaBandera = (KojaBandera + 1) % kBrojBandera;
}

void Kontrola::KrajIgre() {
  if (Kraj) return;
  Kraj = true;
  Pusti(GameOverZvuk);
  if (KubinSlika) KubinSlika->SetActive(false);
  Umro = true;
  StopRoutine("Sat");
  if (KubinCol) KubinCol->SetEnabled(false);

  High = links::RecordBestScore(kRekord, Predjeni, links::Publish::NewBest).best;

  if (Broj) Broj->text.clear();
  if (HighScoreText) HighScoreText->text = std::to_string(High);
  if (ScoreText) ScoreText->text = std::to_string(Predjeni);
  if (HUD) HUD->SetActive(false);
  if (KrajEkran) KrajEkran->SetActive(true);
  StartRoutine("Zaustavi", Zaustavi());
}

Routine Kontrola::Zaustavi() {
  co_await Wait(1);
  // Without horizontal speed the camera, which follows the flyer's x, stops too; the two layers
  // scroll by their own animators and are stopped apart from it.
  if (Rigidbody* rb = Telo()) rb->SetVelocity({0, 0, 0});
  if (Pozadina) Pozadina->speed = 0;
  if (Pozadina2) Pozadina2->speed = 0;
}

// ---------------------------------------------------------------- Impact

void Impact::OnTriggerEnter(Collider&) {
  E().SendMessage(obj::Kontrola, msg::KrajIgre);
}

// ---------------------------------------------------------------- KriviSe

void KriviSe::FixedUpdate() {
  GameObject* roditelj = gameObject()->parent();
  Rigidbody* rb = roditelj ? roditelj->GetComponent<Rigidbody>() : nullptr;
  if (!rb) return;
  // Two degrees per unit of speed: rising at 6 leans it by 12, and a fall at -15 or faster stays
  // at -30.
  gameObject()->SetRotationZ(std::clamp(2 * rb->velocity().y, -30.f, 30.f));
}

// ---------------------------------------------------------------- KreciSeLevo

void KreciSeLevo::Start() {
  Vec3& p = gameObject()->localPosition;
  p.y = Random::Range(-3.f, 3.f);
}

void KreciSeLevo::Update() {
  // Moves by `brzina` per 60 Hz frame, scaled by the frame's time (the same speed at any
  // refresh rate); a paused game (time scale 0) holds it where it is.
  if (E().timeScale <= 0) return;
  GameObject* go = gameObject();
  Vec3 p = go->position();
  const float dx = -1000 - p.x;
  p.x += std::max(dx, -brzina * E().deltaTime * 60);
  if (p.x < -40) {
    p.x = 40;
    p.y = Random::Range(-3.f, 3.f);
    prosao = false;
  }
  go->SetPosition(p);
  if (p.x < -2 && !prosao) {
    prosao = true;
    E().SendMessage(obj::Kontrola, msg::PovecajBroj);
  }
}

// ---------------------------------------------------------------- the pause screen

void PauzaFlappy::OnEnable() {
  prikazanOd_ = E().frameCount;
  tap.Cancel();
}

void PauzaFlappy::Nastavi() {
  if (HUD) HUD->SetActive(true);
  gameObject()->SetActive(false);
  if (Odbrojavanje && Igra && Igra->PoceoIgru && !Igra->Umro)
    Odbrojavanje->SetActive(true);
  else
    E().timeScale = 1;
}

void PauzaFlappy::Update() {
  // The back key that paused the game this frame (read by Kontrola first) does not resume it.
  if (Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu() && E().frameCount != prikazanOd_) {
    Nastavi();
    return;
  }
  const std::string& b = tap.Read(Camera::main());
  if (b == "Resume") {
    Nastavi();
  } else if (b == "Restart") {
    E().timeScale = 1;
    E().LoadScene(E().currentScene());
  } else if (b == "Quit") {
    E().timeScale = 1;
    NazadUSobu();
  }
}

void OdbrojavanjeNastavka::OnEnable() {
  pocetak_ = E().realtimeSinceStartup;
  Log::Info("Flappy, the game goes on after a countdown");
}

void OdbrojavanjeNastavka::Update() {
  // Paused again during the countdown: the pause screen takes over, the game stays still.
  if (Prikazan(PauzaMeni)) {
    gameObject()->SetActive(false);
    return;
  }
  const double proteklo = E().realtimeSinceStartup - pocetak_;
  const int korak = static_cast<int>(proteklo / kKorakNastavka);
  if (korak >= kKoracaNastavka) {
    gameObject()->SetActive(false);
    E().timeScale = 1;
    Log::Info("Flappy, the countdown is over: the game goes on");
    return;
  }
  if (Broj) {
    Broj->text = std::to_string(kKoracaNastavka - korak);
    // Each number comes in big and settles.
    const float u = static_cast<float>(proteklo / kKorakNastavka - korak);
    const float s = 1 + 0.35f * std::max(0.f, 1 - 4 * u);
    Broj->gameObject()->localScale = {s, s, 1};
  }
}

// ---------------------------------------------------------------- scene helpers

void PratiKameru::LateUpdate() {
  // Only x follows, so the flyer rises and falls within a still view.
  if (!Meta) return;
  Vec3 p = gameObject()->position();
  p.x = Meta->position().x + Pomak;
  gameObject()->SetPosition(p);
}

void UputstvoTap::Update() {
  if (Igra && Igra->PoceoIgru) gameObject()->SetActive(false);
}

}  // namespace vurble
