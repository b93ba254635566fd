#include "games/arcade/watchout/WatchOut.h"

#include <algorithm>

#include "games/arcade/common/ArcadeCommon.h"
#include "games/arcade/common/ArcadeMessages.h"
#include "games/arcade/watchout/WatchOutKeys.h"
#include "games/arcade/watchout/WatchOutMessages.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "platform/render/Animation.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "shell/ServiceLinks.h"

namespace vurble {

using namespace watchout;
using arcade::Prikazan;
using arcade::Pusti;

float watchout::Pauza(int broj) {
  if (broj < 5) return 0.5f;
  if (broj < 10) return 0.4f;
  return 0.03f;
}

// ---------------------------------------------------------------- KontrolaWatchOut

KontrolaWatchOut::KontrolaWatchOut() {
  On(msg::Poginuo, [this] { Poginuo(); });
  On(msg::KrajJedne, [this] { KrajJedne(); });
}

void KontrolaWatchOut::Start() {
  NovaRunda();
}

std::string KontrolaWatchOut::RaycastFunct() const {
  return vurble::RaycastFunct(Camera::main(), Input::mousePosition().xy(), 30);
}

void KontrolaWatchOut::Pauziraj() {
  Pauza = true;
  arcade::Pauziraj(HUD, PauzaEkran);
}

void KontrolaWatchOut::NovaRunda() {
  LevoVeliki = Random::Range(0, 100) < 50;
  rundaZavrsena_ = false;
  if (!Kraj) {
    for (size_t i = 0; i < Delovi.size(); ++i) {
      if (!Delovi[i]) continue;
      // Entries 0 and 1 belong to the left side, 2 and 3 to the right.
      Delovi[i]->localPosition = {i < 2 ? -kStartX : kStartX, 0, 0};
      // A jump of the last turn still in the air ends here: the figure stands at the start, and
      // the jump's end no longer ends the new turn.
      if (auto* a = Delovi[i]->GetComponent<Animation>()) a->Stop();
      if (GameObject* skakac = Delovi[i]->Find("Skakac")) {
        skakac->localPosition = {0, 0, 0};
        skakac->localScale = {1, 1, 1};
      }
    }
    if (Levo) Levo->SetPosition({0, kTloY, 0});
    if (Desno) Desno->SetPosition({0, kTloY, 0});
  }
  const bool prviPar = LevoVeliki;  // Delovi 0 and 3 with the big one on the left
  for (size_t i = 0; i < Delovi.size(); ++i) {
    // With the big one on the left, 0 and 3 are shown and 1 and 2 hidden; otherwise it is the
    // other way round. Either way each side has one figure.
    const bool par03 = i == 0 || i == 3;
    if (Delovi[i]) Delovi[i]->SetActive(par03 == prviPar);
  }
}

void KontrolaWatchOut::Skok(bool levo) {
  // Finds the figure shown on that side: on the left 0 if it is the big one, else 1; on the right
  // 3 if it is the small one, else 2.
  const size_t i = levo ? (LevoVeliki ? 0 : 1) : (LevoVeliki ? 3 : 2);
  if (!Delovi[i]) return;
  if (auto* a = Delovi[i]->GetComponent<Animation>()) a->Play("Skok", 1, 0);
}

void KontrolaWatchOut::Update() {
  // The back key pauses a live run like the pause button.
  if (Input::GetKeyUp(Key::Back) && !Kraj && !Prikazan(PauzaEkran) && !pauzaBilaOtvorena_ &&
      !links::ReklamaNaEkranu())
    Pauziraj();

  // The pause button pauses at any moment of a live run; the sides take one jump each a turn.
  if (Input::GetMouseButtonDown(0) && !Kraj && !Prikazan(PauzaEkran)) {
    if (RaycastFunct() == "PauzaDugme") {
      Pauziraj();
    } else if (const Camera* cam = Camera::main(); cam && BrojKlikaLevo + BrojKlikaDesno < 2) {
      const bool levo = cam->ScreenToWorld(Input::mousePosition().xy()).x < 0;
      int& klikovi = levo ? BrojKlikaLevo : BrojKlikaDesno;
      if (klikovi == 0) {
        Pusti(Jump);
        Skok(levo);
        ++klikovi;
        if (BrojKlikaLevo + BrojKlikaDesno == 1) StartRoutine("Poen", Poen());
      }
    }
  }

  if (Prikazan(PauzaEkran)) return;
  // Distances are per 60 Hz frame: the same speed at any refresh rate.
  const float korak = Brzina * E().deltaTime * 60;
  auto tr = [korak](GameObject* g, float ka) {
    Vec3 p = g->position();
    const float dx = ka - p.x;
    p.x += std::clamp(dx, -korak, korak);
    g->SetPosition(p);
  };
  if (Levo && (!Kraj || LevoVeliki)) tr(Levo, 1000);
  if (Desno && (!Kraj || !LevoVeliki)) tr(Desno, -1000);
}

void KontrolaWatchOut::LateUpdate() {
  pauzaBilaOtvorena_ = Prikazan(PauzaEkran);
}

void KontrolaWatchOut::OnApplicationPause(bool paused) {
  // Leaving the app pauses a live run; coming back does not resume it by itself.
  if (paused && !Kraj && !Prikazan(PauzaEkran)) Pauziraj();
}

void KontrolaWatchOut::KrajJedne() {
  // A turn ends once: with both figures jumping, the second jump's end is not another turn's.
  if (Kraj || rundaZavrsena_) return;
  rundaZavrsena_ = true;
  StartRoutine("SledecaRunda", SledecaRunda());
}

Routine KontrolaWatchOut::SledecaRunda() {
  // Inside the class the plain name means the member Pauza, a flag, so the function needs its
  // namespace.
  co_await Wait(watchout::Pauza(broj));
  // The run can end during the wait, and then no new turn may put the figures back.
  if (Kraj) co_return;
  BrojKlikaLevo = 0;
  BrojKlikaDesno = 0;
  NovaRunda();
}

Routine KontrolaWatchOut::Poen() {
  co_await Wait(kDoPoena);
  // A hit less than kDoPoena after the jump costs the point.
  if (Kraj) co_return;
  ++broj;
  // Tested after the increment, so colour and speed change at 5, 10 and 15 points but not at 0.
  if (broj % 5 == 0) {
    PromeniBoju();
    Brzina += kUbrzanje;
  }
  if (Brojka) Brojka->text = std::to_string(broj);
}

void KontrolaWatchOut::PromeniBoju() {
  // Wraps to 0 after kBoja - 1, so Boje needs at least kBoja entries. Each return to 0 also swaps
  // the backgrounds: with prva true, the first is hidden and the second shown.
  BojaPoRedu = (BojaPoRedu + 1) % kBoja;
  for (SpriteRenderer* s : {Belo.get(), Sivo.get(), Belo2.get(), Sivo2.get()})
    if (s) s->color = Boje[static_cast<size_t>(BojaPoRedu)];
  if (BojaPoRedu != 0) return;
  if (PrvaPozadina) PrvaPozadina->SetActive(!prva);
  if (DrugaPozadina) DrugaPozadina->SetActive(prva);
  prva = !prva;
}

void KontrolaWatchOut::Poginuo() {
  if (Kraj) return;
  Pusti(GameOver);
  Kraj = true;
  if (ScoreText) ScoreText->text = std::to_string(broj);
  // The first score ever is the best, 0 too.
  const links::BestScore b = links::RecordBestScore(kRekord, broj, links::Publish::NewBest, true);
  if (HighscoreText) HighscoreText->text = std::to_string(b.best);
  StartRoutine("PokaziKraj", PokaziKraj());
}

Routine KontrolaWatchOut::PokaziKraj() {
  // Leaves the hit in view for a second before the end screen appears.
  co_await Wait(1);
  if (KrajEkran) KrajEkran->SetActive(true);
}

// ---------------------------------------------------------------- ObjasnjenjeWatch

void ObjasnjenjeWatch::Start() {
  // A player who has been through the cards before gets only the last one, Tap.
  if (Store::HasKey(keys::TutWatch)) {
    if (Sredina) Sredina->SetActive(false);
    if (Tap) Tap->SetActive(true);
    stanje = 3;
  }
}

void ObjasnjenjeWatch::Update() {
  // The pause screen lies over the explanation: what closes it does not also go on here.
  if (Prikazan(PauzaEkran) || pauzaBilaOtvorena_) return;
  const bool nazad = Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu();
  if (Input::GetMouseButtonUp(0)) {
    const std::string ispod = vurble::RaycastFunct(Camera::main(), Input::mousePosition().xy(), 30);
    if (ispod == "PauzaDugme")
      arcade::Pauziraj(HUD, PauzaEkran);
    else
      Dalje();
  } else if (nazad) {
    // The back key closes a panel of the explanation as a tap does; on the tap prompt, where
    // the next tap would start the run, it pauses.
    if (stanje >= 3)
      arcade::Pauziraj(HUD, PauzaEkran);
    else
      Dalje();
  }
}

void ObjasnjenjeWatch::LateUpdate() {
  pauzaBilaOtvorena_ = Prikazan(PauzaEkran);
  // The panel of this step gives way to the pause screen (its texts would show through it) and
  // comes back with Resume.
  const Ref<GameObject>* panel[] = {&Sredina, &Desno, &Levo, &Tap};
  if (stanje >= 0 && stanje < 4)
    if (const Ref<GameObject>& p = *panel[stanje]; p && p->activeSelf() == pauzaBilaOtvorena_)
      p->SetActive(!pauzaBilaOtvorena_);
}

void ObjasnjenjeWatch::Dalje() {
  auto sakrij = [](const Ref<GameObject>& o) {
    if (o) o->SetActive(false);
  };
  auto pokazi = [](const Ref<GameObject>& o) {
    if (o) o->SetActive(true);
  };
  switch (stanje) {
    case 0:
      sakrij(Sredina);
      pokazi(Desno);
      break;
    case 1:
      sakrij(Desno);
      pokazi(Levo);
      break;
    case 2:
      sakrij(Levo);
      pokazi(Tap);
      break;
    case 3:
      sakrij(Tap);
      pokazi(Kontrola);
      gameObject()->SetActive(false);
      Store::SetString(keys::TutWatch, "aa");
      break;
    default:
      break;
  }
  ++stanje;
}

// ---------------------------------------------------------------- the figures

void TriggerMali::OnTriggerEnter(Collider& other) {
  GameObject* go = other.gameObject();
  if (!go || go->name.find("Veliki") == std::string::npos) return;
  if (Efekat) Efekat->SetActive(true);
  if (Sprajt) Sprajt->SetActive(false);
  E().SendMessage(obj::Kontrola, msg::Poginuo);
  if (GameObject* efekat = E().Find("PustiEfekat"))
    if (auto* p = efekat->GetComponent<PustiEfekat>()) p->PustiEff(gameObject()->position());
  gameObject()->SetActive(false);
}

ZavrshioSkok::ZavrshioSkok() {
  On(msg::Hop, [this] { Hop(); });
}

void ZavrshioSkok::Hop() {
  E().SendMessage(obj::Kontrola, msg::KrajJedne);
}

void SkriptaOpet::OnTriggerEnter(Collider&) {
  E().SendMessage(obj::Kontrola, msg::KrajJedne);
}

void PustiEfekat::PustiEff(Vec3 poz) {
  GameObject* go = gameObject();
  if (go->childCount() == 0) {
    Log::Error("PustiEfekat, the object has no effect to show");
    return;
  }
  // The first child is the effect. It is moved before it is shown, so it appears at the place of
  // the hit at once.
  GameObject* efekat = go->children()[0];
  efekat->SetPosition(poz);
  efekat->SetActive(true);
}

}  // namespace vurble
