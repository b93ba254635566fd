/*
 * Builds an endless climb out of pooled platforms and pick-ups. KontrolaPlatformi::Presao5Metra
 * runs one step at a time: it chooses a family from the height and the previous step, the family
 * chooses a pattern, and the pattern places platforms through short helpers such as O, F and L. A
 * placement wakes an inactive child of a holder, and an ordinary platform's holder may then ask
 * GenerishiPomociIMonstere for a pick-up on top. Behaviours on the platforms move them, answer
 * landings by messaging the holder, and deactivate them below the view, which frees them for
 * reuse. Pudla::Mrtav halts most of that movement and recycling.
 */
#include "games/jump/Platforme.h"

#include <algorithm>
#include <cmath>

#include "games/jump/JumpKeys.h"
#include "games/jump/JumpMessages.h"
#include "games/jump/JumpScene.h"
#include "games/jump/Pudla.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Store.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"

namespace vurble {

namespace jump {
// True once the top edge of the sprite is under the bottom edge of the view, so a sprite still
// partly in sight does not count. A missing sprite or camera gives false, which keeps callers from
// retiring a platform they cannot judge.
bool IspodPogleda(const SpriteRenderer* s) {
  const Camera* cam = Camera::main();
  if (!s || !cam) return false;
  const Rect v = cam->WorldRect();
  const Rect b = s->Bounds();
  return b.y + b.h < v.y;
}
}  // namespace jump

namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kBrzinaLevoDesno = 1.4f;  // units a second at animation speed 1
constexpr float kIvica = 2.3f;            // the movers turn here
constexpr float kGoreDole = 0.6f;         // up-down swing, units from the middle
constexpr float kGoreDoleHz = 0.45f;      // swings a second at speed 1

SpriteRenderer* Slika(GameObject* go) {
  return go->GetComponent<SpriteRenderer>();
}

}  // namespace

// ================================================================== platform pools

GameObject* HolderPlatformi::PrviSlobodan() const {
  // The active flag is the pool's whole bookkeeping: an inactive child is free, and deactivating a
  // platform anywhere returns it to the pool.
  for (GameObject* d : gameObject()->children())
    if (!d->activeSelf()) return d;
  return nullptr;
}

int HolderPlatformi::Slobodnih() const {
  int n = 0;
  for (GameObject* d : gameObject()->children()) n += d->activeSelf() ? 0 : 1;
  return n;
}

int HolderPlatformi::UUpotrebi() const {
  return gameObject()->childCount() - Slobodnih();
}

// Takes the first free child, moves it and then activates it, so code that runs on enabling finds
// the new position. PosleNamestanja comes last and can override what enabling did. The z of the
// request is dropped. Returns null when no child is free, and nothing is placed.
GameObject* HolderPlatformi::NamestiNaPoziciji(Vec3 pozicija, int pomoc) {
  GameObject* p = PrviSlobodan();
  if (!p) {
    // The counter rises on each failed placement but only the first one logs, so a full pool does
    // not flood the log.
    if (ostao_bez++ == 0)
      Log::Error(std::string(TypeName()) + ", no free platform in " + gameObject()->name + " (" +
                 std::to_string(gameObject()->childCount()) +
                 " in use): this placement and later ones are skipped while the pool is full");
    return nullptr;
  }
  p->SetPosition({pozicija.x, pozicija.y, 0});
  p->SetActive(true);
  PosleNamestanja(p, pomoc);
  return p;
}

// Decodes pomoc: 0 draws a pick-up with odds that fall with height, -2 puts a spring there
// outright, -1 leaves the platform bare, and 21 or more names an exact code, so 30 asks for code
// 9. Other positive values draw a code below pomoc, which must then pass a second,
// height-dependent draw.
void HolderObicnePlatforme::PosleNamestanja(GameObject* p, int pomoc) {
  GenerishiPomociIMonstere* g = PomociIMonsteriHolder;
  if (!g) return;
  const Vec3 pos = p->position();
  if (pomoc == 0)
    g->PostaviNesto(pos);
  else if (pomoc == -2)
    g->PostaviFeder(pos);
  else if (pomoc >= 21)
    g->PostaviTacno(pomoc - 21, pos);
  else if (pomoc != -1)
    g->PostaviTacnoProcenat(Random::Range(0, pomoc), pos);
}

namespace {
void Ubrzaj(GameObject* p) {
  if (auto* n = p->GetComponent<Njihanje>()) {
    const float r = Random::Range(0.02f, 0.04f);
    n->brzina = n->brzina > 0 ? n->brzina + r : n->brzina - r;
  }
}
}  // namespace

void HolderLevoDesno2Platforme::PosleNamestanja(GameObject* p, int) {
  Ubrzaj(p);
}
void HolderLazne2::PosleNamestanja(GameObject* p, int) {
  Ubrzaj(p);
}

// Only pomoc 1 arms the fading. The message goes to the first grandchild, matching
// NestajanjeSprite, which climbs two parents to reach its platform.
void HolderNestajajuceplatforme::PosleNamestanja(GameObject* p, int pomoc) {
  if (pomoc != 1 || p->childCount() == 0 || p->GetChild(0)->childCount() == 0) return;
  E().SendMessage(p->GetChild(0)->GetChild(0), msg::PotvrdiGashenje);
}

HolderPrekidaciPlatforme::HolderPrekidaciPlatforme() {
  On(msg::PromeniStanje, [] { PromeniStanje(); });
}

// Moves the shared state one step along 0, 1, 2, 1, 0 and back up. At 2 the upward branch sets 1
// and turns down; at 0 the downward branch sets 1 and turns up. The state is static, so switch
// platforms under any holder react to the same change.
void HolderPrekidaciPlatforme::PromeniStanje() {
  if (naGore) {
    if (S <= 1) {
      ++S;
    } else {
      S = 1;
      naGore = false;
    }
  } else {
    if (S >= 1) {
      --S;
    } else {
      S = 1;
      naGore = true;
    }
  }
}

HolderPomeranjePlatforme::HolderPomeranjePlatforme() {
  On(msg::SkocioNa, [this](int i) { SkocioNa(i); });
}

// Numbers the children in order. A platform sends this index back when it is landed on, and
// SkocioNa uses it to find the next link, so Deca must keep the same order as the indices.
void HolderPomeranjePlatforme::Start() {
  Deca.clear();
  int i = 0;
  for (GameObject* d : gameObject()->children()) {
    Deca.emplace_back(d);
    if (auto* p = d->GetComponent<PomeranjePlatforma>()) p->index = i;
    ++i;
  }
}

// Activation has just shown the arrows in PomeranjePlatforma::OnEnable, so they are hidden here,
// afterwards, for the first link. The chain may then grow until it reaches 15 units above this
// platform.
void HolderPomeranjePlatforme::PosleNamestanja(GameObject* p, int) {
  E().SendMessage(p, msg::UgasiStrelice);
  visina = p->position().y + 15;
}

// Brings in the next link of the chain after a landing on link index, unless the last link already
// stood at or above visina. The indices wrap: with three children, a landing on 2 brings back 0.
// The test for an empty Deca must precede the modulo, which would divide by zero.
void HolderPomeranjePlatforme::SkocioNa(int index) {
  if (TrenutnaVisina >= visina || Deca.empty()) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  // The new link goes in at seven eighths of the view's height, so its place depends on where the
  // camera is at the landing, not on the previous link.
  TrenutnaVisina = cam->ViewportToWorld({0, 7.f / 8}).y;
  const size_t sledeci = static_cast<size_t>(index + 1) % Deca.size();
  if (GameObject* d = Deca[sledeci]) {
    d->SetPosition({-2, TrenutnaVisina, 0});
    d->SetActive(true);
  }
  // The hint is shown at the first link that follows a landing, and the stored key keeps it from
  // being shown again.
  if (!Store::HasKey(keys::TapMove)) {
    if (TapMove) {
      TapMove->SetPosition({0, TrenutnaVisina - 1, 0});
      TapMove->SetActive(true);
    }
    Store::SetString(keys::TapMove, "aaa");
  }
}

HolderPojavljivanjePlatforme::HolderPojavljivanjePlatforme() {
  On(msg::SkocioNa, [this](int i) { SkocioNa(i); });
}

void HolderPojavljivanjePlatforme::Start() {
  Deca.clear();
  int i = 0;
  for (GameObject* d : gameObject()->children()) {
    Deca.emplace_back(d);
    if (auto* p = d->GetComponent<PojavljivanjePlatforma>()) p->index = i;
    ++i;
  }
}

// Hands out the children in rotation without looking for a free one, so a child still in use can
// be moved. Only pomoc 5 makes the platform visible; with other values it is positioned and stays
// as it was, and SkocioNa reveals it once the one before it has been landed on.
GameObject* HolderPojavljivanjePlatforme::NamestiNaPoziciji(Vec3 pozicija, int pomoc) {
  // A placement can arrive before this holder's own Start, so the list is filled on demand.
  if (Deca.empty()) Start();
  if (Deca.empty()) return nullptr;
  GameObject* d = Deca[static_cast<size_t>(PomDeca) % Deca.size()];
  if (d) {
    d->SetPosition({pozicija.x, pozicija.y, 0});
    if (pomoc == 5) d->SetActive(true);
  }
  PomDeca = (PomDeca + 1) % static_cast<int>(Deca.size());
  return d;
}

// Hides the platform just landed on and shows the next in rotation. The order matters with a
// single child: both indices are then 0, and hiding first leaves it visible.
void HolderPojavljivanjePlatforme::SkocioNa(int index) {
  Log::Info("Skocio na: " + std::to_string(index));
  if (Deca.empty()) return;
  const size_t i = static_cast<size_t>(index) % Deca.size();
  if (GameObject* d = Deca[i]) d->SetActive(false);
  if (GameObject* d = Deca[(i + 1) % Deca.size()]) d->SetActive(true);
}

// ================================================================== platform behaviours

void Njihanje::OnEnable() {
  pomak = 0;
  faza = 0;
}

// Moves the first child and leaves the platform object where the pool put it, so the swing stays
// measured from a fixed base. The movement freezes while the jumper is dead.
void Njihanje::Update() {
  if (Pudla::Mrtav || gameObject()->childCount() == 0) return;
  GameObject* vrh = gameObject()->GetChild(0);
  const float dt = E().deltaTime;
  if (uspravno) {
    // At speed 1 the phase gains 0.45 of a turn a second. Taking off one full turn keeps it small,
    // so the sine does not lose precision over a long run. A negative speed mirrors the swing and
    // does not change its rate.
    faza += dt * std::fabs(brzina) * kGoreDoleHz * kTwoPi;
    if (faza > kTwoPi) faza -= kTwoPi;
    pomak = kGoreDole * std::sin(faza) * (brzina < 0 ? -1.f : 1.f);
    vrh->localPosition.y = pomak;
    return;
  }
  const float x0 = gameObject()->position().x;
  pomak += brzina * kBrzinaLevoDesno * dt;
  // The limit applies to the world position, base plus offset. With the base at 1 and an offset of
  // 1.4 the sum is 2.4, so the offset is cut to 1.3 and the speed turned negative. Setting the
  // sign outright, not flipping it, prevents jitter at the edge.
  if (x0 + pomak > kIvica) {
    pomak = kIvica - x0;
    brzina = -std::fabs(brzina);
  } else if (x0 + pomak < -kIvica) {
    pomak = -kIvica - x0;
    brzina = std::fabs(brzina);
  }
  vrh->localPosition.x = pomak;
}

// Returns the platform two levels up to its pool once this sprite has left the view at the bottom.
// Nothing is retired while the jumper is dead.
void ObicnaSprite::Update() {
  if (Pudla::Mrtav) return;
  if (!jump::IspodPogleda(Slika(gameObject()))) return;
  GameObject* roditelj = gameObject()->parent();
  GameObject* platforma = roditelj ? roditelj->parent() : nullptr;
  if (!platforma) {
    Log::Error("ObicnaSprite, " + gameObject()->name + " has no platform two levels up");
    // Disabling the component stops the same error from being logged on the following frames.
    SetEnabled(false);
    return;
  }
  platforma->SetActive(false);
}

// The same retirement as in ObicnaSprite for objects whose sprite sits one level below the pooled
// object.
void UgasiCaleta::Update() {
  if (Pudla::Mrtav) return;
  if (!jump::IspodPogleda(Slika(gameObject()))) return;
  if (GameObject* r = gameObject()->parent()) r->SetActive(false);
}

// Passes the message up to the holder, which advances the state that CiljX reads for all the
// switch platforms.
PrekidacPlatforma::PrekidacPlatforma() {
  On(msg::PromeniStanje, [this] {
    if (GameObject* r = gameObject()->parent()) E().SendMessage(r, msg::PromeniStanje);
  });
}

// The clamp keeps the index within three entries whatever S holds. Kontra mirrors the order, so at
// state 0 a mirrored platform heads for entry 2 while the others head for entry 0.
float PrekidacPlatforma::CiljX() const {
  const int s = std::clamp(HolderPrekidaciPlatforme::S, 0, 2);
  return Pozicije[static_cast<size_t>(Kontra ? 2 - s : s)];
}

void PrekidacPlatforma::Update() {
  GameObject* go = gameObject();
  Vec3 p = go->position();
  const float korak = 0.2f * E().deltaTime * 60;  // 0.2 units a 60 Hz frame
  const float d = CiljX() - p.x;
  // Snaps when the target is nearer than one step, since stepping past it would make the platform
  // shake around it. The step is 12 units a second: 0.2 at 60 frames a second, 0.4 at 30. The
  // fixed 0.2 keeps the snap distance from shrinking at higher frame rates.
  if (std::fabs(d) < korak || std::fabs(d) < 0.2f)
    p.x = CiljX();
  else
    p.x += d > 0 ? korak : -korak;
  go->SetPosition(p);
}

PomeranjePlatforma::PomeranjePlatforma() {
  On(msg::SkocioNaMene, [this] { SkocioNaMene(); });
  On(msg::UgasiStrelice, [this] {
    if (Strelice) Strelice->SetActive(false);
  });
}

// The child's name doubles as the permission to drag: KliktanjeNaPlatforme picks up only this
// exact name. Restoring it here makes a reused platform draggable again after SkocioNaMene renamed
// it.
void PomeranjePlatforma::OnEnable() {
  if (Strelice) Strelice->SetActive(true);
  if (gameObject()->childCount() > 0) gameObject()->GetChild(0)->name = "PlatformaDetePomeranje";
}

void PomeranjePlatforma::OnDisable() {
  PrviPut = true;
}

// Handles the first landing since the platform was last disabled; later bounces on it do nothing.
// It breaks a drag in progress, renames the child so that no new drag can start, and then tells
// the holder to bring in the next link.
void PomeranjePlatforma::SkocioNaMene() {
  if (!PrviPut) return;
  PrviPut = false;
  if (GameObject* k = E().Find("KliktanjeNaPlatforme"))
    if (auto* kp = k->GetComponent<KliktanjeNaPlatforme>()) kp->PrekiniDrzanje(gameObject());
  if (gameObject()->childCount() > 0) gameObject()->GetChild(0)->name = "PlatformaDetePomeranje2";
  if (GameObject* r = gameObject()->parent()) E().SendMessage(r, msg::SkocioNa, index);
}

KliktanjeNaPlatforme::KliktanjeNaPlatforme() {
  On(msg::PrekiniDrzanje, [this](const MessageArg& a) { PrekiniDrzanje(a.Object()); });
}

// Lets go only if t is the platform now held, so a landing on one link does not interrupt the
// dragging of another.
void KliktanjeNaPlatforme::PrekiniDrzanje(GameObject* t) {
  if (t && PrivremeniCale.get() == t) {
    Pomeraj = false;
    PrivremeniCale = nullptr;
  }
}

void KliktanjeNaPlatforme::Update() {
  Camera* cam = Camera::main();
  if (!cam) return;
  if (Input::GetMouseButtonDown(0)) {
    Collider* c = RaycastCollider(cam, Input::mousePosition().xy(), 30);
    // The collider is on the named child, but the drag moves its parent, the pooled platform. A
    // child without a parent is therefore ignored.
    if (c && c->gameObject()->name == "PlatformaDetePomeranje" && c->gameObject()->parent()) {
      Privremeni = c->gameObject();
      PrivremeniCale = c->gameObject()->parent();
      Pomeraj = true;
    }
  }
  if (Pomeraj && PrivremeniCale && !Pudla::Mrtav) {
    // Under the finger, within the picture: a pointer beyond its edges (the bars beside it in
    // a wide window, or outside the window while the button is held) holds the platform at
    // the edge, in sight.
    const Vec2 w = cam->ScreenToWorld(Input::mousePosition().xy());
    const Rect view = cam->WorldRect();
    PrivremeniCale->SetPosition(
        {std::clamp(w.x, view.x, view.x + view.w), std::clamp(w.y, view.y, view.y + view.h), 0});
  }
  // The release is handled last, so the platform still takes the pointer's position from the frame
  // in which the button goes up.
  if (Input::GetMouseButtonUp(0)) Pomeraj = false;
}

PojavljivanjePlatforma::PojavljivanjePlatforma() {
  On(msg::SkocioNaMene, [this] {
    if (GameObject* r = gameObject()->parent()) E().SendMessage(r, msg::SkocioNa, index);
  });
}

NestajanjeSprite::NestajanjeSprite() {
  On(msg::PotvrdiGashenje, [this] { UgasiSe = true; });
  On(msg::Nestani, [this] { Nestani(); });
}

// Makes the next appearance count as a first sight again and drops a pending fade, which would
// otherwise strike the platform after it had been reused elsewhere.
void NestajanjeSprite::OnDisable() {
  video_ = false;
  CancelInvoke(msg::Nestani);
}

// Waits for the sprite to enter the view's vertical span. On the first sight an armed platform
// gets a timer of 1 to 4 seconds; video_ stops the timer from being started again each frame.
// Arming must come before that first sight, as later frames start no timer.
void NestajanjeSprite::Update() {
  const SpriteRenderer* s = Slika(gameObject());
  const Camera* cam = Camera::main();
  if (!s || !cam) return;
  const Rect v = cam->WorldRect();
  const Rect b = s->Bounds();
  const bool vidi = b.y <= v.y + v.h && b.y + b.h >= v.y;
  if (vidi && !video_) {
    video_ = true;
    if (UgasiSe) Invoke(msg::Nestani, Random::Range(1.f, 4.f));
  }
  // A platform that drops out of view is disarmed before it goes back to the pool, so its next use
  // does not fade unless PotvrdiGashenje arrives again.
  if (!Pudla::Mrtav && b.y + b.h < v.y) {
    UgasiSe = false;
    GameObject* r = gameObject()->parent();
    if (GameObject* p = r ? r->parent() : nullptr) p->SetActive(false);
  }
}

// Clearing the flag before firing the trigger allows one fade per arming. The Animator is looked
// up on the platform two levels above the sprite.
void NestajanjeSprite::Nestani() {
  if (!UgasiSe) return;
  UgasiSe = false;
  GameObject* r = gameObject()->parent();
  GameObject* p = r ? r->parent() : nullptr;
  if (auto* a = p ? p->GetComponent<Animator>() : nullptr) a->SetTrigger("UgasiSe");
}

// Puts the picture back in its place, unrotated and opaque, so a reused platform does not keep the
// look it had when it was last disabled.
void VratiSliku::OnEnable() {
  GameObject* vrh = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
  GameObject* slika = vrh ? vrh->Find("Slika") : nullptr;
  if (!slika) return;
  slika->localPosition = pozicija;
  slika->localEuler = {};
  if (auto* s = slika->GetComponent<SpriteRenderer>()) s->color.a = 1;
}

// A landing only starts the animation; the platform stays active until Nestajem arrives and
// returns it to the pool.
PlatformaKojaNestaje::PlatformaKojaNestaje() {
  On(msg::UgasiSeSkocio, [this] {
    if (auto* a = gameObject()->GetComponent<Animator>()) a->SetTrigger("UgasiSe");
  });
  On(msg::Nestajem, [this] { gameObject()->SetActive(false); });
}

// ================================================================== pick-ups

GameObject* HolderPomoci::NamestiNaPoziciji(Vec3 pozicija) {
  for (GameObject* d : gameObject()->children()) {
    if (d->activeSelf()) continue;
    d->SetPosition({pozicija.x, pozicija.y, 0});
    d->SetActive(true);
    return d;
  }
  if (ostao_bez++ == 0)
    Log::Error(std::string(TypeName()) + ", no free pick-up in " + gameObject()->name + " (" +
               std::to_string(gameObject()->childCount()) +
               " in use): this placement and later ones are skipped while the pool is full");
  return nullptr;
}

MonsteriSve::MonsteriSve() {
  On(msg::SklonjenMonster, [this] {
    ++izbegnuti;
    Log::Info("zaobisao monstera");
  });
}

SveKoske::SveKoske() {
  On(msg::PovecajBrojKoski, [] {});
  On(msg::NamestiNaPoziciji, [] {});
}

Koska::Koska() {
  On(msg::PokupioTe, [this](const MessageArg& a) { PokupioTe(a.Object()); });
  On(msg::PokupioTeBezMagnet, [this] { PokupioTeBezMagnet(); });
}

// Starts the flight towards cilj by fixing the starting point and setting the flag that Update
// waits for. Update works out the end and the control point afresh each frame.
void Koska::PokupioTe(GameObject* cilj) {
  if (!cilj) return;
  Kuche = cilj;
  const Vec3 s = gameObject()->position();
  const Vec3 e = cilj->position();
  StartX = s.x;
  StartY = s.y;
  EndX = e.x;
  EndY = e.y;
  ControllX = StartX + (StartX - EndX) * 0.125f;
  ControllY = StartY + (StartY - EndY) * 0.125f;
  PokupioTeBre = true;
}

void Koska::PokupioTeBezMagnet() {
  // The parent is told before the bone is switched off, and the flag is cleared so that a flight
  // in progress does not resume when the bone is reused.
  if (GameObject* r = gameObject()->parent()) E().SendMessage(r, msg::PovecajBrojKoski);
  PokupioTeBre = false;
  gameObject()->SetActive(false);
}

void Koska::Update() {
  if (!PokupioTeBre) return;
  GameObject* cilj = Kuche;
  // If the target disappears during the flight, the flight is called off and the bone stays where
  // it is, uncounted.
  if (!cilj) {
    PokupioTeBre = false;
    return;
  }
  BezierTime += E().deltaTime * (Pudla::ZmajKoske ? 3.7f : 1.3f);
  if (BezierTime >= 1) BezierTime = 0;
  // The target is read again each frame so the curve bends after a moving jumper, while its start
  // stays fixed.
  const Vec3 e = cilj->position();
  EndX = e.x;
  EndY = e.y;
  // The control point lies behind the start, away from the target, so the bone first swings back.
  // On one axis, start 0 and end 4 give control -2; at t 0.5 the curve gives 0 - 1 + 1 = 0, back
  // at the start, and the rest of the time covers the way to 4.
  ControllX = StartX + (StartX - EndX) * 0.5f;
  ControllY = StartY + (StartY - EndY) * 0.5f;
  const float t = BezierTime, u = 1 - t;
  CurveX = u * u * StartX + 2 * t * u * ControllX + t * t * EndX;
  CurveY = u * u * StartY + 2 * t * u * ControllY + t * t * EndY;
  gameObject()->SetPosition({CurveX, CurveY, 0});
  // Arrival is judged by distance, within 0.15 on both axes, because BezierTime is wrapped to 0
  // before it can be used as 1.
  if (std::fabs(CurveX - EndX) < 0.15f && std::fabs(CurveY - EndY) < 0.15f) {
    PokupioTeBre = false;
    if (GameObject* r = gameObject()->parent()) E().SendMessage(r, msg::PovecajBrojKoski);
    gameObject()->SetActive(false);
  }
}

// Gives the size of the draw for NestoZaBroj. Since 31 numbers win there, a larger range means
// fewer pick-ups: 31 in 200 below height 100, about 15 percent, and 31 in 1300 from 1500 up, about
// 2 percent.
int GenerishiPomociIMonstere::OpsegNesto(float y) {
  if (y < 100) return 200;
  if (y < 200) return 250;
  if (y < 400) return 300;
  if (y < 600) return 450;
  if (y < 800) return 600;
  if (y < 1000) return 750;
  if (y < 1100) return 850;
  if (y < 1300) return 900;
  if (y < 1500) return 1000;
  return 1300;
}

// The winning numbers are 30 to 60, and the width of each band is its weight: ten for the spring,
// then eight, four, six and three. Moving a limit changes both neighbours' odds.
int GenerishiPomociIMonstere::NestoZaBroj(int r) {
  if (r < 30) return kNista;
  if (r <= 39) return kFeder;
  if (r <= 47) return kElisa;
  if (r <= 51) return kTrampolina;
  if (r <= 57) return kRaketa;
  if (r <= 60) return kDupli;
  return kNista;
}

// Range for the second draw of a pick-up whose code is already chosen; TacnoPostavlja compares the
// number with a fixed limit per code.
int GenerishiPomociIMonstere::OpsegTacno(float y) {
  if (y < 100) return 10;
  if (y < 200) return 15;
  if (y < 400) return 20;
  if (y < 600) return 30;
  if (y < 800) return 40;
  if (y < 1000) return 50;
  if (y < 1100) return 60;
  return 80;
}

// For kFeder the limit of 25 numbers exceeds the ranges used below height 400, so it is certain
// there; from 1100 up it has 25 chances in 80. kTrampolina has 5 in 10 at the bottom and 5 in 80
// at the top. Codes without a case are refused.
bool GenerishiPomociIMonstere::TacnoPostavlja(int kod, int r) {
  switch (kod) {
    case kFeder:
    case kStit:
    case kMonster:
      return r <= 24;
    case kTrampolina:
    case kRaketa:
      return r <= 4;
    case kElisa:
      return r <= 2;
    case kDupli:
      return r <= 1;
    default:
      return false;
  }
}

void GenerishiPomociIMonstere::PostaviNesto(Vec3 p) {
  const int r = Random::Range(0, OpsegNesto(p.y));
  const int kod = NestoZaBroj(r);
  if (kod != kNista) Postavi(kod, p);
}

void GenerishiPomociIMonstere::PostaviTacnoProcenat(int kod, Vec3 p) {
  const int r = Random::Range(0, OpsegTacno(p.y));
  if (TacnoPostavlja(kod, r)) Postavi(kod, p);
}

void GenerishiPomociIMonstere::Postavi(int kod, Vec3 p) {
  switch (kod) {
    case kFeder:
      PostaviFeder(p);
      break;
    case kTrampolina:
      PostaviTrampolinu(p);
      break;
    case kElisa:
      PostaviElisu(p);
      break;
    case kRaketa:
      PostaviRaketu(p);
      break;
    case kDupli:
      PostaviDupli(p);
      break;
    case kStit:
      PostaviStit(p);
      break;
    case kMonster:
      PostaviMonstera(p);
      break;
    default:
      break;
  }
}

namespace {
// Lifts the pick-up above the platform's position by an amount chosen per kind. A holder that is
// not set means that kind is skipped.
void Na(HolderPomoci* h, Vec3 p, float visina) {
  if (h) h->NamestiNaPoziciji({p.x, p.y + visina, p.z});
}
}  // namespace

void GenerishiPomociIMonstere::PostaviFeder(Vec3 p) {
  Na(FederiHolder1, p, 0.2f);
}
void GenerishiPomociIMonstere::PostaviTrampolinu(Vec3 p) {
  Na(TrampolineHolder1, p, 0.172f);
}
void GenerishiPomociIMonstere::PostaviElisu(Vec3 p) {
  Na(EliseHolder1, p, 0.3f);
}
void GenerishiPomociIMonstere::PostaviRaketu(Vec3 p) {
  Na(RaketeHolder1, p, 0.367f);
}
void GenerishiPomociIMonstere::PostaviDupli(Vec3 p) {
  Na(DupliHolder1, p, 0.3f);
}
void GenerishiPomociIMonstere::PostaviStit(Vec3 p) {
  Na(StitoviHolder1, p, 0.3f);
}
void GenerishiPomociIMonstere::PostaviMonstera(Vec3 p) {
  Na(MonsteriHolder1, p, 0.563f);
}

// ================================================================== the generator

void KontrolaPlatformi::Start() {
  Polozeno.reserve(16);
  PozicijeX = Pozicije16_9;
  GenerishiGusteObicnePocetak(-5);
}

bool KontrolaPlatformi::Leti() const {
  const Pudla* p = PudlicaSkripta;
  return p && p->Leti();
}

// The helpers from here to S send one platform to one pool and skip it if that pool is not set. A
// full pool is not reported back, so a pattern can come out with gaps. Only O carries a pomoc
// value.
void KontrolaPlatformi::O(float x, float y, int pomoc) {
  if (Obicne) Obicne->NamestiNaPoziciji({x, y, 0}, pomoc);
}
void KontrolaPlatformi::F(float x, float y) {
  if (Lazne) Lazne->NamestiNaPoziciji({x, y, 0}, 0);
}
void KontrolaPlatformi::F2(float x, float y) {
  if (Lazne2) Lazne2->NamestiNaPoziciji({x, y, 0}, 0);
}
void KontrolaPlatformi::L(float x, float y) {
  if (LevoDesno) LevoDesno->NamestiNaPoziciji({x, y, 0}, 0);
}
void KontrolaPlatformi::L2(float x, float y) {
  if (LevoDesno2) LevoDesno2->NamestiNaPoziciji({x, y, 0}, 0);
}
void KontrolaPlatformi::U(float x, float y) {
  if (GoreDole) GoreDole->NamestiNaPoziciji({x, y, 0}, 0);
}
void KontrolaPlatformi::S(float x, float y) {
  if (Prekidaci) Prekidaci->NamestiNaPoziciji({x, y, 0}, 0);
}

void KontrolaPlatformi::GenerishiGusteObicnePocetak(float y0) {
  // The first run shows the tutorial in place of the dense rows. The key is stored at once, so
  // later runs take the branch below even if the tutorial was not finished.
  if (!Store::HasKey(keys::JumpTutorijal)) {
    Store::SetString(keys::JumpTutorijal, "aaa");
    if (Tutorijal) Tutorijal->SetActive(true);
    Obrazac("Tutorijal");
    return;
  }
  Obrazac("GenerishiGusteObicnePocetak");
  // The first row below the jumper's feet has one of its two platforms on a middle lane, so
  // every run starts with a platform under the jumper (a jumper standing over two rows without
  // one fell into the kill zone at its start). Its feet are 0.6 below its centre, a top is 0.16
  // tall.
  const float noge =
      (PudlicaSkripta ? PudlicaSkripta->gameObject()->position().y : jump::kPocetakY) - 0.7f;
  bool podNjim = false;
  for (int k = 1; k <= 24; ++k) {
    const float y = y0 + 0.8f * static_cast<float>(k);
    // The left platform draws from lanes 0 to 2 and the right from 3 to 5, so the two in a row
    // never share a lane.
    int levo = Random::Range(0, 3), desno = Random::Range(3, 6);
    // Picks the highest row still below noge: this row is under it and the next one is not. With
    // the jumper's centre at 0, noge is -0.7, so the row at -1 qualifies because the next lies at
    // -0.2.
    const bool prviIspod = !podNjim && y < noge && y0 + 0.8f * static_cast<float>(k + 1) >= noge;
    if (prviIspod) {
      podNjim = true;
      if (Random::Range(0, 2) == 0)
        levo = 2;
      else
        desno = 3;
    }
    O(C(levo), y, 1);
    O(C(desno), y, 1);
  }
}

// Lays the content of one step, 15 units above pocetna. The checks run in priority: the empty
// stretch of a moving section, the second half of a spring section, flight or revival, and last a
// random choice by height. The first two return early and so bypass the choice.
void KontrolaPlatformi::Presao5Metra(float pocetna) {
  const double sada = E().time;
  // A repeated call within 0.1 seconds is ignored, or one step would be laid twice. A negative
  // vremeKoraka means no step has run yet.
  if (vremeKoraka >= 0 && sada - vremeKoraka <= 0.1) return;
  vremeKoraka = sada;
  ++brojKoraka;
  Polozeno.clear();
  const float base = pocetna + 15;
  const Pudla* pudla = PudlicaSkripta;
  const bool leti = Leti();

  // Two steps after a moving section lay nothing, leaving room for the dragged chain. Flying ends
  // the wait and ordinary platforms return, with one more just above pocetna. PrethodnaPlatforma
  // stays 5 meanwhile, which leads the next normal step to case 10.
  if (PomeranjeBrojka > 0) {
    prethodnaPrethodna = PrethodnaPlatforma;
    if (leti) {
      GenerishiObicneDokLeti(base);
      PomeranjeBrojka = 0;
      Obrazac("NapraviJedan");
      O(C(2), pocetna + 2, 0);
    } else {
      --PomeranjeBrojka;
    }
    return;
  }
  // Completes the section begun in case 11. The spring platform there was the only one in its
  // step, so the first platform here lies 7 units above it if the steps are 5 apart. A jumper
  // already lifted by a power-up gets ordinary platforms instead.
  if (FederSkela >= 1) {
    prethodnaPrethodna = PrethodnaPlatforma;
    --FederSkela;
    if (pudla && (pudla->ElisaUkljucena || pudla->OdskocnaAktivna || pudla->RaketaAktivna))
      GenerishiObicneDokLeti(base);
    else
      GenerisiLazneSpec22(base);
    return;
  }
  int c = -1;
  if (leti || (pudla && pudla->Ozivljavanje)) {
    GenerishiObicneDokLeti(base);
    if (prethodnaPrethodna == 5) {
      Obrazac("NapraviJedan");
      O(C(2), pocetna + 5, 0);
    }
  } else {
    const float h = pocetna;
    int n;
    // The limit n opens up more cases with height: up to 75 only case 0 can be drawn, and at 180 n
    // is 5, so cases 0 to 4. Between 550 and 570 the negative n stands for a fixed case 13.
    if (h < 75)
      n = 1;
    else if (h < 125)
      n = 2;
    else if (h < 166)
      n = 3;
    else if (h < 200)
      n = 5;
    else if (h < 270)
      n = 7;
    else if (h < 350)
      n = 8;
    else if (h < 400)
      n = 10;
    else if (h < 450)
      n = 11;
    else if (h < 550)
      n = 12;
    else if (h < 570)
      n = -1;
    else
      n = 14;
    if (n < 0) {
      c = 13;
    } else {
      c = Random::Range(0, n);
      // Splits the two commonest openings further. Above 300 a drawn 0 becomes the spring section,
      // case 11, in 33 of 100 draws. A drawn 1 becomes case 9 or case 12 in 33 each and stays 1 in
      // the other 34.
      if (h > 300 && c == 0) {
        const int r = Random::Range(0, 100);
        c = r < 33 ? 9 : (r <= 65 ? 11 : 0);
      } else if (c == 1) {
        const int r = Random::Range(0, 100);
        c = r < 33 ? 9 : (r <= 65 ? 12 : 1);
      }
    }
  }
  // The step after a moving section overrides whatever was drawn, flight included, so that the
  // chain leads onto ordinary platforms.
  if (PrethodnaPlatforma == 5) c = 10;
  prethodnaPrethodna = PrethodnaPlatforma;
  switch (c) {
    // Four numbers lead to the plain family, which keeps it common as n grows: at n 10 they are
    // four of the ten draws.
    case 0:
    case 7:
    case 8:
    case 9:
      PrethodnaPlatforma = 0;
      Obicna(base);
      break;
    case 1:
      PrethodnaPlatforma = 1;
      LazneFamilija(base);
      break;
    case 2:
      PrethodnaPlatforma = 2;
      PrekidaciFamilija(base);
      break;
    case 3:
      PrethodnaPlatforma = 3;
      GoreDoleFamilija(base);
      break;
    case 4:
      if (Random::Range(0, 100) <= 49)
        LevoDesnoFamilija(base);
      else
        LevoDesno2Familija(base);
      PrethodnaPlatforma = 4;
      break;
    case 5:
      // The moving section gets at most one draw in ten here and is ruled out right after case 3;
      // the remaining draws fall back to plain platforms.
      if (prethodnaPrethodna == 3 || Random::Range(0, 100) <= 89) {
        PrethodnaPlatforma = 0;
        Obicna(base);
      } else {
        // The moving section: a tap-moved chain that the player keeps going by dragging, across
        // the 10 units the next two steps leave empty.
        PrethodnaPlatforma = 5;
        PomeranjeBrojka = 2;
        GenerishiPomeranje(base);
      }
      break;
    case 6:
    case 13:
      LevoDesno2Familija(base);
      prethodnaPrethodna = 13;
      break;
    case 10:
      PrethodnaPlatforma = 0;
      GenerishiObicnePoslePomeranje(base);
      break;
    case 11:
      FederSkela = 1;
      GenerisiLazneSpec21(base);
      break;
    case 12:
      LevoDesnoFamilija(base);
      PrethodnaPlatforma = 12;
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- families

void KontrolaPlatformi::Obicna(float y) {
  int r;
  if (y < 100)
    r = Random::Range(0, 25);
  else if (y < 155)
    r = Random::Range(0, 75);
  else if (y < 250)
    r = Random::Range(25, 100);
  else if (y < 300)
    r = Random::Range(25, 150);
  else if (y < 350)
    r = Random::Range(50, 200);
  else
    r = Random::Range(50, 300);
  if (r <= 24) return GenerishiGusteObicne(y);
  if (r <= 49) return GenerishiNormalObicne(y);
  if (r <= 74) return GenerishiHardObicne(y);
  if (r <= 99) return GenerishiUltraObicne(y);
  switch (Random::Range(0, 9)) {
    case 0:
      return ObicneKvadrat(y);
    case 1:
      return ObicneSrce(y);
    case 2:
      return ObicneX(y);
    case 3:
      return ObicneShiljak(y);
    case 4:
      return ObicneKvadrat2(y);
    case 5:
      return ObicneKvadrat3(y);
    case 6:
      return ObicneKvadrat4(y);
    case 7:
      return ObicneKvadrat5(y);
    default:
      return ObicneKvadrat6(y);
  }
}

void KontrolaPlatformi::LazneFamilija(float y) {
  const int r = Random::Range(0, 75);
  if (r <= 24)
    GenerisiLazneSpec1(y);
  else if (r <= 49)
    GenerisiLazneSpec4(y);
  else
    GenerisiLazneSpec3(y);
}

void KontrolaPlatformi::PrekidaciFamilija(float y) {
  if (y < 200) return GenerishiPrekidaciRandom(y);
  const int s = Random::Range(0, y < 350 ? 2 : 3);
  if (s == 0)
    GenerishiPrekidaciRandom(y);
  else if (s == 1)
    GenerishiPrekidaciSpec1(y);
  else
    GenerishiPrekidaciSpec2(y);
}

// Widening the range adds patterns without removing the earlier ones, while thinning out each of
// them. Spec2 has a double band, 100 to 199, so at 450 and above it comes up in 20 percent of
// draws against 10 for each of the others.
void KontrolaPlatformi::GoreDoleFamilija(float y) {
  int r;
  if (y < 275)
    r = Random::Range(0, 50);
  else if (y < 315)
    r = Random::Range(0, 75);
  else if (y < 350)
    r = Random::Range(0, 100);
  else if (y < 400)
    r = Random::Range(0, 250);
  else if (y < 450)
    r = Random::Range(0, 350);
  else
    r = Random::Range(0, 500);
  if (r <= 49)
    GenerishiGoreDoleRandom(y);
  else if (r <= 99)
    GenerishiGoreDoleSpec1(y);
  else if (r <= 199)
    GenerishiGoreDoleSpec2(y);
  else if (r <= 249)
    GenerishiGoreDoleSpec3(y);
  else if (r <= 299)
    GenerishiGoreDoleSpec4(y);
  else if (r <= 349)
    GenerishiGoreDoleSpec5(y);
  else if (r <= 399)
    GenerishiGoreDoleSpec6(y);
  else if (r <= 449)
    GenerishiGoreDoleSpec7(y);
  else
    GenerishiGoreDoleSpec8(y);
}

// The ranges overlap the bands to blend the stages. From 175 to 215 r runs from 10 to 49, giving
// 15 plain draws and 25 of Spec1; above that it runs from 40 to 99, giving 10 of Spec1 and 25 each
// of Spec2 and Spec3.
void KontrolaPlatformi::LevoDesnoFamilija(float y) {
  int r;
  if (y < 175)
    r = Random::Range(0, 25);
  else if (y < 215)
    r = Random::Range(10, 50);
  else
    r = Random::Range(40, 100);
  if (r <= 24)
    GenerishiLevoDesnoObicne(y);
  else if (r <= 49)
    GenerishiLevoDesnoSpec1(y);
  else if (r <= 74)
    GenerishiLevoDesnoSpec2(y);
  else
    GenerishiLevoDesnoSpec3(y);
}

void KontrolaPlatformi::LevoDesno2Familija(float y) {
  if (Random::Range(0, 100) > 49)
    GenLevoDesno2SaLazne(y);
  else
    GenLevoDesno2(y);
}

// ---------------------------------------------------------------- patterns

void KontrolaPlatformi::GenerishiObicneDokLeti(float y) {
  Obrazac("GenerishiObicneDokLeti");
  for (int i = 0; i < 3; ++i) O(C(Random::Range(0, 6)), y + 1.5f * static_cast<float>(i), 1);
}

void KontrolaPlatformi::GenerishiObicnePoslePomeranje(float y) {
  Obrazac("GenerishiObicnePoslePomeranje");
  for (int i = 0; i < 3; ++i) O(C(5), y + 1.5f * static_cast<float>(i), 7);
}

void KontrolaPlatformi::NapraviJedan(float y) {
  Obrazac("NapraviJedan");
  O(C(2), y, 0);
}

// The outer platforms get -1 or 0, so about half of them may draw a pick-up; the middle one gets
// -1 and stays bare.
void KontrolaPlatformi::GenerishiGusteObicne(float y) {
  Obrazac("GenerishiGusteObicne");
  for (int i = 0; i < 5; ++i) {
    const float yi = y + static_cast<float>(i);
    O(C(Random::Range(0, 2)), yi, Random::Range(-1, 1));
    O(C(Random::Range(2, 4)), yi, -1);
    O(C(Random::Range(4, 6)), yi, Random::Range(-1, 1));
  }
}

// pomoc rises from 1 to 5 with the row, so the higher rows choose among more pick-up codes.
void KontrolaPlatformi::GenerishiNormalObicne(float y) {
  Obrazac("GenerishiNormalObicne");
  for (int i = 0; i < 5; ++i) {
    const float yi = y + static_cast<float>(i);
    O(C(Random::Range(0, 3)), yi, i + 1);
    O(C(Random::Range(3, 6)), yi, i + 1);
  }
}

void KontrolaPlatformi::GenerishiHardObicne(float y) {
  Obrazac("GenerishiHardObicne");
  for (int i = 0; i < 3; ++i) O(C(Random::Range(0, 6)), y + 1.5f * static_cast<float>(i), 7);
}

void KontrolaPlatformi::GenerishiUltraObicne(float y) {
  Obrazac("GenerishiUltraObicne");
  O(C(Random::Range(0, 6)), y, 1);
  O(C(Random::Range(0, 6)), y + 2, 5);
  O(C(Random::Range(0, 6)), y + 4, 8);
}

void KontrolaPlatformi::ObicneKvadrat(float y) {
  Obrazac("ObicneKvadrat");
  O(0, y, 0);
  O(0, y + 4, 0);
  O(C(0), y + 1.33f, 0);
  O(C(5), y + 2.66f, 0);
}

// At both middle heights one side comes from the ordinary pool and the other from Lazne, with the
// sides swapped between them, so the ordinary route zigzags.
void KontrolaPlatformi::ObicneKvadrat2(float y) {
  Obrazac("ObicneKvadrat2");
  O(0, y, 0);
  O(0, y + 4, 0);
  F(C(0), y + 1.33f);
  F(C(5), y + 2.66f);
  O(C(5), y + 1.33f, 0);
  O(C(0), y + 2.66f, 0);
}

void KontrolaPlatformi::ObicneKvadrat3(float y) {
  Obrazac("ObicneKvadrat3");
  O(C(0), y, 0);
  O(C(5), y + 4, 0);
  L(0, y + 2);
}

void KontrolaPlatformi::ObicneKvadrat4(float y) {
  Obrazac("ObicneKvadrat4");
  O(C(0), y, 0);
  O(C(5), y + 4, 0);
  O(0, y + 2, 0);
  F(C(0), y + 2);
  F(C(5), y + 2);
}

void KontrolaPlatformi::ObicneKvadrat5(float y) {
  Obrazac("ObicneKvadrat5");
  O(C(0), y, 0);
  O(C(5), y + 4, 0);
  O(C(0), y + 4, 0);
  O(0, y + 2, 0);
  F(C(0), y + 2);
  F(C(5), y + 2);
  F(C(5), y);
}

void KontrolaPlatformi::ObicneKvadrat6(float y) {
  Obrazac("ObicneKvadrat6");
  O(0, y + 4, 0);
  O(0, y + 2, 0);
  S(0, y);
}

// Draws its outline from fixed coordinates instead of lanes. The pomoc values 29 and 30 are exact
// requests, for codes 8 and 9 after 21 is taken off.
void KontrolaPlatformi::ObicneSrce(float y) {
  Obrazac("ObicneSrce");
  O(0, y, 29);
  O(-1, y + 1, 0);
  O(1, y + 1, 0);
  O(-1.6f, y + 2, 0);
  O(1.6f, y + 2, 0);
  O(-1, y + 2.8f, 30);
  O(1, y + 2.8f, 0);
  O(0, y + 2.2f, 0);
}

void KontrolaPlatformi::ObicneX(float y) {
  Obrazac("ObicneX");
  O(-2, y, 30);
  O(2, y, 29);
  O(-1, y + 1, 0);
  O(1, y + 1, 0);
  O(0, y + 2, 0);
  O(-1, y + 3, 0);
  O(1, y + 3, 0);
  O(-2, y + 4, 29);
  O(2, y + 4, 30);
}

// Climbs half a unit at a time from lane 0 to lane 5 and back to lane 1. The ordinary platforms
// stand on the whole units, so they form a route 1 unit apart without the Lazne ones between them.
void KontrolaPlatformi::ObicneShiljak(float y) {
  Obrazac("ObicneShiljak");
  O(C(0), y, 29);
  F(C(1), y + 0.5f);
  O(C(2), y + 1, 1);
  F(C(3), y + 1.5f);
  O(C(4), y + 2, 1);
  F(C(5), y + 2.5f);
  O(C(4), y + 3, 1);
  F(C(3), y + 3.5f);
  O(C(2), y + 4, 1);
  F(C(1), y + 4.5f);
}

// Ordinary platforms take the even rows, 0, 2 and 4, which keeps them 2 units apart however the
// Lazne rows between them fall.
void KontrolaPlatformi::GenerisiLazneSpec1(float y) {
  Obrazac("GenerisiLazneSpec1");
  for (int k = 0; k < 5; ++k) {
    const float yk = y + static_cast<float>(k);
    if (k % 2 == 0)
      O(C(Random::Range(0, 6)), yk, 0);
    else
      F(C(Random::Range(0, 6)), yk);
  }
}

void KontrolaPlatformi::GenerisiLazneSpec3(float y) {
  Obrazac("GenerisiLazneSpec3");
  O(0, y, 0);
  F(-1, y + 1);
  F(1, y + 1);
  O(-1.6f, y + 2, 30);
  O(1.6f, y + 2, 29);
  F(-1, y + 2.8f);
  O(1, y + 2.8f, 1);
  F(0, y + 2.2f);
}

void KontrolaPlatformi::GenerisiLazneSpec4(float y) {
  Obrazac("GenerisiLazneSpec4");
  O(-2, y, 30);
  O(2, y, 21);
  F(-1, y + 1);
  F(1, y + 1);
  O(0, y + 2, 21);
  F(-1, y + 3);
  F(1, y + 3);
  O(-2, y + 4, 21);
  O(2, y + 4, 30);
}

// First half of the spring section: a single platform with pomoc -2, which guarantees the spring
// needed to reach GenerisiLazneSpec22 in the next step.
void KontrolaPlatformi::GenerisiLazneSpec21(float y) {
  Obrazac("GenerisiLazneSpec21");
  O(C(0), y, -2);
}

void KontrolaPlatformi::GenerisiLazneSpec22(float y) {
  Obrazac("GenerisiLazneSpec22");
  O(C(5), y + 2, -1);
  O(0, y + 4, -1);
}

void KontrolaPlatformi::GenerishiPrekidaciRandom(float y) {
  Obrazac("GenerishiPrekidaciRandom");
  for (int i = 0; i < 3; ++i) S(0, y + 1.5f * static_cast<float>(i));
}

// The x values are only starting points, since PrekidacPlatforma::Update slides the platforms to
// the places that the shared state selects.
void KontrolaPlatformi::GenerishiPrekidaciSpec1(float y) {
  Obrazac("GenerishiPrekidaciSpec1");
  S(-2, y);
  S(2, y + 1);
  S(0, y + 2);
  S(-2, y + 3);
  S(2, y + 4);
}

void KontrolaPlatformi::GenerishiPrekidaciSpec2(float y) {
  Obrazac("GenerishiPrekidaciSpec2");
  S(-2, y);
  U(0, y + 2);
  S(2, y + 4);
}

void KontrolaPlatformi::GenerishiGoreDoleRandom(float y) {
  Obrazac("GenerishiGoreDoleRandom");
  U(C(Random::Range(0, 6)), y + 0.5f);
  U(C(Random::Range(0, 6)), y + 2.5f);
}

void KontrolaPlatformi::GenerishiGoreDoleSpec1(float y) {
  Obrazac("GenerishiGoreDoleSpec1");
  for (float dy : {0.f, 2.f})
    for (float x : {0.f, -2.f, 2.f}) U(x, y + dy);
}

void KontrolaPlatformi::GenerishiGoreDoleSpec2(float y) {
  Obrazac("GenerishiGoreDoleSpec2");
  L(0, y);
  U(C(0), y + 2.5f);
  U(C(5), y + 2.5f);
}

void KontrolaPlatformi::GenerishiGoreDoleSpec3(float y) {
  Obrazac("GenerishiGoreDoleSpec3");
  // Each entry is an x and a height above y, so the pattern can be reshaped by editing the table
  // alone.
  const Vec2 t[] = {{0, 0}, {-2, 0.5f}, {2, 1}, {-1, 1.5f}, {1, 2}, {0, 2.5f}, {-2, 3}, {2, 3.5f}};
  for (Vec2 p : t) U(p.x, y + p.y);
}

void KontrolaPlatformi::GenerishiGoreDoleSpec4(float y) {
  Obrazac("GenerishiGoreDoleSpec4");
  const Vec2 t[] = {{-2, 0},     {2, 0},     {-1, 0.75f}, {1, 0.75f}, {0, 1.5f},
                    {-1, 2.25f}, {1, 2.25f}, {-2, 3},     {2, 3}};
  for (Vec2 p : t) U(p.x, y + p.y);
}

void KontrolaPlatformi::GenerishiGoreDoleSpec5(float y) {
  Obrazac("GenerishiGoreDoleSpec5");
  const Vec2 t[] = {{0, 0},    {-1, 1},    {1, 1},    {-1.6f, 2},
                    {1.6f, 2}, {-1, 2.8f}, {1, 2.8f}, {0, 2.2f}};
  for (Vec2 p : t) U(p.x, y + p.y);
}

void KontrolaPlatformi::GenerishiGoreDoleSpec6(float y) {
  Obrazac("GenerishiGoreDoleSpec6");
  const Vec2 t[] = {{0, 0}, {-2, 0}, {2, 0}, {-2, 1}, {0, 2}, {-2, 2}, {2, 2}};
  for (Vec2 p : t) U(p.x, y + p.y);
}

// The frame of Spec6 closed on the right by one more platform at (2, 1); Spec8 keeps only the
// bottom row and the left column.
void KontrolaPlatformi::GenerishiGoreDoleSpec7(float y) {
  Obrazac("GenerishiGoreDoleSpec7");
  const Vec2 t[] = {{0, 0}, {-2, 0}, {2, 0}, {-2, 1}, {2, 1}, {0, 2}, {-2, 2}, {2, 2}};
  for (Vec2 p : t) U(p.x, y + p.y);
}

void KontrolaPlatformi::GenerishiGoreDoleSpec8(float y) {
  Obrazac("GenerishiGoreDoleSpec8");
  const Vec2 t[] = {{0, 0}, {-2, 0}, {2, 0}, {-2, 1}, {-2, 2}};
  for (Vec2 p : t) U(p.x, y + p.y);
}

void KontrolaPlatformi::GenerishiLevoDesnoObicne(float y) {
  Obrazac("GenerishiLevoDesnoObicne");
  for (int i = 0; i < 2; ++i) L(C(Random::Range(1, 5)), y + 2.5f * static_cast<float>(i));
}

void KontrolaPlatformi::GenerishiLevoDesnoSpec1(float y) {
  Obrazac("GenerishiLevoDesnoSpec1");
  // Each entry is a lane, 0 to 5, and a whole height above y: the outline opens from lanes 2 and 3
  // to 0 and 5, then closes again. Spec2 is the same list without the widest row, leaving 2 units
  // between its halves.
  const int t[][2] = {{2, 0}, {3, 0}, {1, 1}, {4, 1}, {0, 2},
                      {5, 2}, {1, 3}, {4, 3}, {2, 4}, {3, 4}};
  for (auto& p : t) L(C(p[0]), y + static_cast<float>(p[1]));
}

void KontrolaPlatformi::GenerishiLevoDesnoSpec2(float y) {
  Obrazac("GenerishiLevoDesnoSpec2");
  const int t[][2] = {{2, 0}, {3, 0}, {1, 1}, {4, 1}, {1, 3}, {4, 3}, {2, 4}, {3, 4}};
  for (auto& p : t) L(C(p[0]), y + static_cast<float>(p[1]));
}

void KontrolaPlatformi::GenerishiLevoDesnoSpec3(float y) {
  Obrazac("GenerishiLevoDesnoSpec3");
  L(0, y);
  L(0, y + 2);
  L(0, y + 4);
}

void KontrolaPlatformi::GenLevoDesno2(float y) {
  Obrazac("GenLevoDesno2");
  L2(0, y);
  L2(0, y + 2);
  L2(0, y + 4);
}

// The L2 rows match GenLevoDesno2, so the F2 platforms only fill the gaps between them.
void KontrolaPlatformi::GenLevoDesno2SaLazne(float y) {
  Obrazac("GenLevoDesno2SaLazne");
  L2(0, y);
  L2(0, y + 2);
  L2(0, y + 4);
  F2(0, y + 1);
  F2(0, y + 3);
}

// Places only the first link, in lane 0. The others come from HolderPomeranjePlatforme::SkocioNa
// as the player lands, while PomeranjeBrojka keeps the next two steps empty.
void KontrolaPlatformi::GenerishiPomeranje(float y) {
  Obrazac("GenerishiPomeranje");
  if (Pomeranje) Pomeranje->NamestiNaPoziciji({C(0), y, 0}, 0);
}

}  // namespace vurble
