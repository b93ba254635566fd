#include "games/arcade/fooddrop/FoodDrop.h"

#include <algorithm>

#include "games/arcade/common/ArcadeCommon.h"
#include "games/arcade/fooddrop/FoodDropKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "platform/render/Animation.h"
#include "platform/render/Text.h"
#include "shell/ServiceLinks.h"
#include "shell/SystemBridge.h"

namespace vurble {

using namespace fooddrop;
using arcade::Prikazan;
using arcade::Pusti;

// Each limit belongs to the next step: at e = 9.9 the wait is 1.5 s, at exactly 10 it is 0.8 s.
// From 200 s on it stays at 0.35 s.
float fooddrop::Razmak(double e) {
  if (e < 10) return 1.5f;
  if (e < 20) return 0.8f;
  if (e < 40) return 0.6f;
  if (e < 70) return 0.5f;
  if (e < 100) return 0.4f;
  if (e < 200) return 0.375f;
  return 0.35f;
}

// ---------------------------------------------------------------- UputstvoDrop

void UputstvoDrop::Start() {
  FoodStart = Store::AddInt(keys::FoodStart);
  if (Odbrojavanje) Odbrojavanje->text.clear();
  if (FoodStart >= kBezUputstva) Pocni();
}

void UputstvoDrop::Update() {
  if (!moze) return;
  if (Input::GetMouseButtonUp(0) || (Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu()))
    Pocni();
}

void UputstvoDrop::Pocni() {
  // moze falls on the first call, so a later tap, or one after the skip in Start, can't begin a
  // second countdown.
  if (!moze) return;
  moze = false;
  if (Uputstvo) Uputstvo->SetActive(false);
  StartRoutine("Odbrojavaj", Odbrojavaj());
}

// Every wait of the countdown and of the throws is counted from the moment it was due, not from
// the frame that noticed it ended: what a frame overshoots is not lost, so the game throws the
// same fruit at the same moments at any refresh rate.
Routine UputstvoDrop::Odbrojavaj() {
  Animation* skala = Odbrojavanje ? Odbrojavanje->gameObject()->GetComponent<Animation>() : nullptr;
  const double pocetak = E().time;
  double kraj = pocetak;
  for (const char* broj : {"3", "2", "1", "0"}) {
    if (Odbrojavanje) Odbrojavanje->text = broj;
    if (skala) skala->Play("ScaleCount", 1, 0);
    Pusti(broj[0] == '0' ? StartZvuk : SecZvuk);
    kraj += kKorakOdbrojavanja;
    co_await Wait(kraj - E().time);
  }
  if (KontrolaGame) {
    if (auto* k = KontrolaGame->GetComponent<KontrolaVocke>()) k->PocetakBacanja = kraj;
    KontrolaGame->SetActive(true);
  }
  gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- KontrolaVocke

void KontrolaVocke::Start() {
  links::CountPlay(links::Counter::Food);
  SystemBridge::SetOrientation("Portrait");
  // The game runs at the display's rate: every fall and wait is on game time.
  Log::Info("KontrolaVocke, a frame rate of 300 was asked for; the display's rate is kept");
  const double sada = E().time;
  if (PocetakBacanja < 0 || PocetakBacanja > sada) PocetakBacanja = sada;
  // The real time at which throwing began: the frame's, less the game time since it was due.
  PocetnoVreme = static_cast<float>(E().realtimeSinceStartup - (sada - PocetakBacanja));
  StartRoutine("Bacanje", Bacanje());
}

Routine KontrolaVocke::Bacanje() {
  double sledece = PocetakBacanja + kPrvoBacanje;
  for (;;) {
    co_await Wait(sledece - E().time);
    // Every throw due by now, each timed from its own moment (one frame may hold two).
    while (E().time >= sledece - 1e-9) {
      Baci();
      const double kasni = E().time - sledece;
      sledece += Razmak(E().realtimeSinceStartup - kasni - PocetnoVreme);
    }
  }
}

void KontrolaVocke::Baci() {
  ++brojBacanja;
  if (Random::Range(0, 100) >= kDobra)
    BaciIz(OkVockeHolder, OkVockeHolder2);
  else
    BaciIz(PokvareneVockeHolder, PokvareneVockeHolder2);
}

void KontrolaVocke::BaciIz(GameObject* bazen, GameObject* uVazduhu) {
  if (!bazen || !uVazduhu) return;
  if (bazen->childCount() == 0) {
    Log::Error("KontrolaVocke, no fruit left in " + bazen->name + ": this throw is skipped");
    return;
  }
  GameObject* vocka = bazen->children()[static_cast<size_t>(Random::Range(0, bazen->childCount()))];
  // Moved before it is activated: Dobra judges by the parent, and a fruit that has left the pool
  // can't be drawn again while it falls.
  vocka->SetParent(uVazduhu);
  vocka->SetActive(true);
}

std::string KontrolaVocke::RaycastFunct() const {
  // The vurble:: is needed, because inside the class the plain name finds this method and hides
  // the free function.
  return vurble::RaycastFunct(Camera::main(), Input::mousePosition().xy(), 30);
}

void KontrolaVocke::Pauziraj() {
  arcade::Pauziraj(Hud, PauseMeni);
}

void KontrolaVocke::Update() {
  if (Input::GetKeyUp(Key::Back) && !Prikazan(PauseMeni) && !pauzaBilaOtvorena_ &&
      !Prikazan(KrajEkranGame) && !links::ReklamaNaEkranu())
    Pauziraj();

  if (Input::GetMouseButton(0)) {
    if (RaycastFunct() == "PauzaDugme") {
      Pauziraj();
    } else if (!Prikazan(PauseMeni) && Kubin) {
      if (const Camera* cam = Camera::main()) {
        // The pet follows the finger across the picture; a pointer beyond its edges (the
        // side bars of a wide window, or outside the window while the button is held) holds
        // the pet at the edge instead of taking it out of sight.
        const Rect view = cam->WorldRect();
        Vec3 p = Kubin->position();
        p.x =
            std::clamp(cam->ScreenToWorld(Input::mousePosition().xy()).x, view.x, view.x + view.w);
        Kubin->SetPosition(p);
      }
    }
  }
}

void KontrolaVocke::LateUpdate() {
  pauzaBilaOtvorena_ = Prikazan(PauseMeni);
}

// ---------------------------------------------------------------- ImpactVocke

void ImpactVocke::Start() {
  Score = 0;
  if (!Kubin) {
    High = links::StoredBest(kRekord);
    if (HighScoreText) HighScoreText->text = std::to_string(High);
  }
}

void ImpactVocke::OnTriggerEnter(Collider& other) {
  GameObject* vocka = other.gameObject();
  // Only fruit in the air count (a fruit hidden with the others at the end is no longer there).
  if (!vocka || !vocka->GetComponent<VockaAktivirana>() || !vocka->activeInHierarchy()) return;
  // Read before SetParent: back in a pool the fruit has another parent and would count as rotten.
  const bool dobra = VockaAktivirana::Dobra(vocka);
  vocka->SetActive(false);

  if (Kubin) {
    if (Otvorena) Otvorena->SetActive(true);
    if (Zatvorena) Zatvorena->SetActive(false);
    // A new bite restarts the wait: with bites at 0 and 0.1 s the mouth closes at 0.3 s, not at
    // 0.2 s.
    StopRoutine("Zatvori");
    StartRoutine("Zatvori", Zatvori());
    if (dobra) {
      Pusti(PojeoZvuk);
      vocka->SetParent(OkVockeHolder);
      ++Score;
    } else {
      Pusti(UmroZvuk);
      Kraj();
      vocka->SetParent(PokvareneVockeHolder);
    }
    return;
  }

  if (!dobra) {
    vocka->SetParent(PokvareneVockeHolder);
    return;
  }
  // The first seven misses show as 1/8 to 7/8; the eighth ends the run instead of writing 8/8. The
  // 8 in the text has to follow kPromasaja.
  ++PromasheneVocke;
  if (PromasheneVocke >= kPromasaja) {
    Pusti(UmroZvuk);
    Kraj();
  } else if (PromashajiText) {
    PromashajiText->text = std::to_string(PromasheneVocke) + "/8";
  }
  vocka->SetParent(OkVockeHolder);
}

// The run is over: throwing and dragging stop, the fruit go, the end screen shows the scores.
void ImpactVocke::Kraj() {
  Poginuo = true;
  if (Kontrola) Kontrola->SetActive(false);
  if (ZadnjiEkran) ZadnjiEkran->SetActive(true);
  // With their parent hidden, fruit still in the air are no longer activeInHierarchy, so
  // OnTriggerEnter turns them away from here on.
  if (Vocke) Vocke->SetActive(false);
  if (PromashajiText) PromashajiText->text.clear();
  Dead();
}

void ImpactVocke::Dead() {
  High = links::RecordBestScore(kRekord, Score, links::Publish::NewBest).best;
  if (HighScoreText) HighScoreText->text = std::to_string(High);
  if (ScoreText) ScoreText->text = std::to_string(Score);
  if (HUD) HUD->SetActive(false);
}

Routine ImpactVocke::Zatvori() {
  co_await Wait(kUstaOtvorena);
  if (Otvorena) Otvorena->SetActive(false);
  if (Zatvorena) Zatvorena->SetActive(true);
}

// ---------------------------------------------------------------- VockaAktivirana

bool VockaAktivirana::Dobra(const GameObject* vocka) {
  return vocka && vocka->parent() && vocka->parent()->name == kDobreUVazduhu;
}

void VockaAktivirana::OnEnable() {
  auto* put = gameObject()->GetComponent<Animation>();
  if (!put) return;
  // Picks one of VockaNaDole0 to VockaNaDole4, the names under which the scene adds the clips to
  // each fruit.
  put->Play("VockaNaDole" + std::to_string(Random::Range(0, kPutanja)), 1, 0);
  // At the top of its path at once: the physics step must not see it where it was caught.
  put->Sample();
}

}  // namespace vurble
