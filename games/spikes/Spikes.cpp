/*
 * Runs a round from taps, contacts and messages. A tap goes through Tapni to the rigidbody; a side
 * wall looks up the difficulty, turns the flight and messages the spike slots, which pull one side
 * in and push the other out; a point goes through Poen, which on multiples of five messages the
 * camera blend. The spikes' blend follows through static counters and a flag, and the bubbles tell
 * the character through another static when a new trail may start. KrajIgre, also static, closes
 * the round: taps, walls and pending candies check it.
 */
#include "games/spikes/Spikes.h"

#include <algorithm>

#include "games/spikes/SpikesKeys.h"
#include "games/spikes/SpikesMessages.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"

namespace vurble {

using namespace spikes;

namespace {
void Pusti(const Ref<AudioSource>& zvuk) {
  if (zvuk) zvuk->Play();
}
// A reference that isn't set counts as hidden.
bool Prikazan(const Ref<GameObject>& o) {
  return o && o->activeSelf();
}
// Instances are found again by these names, so they must match what Instantiate calls its copies.
constexpr const char* kBombonica = "Pomoc(Clone)";
constexpr const char* kTekst = "Tekst(Clone)";
}  // namespace

// ---------------------------------------------------------------- difficulty

namespace spikes {
// The bounds are inclusive and tested in rising order: 15 gives 4 spikes at speed 3, 30 gives 6 at
// 3.25, 76 gives 8 at 4. The count stays below kMaxSlotova.
Tezina TezinaZa(int s, bool sest) {
  if (s <= 1) return {1, 3};
  if (s <= 5) return {2, 3};
  if (s <= 10) return {3, 3};
  if (s <= 15) return {4, 3};
  if (s <= 25) return {sest ? 6 : 5, 3};
  if (s <= 30) return {6, 3.25f};
  if (s <= 50) return {7, 3.5f};
  if (s <= 75) return {8, 3.75f};
  return {8, 4};
}

Tezina TezinaZa(int s) {
  // Only the 5-or-6 band draws, so every other score leaves the random sequence alone.
  const bool sest = s >= 16 && s <= 25 && Random::Range(0, 2) == 1;
  return TezinaZa(s, sest);
}
}  // namespace spikes

// ---------------------------------------------------------------- KontrolaRibe

KontrolaRibe::KontrolaRibe() = default;

Rigidbody* KontrolaRibe::Telo() const {
  return gameObject()->GetComponent<Rigidbody>();
}

void KontrolaRibe::Awake() {
  Physics::SetGravity({0, -kGravitacija, 0});
  // kojiMehuric points into the vector, so mehurici must not grow or shrink after this.
  if (mehurici.size() > 2)
    kojiMehuric = &mehurici[2];
  else
    Log::Error("KontrolaRibe, fewer than three bubble templates: no bubble trail");
}

void KontrolaRibe::Start() {
  // Static, so it outlives the scene's objects and has to be cleared for each new round.
  KrajIgre = false;
  if (ProgressTxt) ProgressTxt->text = std::to_string(progress);
  brzXosa = kBrzX;
  brzYosa = kBrzY;
  // Kinematic until the first tap, so gravity doesn't pull the waiting character down.
  if (Rigidbody* rb = Telo()) rb->SetKinematic(true);
  if (anim) anim->SetBool("Idle", true);
}

void KontrolaRibe::Pauziraj() {
  E().timeScale = 0;
  if (HUD) HUD->SetActive(false);
  if (PauzaMeni) PauzaMeni->SetActive(true);
}

void KontrolaRibe::Update() {
  // Last frame's state counts as well: if the pause screen closes earlier in this frame, the same
  // Back press or tap would otherwise pause again or kick the character.
  const bool pauza = Prikazan(PauzaMeni) || pauzaBilaOtvorena_;
  if (Input::GetKeyUp(Key::Back) && !pauza && !KrajIgre && !links::ReklamaNaEkranu()) Pauziraj();

  // Read before the pause check, so the tap tracker also sees the input of paused frames.
  const std::string& dugme = tap_.Read(Camera::main());
  if (pauza) return;
  if (dugme == "PauzaDugme" && !KrajIgre) {
    Pauziraj();
    return;
  }
  // Any press is a tap, except one that lands on the pause button.
  if (tap_.wentDown() && tap_.pressed() != "PauzaDugme") Tapni();
}

void KontrolaRibe::LateUpdate() {
  pauzaBilaOtvorena_ = Prikazan(PauzaMeni);
}

void KontrolaRibe::Tapni() {
  Rigidbody* rb = Telo();
  if (!pocniIgru) {
    pocniIgru = true;
    if (progres) progres->SetActive(true);
    if (rb) {
      rb->SetKinematic(false);
      // The opening kick has only 1 upwards, against brzYosa (5) for later taps.
      rb->AddImpulse({brzXosa, 1, 0});
    }
    if (anim) {
      anim->speed = 0.8f;
      anim->SetBool("pticaLevo", true);
    }
    // Started without asking emituj, which begins false and turns true only when a bubble is
    // disabled.
    NapraviMehurice();
    if (Objashnjenje) Objashnjenje->SetActive(false);
    links::CountPlay(links::Counter::Spikes);
    return;
  }
  if (KrajIgre) return;
  Pusti(TapZvuk);
  if (anim) anim->SetBool("Idle", false);
  if (rb) {
    // Clearing the velocity first makes each kick the same, however fast the character was
    // falling.
    rb->SetVelocity({0, 0, 0});
    rb->AddImpulse({brzXosa, brzYosa, 0});
  }
  if (DestroyEffect::emituj) NapraviMehurice();
}

void KontrolaRibe::Poen() {
  if (ProgressTxt) ProgressTxt->text = std::to_string(progress);
  // Callers add the point before calling, so a score of 0 never starts a blend.
  if (progress % 5 == 0 && glavnaKamera)
    E().SendMessage(glavnaKamera->gameObject(), msg::PromeniBojuPozadine, progress);
}

void KontrolaRibe::OnCollisionEnter(const Collision& c) {
  GameObject* o = c.other;
  if (!o) return;
  Rigidbody* rb = Telo();
  auto udari = [&](Vec3 impuls) {
    if (rb) rb->AddImpulse(impuls);
  };
  // brzXosa carries the direction of flight in its sign, so the kick away from the wall has to use
  // it before it is replaced. This wall looks the difficulty up before adding the point, the right
  // one after: arriving with 5 points gives 2 spikes here, but 3 there (looked up with 6).
  if (o->name == "levo" && !KrajIgre) {
    Pusti(ZidZvuk);
    if (anim) anim->SetBool("pticaLevo", true);
    udari({-brzXosa, 0, 0});
    const Tezina t = TezinaZa(progress);
    koliko = t.broj;
    brzXosa = t.brzina;
    if (Prepreke) E().SendMessage(Prepreke.get(), msg::kolikoPreprekaDesno, koliko);
    StartRoutine("Bombonica", Bombonica(true));
    ++progress;
    Poen();
  }
  if (o->name == "desno" && !KrajIgre) {
    Pusti(ZidZvuk);
    ++progress;
    if (anim) anim->SetBool("pticaLevo", false);
    udari({-brzXosa, 0, 0});
    const Tezina t = TezinaZa(progress);
    koliko = t.broj;
    brzXosa = -t.brzina;
    if (Prepreke) E().SendMessage(Prepreke.get(), msg::kolikoPreprekaLevo, koliko);
    StartRoutine("Bombonica", Bombonica(false));
    Poen();
  }
  // Not guarded by KrajIgre: the character is still thrown back by spikes and floor after the end,
  // while Krajigre itself acts only once.
  if (o->tag == "prepreka") {
    udari({-2 * brzXosa, brzYosa, 0});
    Krajigre();
  }
  if (o->tag == "gore") Krajigre();
  if (o->tag == "dole") {
    Krajigre();
    udari({-2 * brzXosa, 1.4f * brzYosa, 0});
  }
}

void KontrolaRibe::OnTriggerEnter(Collider& other) {
  if (other.gameObject()->tag != "pomoc" || !uzmiNovcic) return;
  Pusti(BombonicaZvuk);
  // Closed until UzmiBombonicu ends, so one candy can't score twice while it fades.
  uzmiNovcic = false;
  if (auto* a = other.gameObject()->GetComponent<Animation>()) a->Play("novcicFadeout");
  ++progress;
  Poen();
  StartRoutine("UzmiBombonicu", UzmiBombonicu());
}

Routine KontrolaRibe::UzmiBombonicu() {
  co_await Wait(0.2f);
  // Until this point the old candy keeps Bombonica from placing another, so zadnjaPozNovcica is
  // still the spot where it was taken.
  if (GameObject* b = E().Find(kBombonica)) E().Destroy(b);
  GameObject* t = E().Instantiate(Tekst, zadnjaPozNovcica);
  if (t) t->SetRotationZ(gameObject()->rotationZ());
  co_await Wait(1);
  if (GameObject* x = E().Find(kTekst)) E().Destroy(x);
  uzmiNovcic = true;
}

Routine KontrolaRibe::Bombonica(bool desno) {
  co_await Wait(kCekajBombonicu);
  // Checked after the wait, since the round may have ended meanwhile; an existing candy also
  // blocks a second one.
  if (E().Find(kBombonica) || KrajIgre) co_return;
  const float y = Random::Range(-2.5f, 3.5f);
  const float x = desno ? Random::Range(1.5f, 1.9f) : Random::Range(-1.9f, -1.5f);
  zadnjaPozNovcica = {x, y, 0};
  E().Instantiate(pomoc, zadnjaPozNovcica);
}

void KontrolaRibe::Krajigre() {
  if (KrajIgre) return;
  Pusti(GameOverZvuk);
  if (GameObject* b = E().Find(kBombonica)) E().Destroy(b);
  KrajIgre = true;
  if (anim) anim->SetBool("smrt", true);

  if (Score) Score->text = std::to_string(progress);
  // Recorded before HighScore is filled, because the text shows the best score this returns.
  const links::BestScore b = links::RecordBestScore(kRekord, progress, links::Publish::Best);
  if (HighScore) HighScore->text = std::to_string(b.best);

  StartRoutine("IskljuciKolajder", IskljuciKolajder());
  if (HUD)
    if (GameObject* p = HUD->Find("PauzaDugme")) p->SetActive(false);
  if (KrajEkran) KrajEkran->SetActive(true);
}

Routine KontrolaRibe::IskljuciKolajder() {
  co_await Wait(1.5f);
  // From here on the character no longer meets walls or spikes and simply falls.
  if (auto* c = gameObject()->GetComponent<Collider>()) c->SetEnabled(false);
}

void KontrolaRibe::NapraviMehurice() {
  if (kojiMehuric && rep) StartRoutine("Mehurici", Mehurici());
}

Routine KontrolaRibe::Mehurici() {
  const Prefab* sablon = kojiMehuric;
  constexpr float kVelicine[] = {0.6f, 0.9f, 1.2f};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) co_await Wait(0.1f);
    // Tested again after each wait, as the tail may be gone by then. Its current position is used,
    // so the bubbles spread along the flight.
    if (!rep) co_return;
    GameObject* m = E().Instantiate(*sablon, rep->position());
    if (!m) continue;
    // MehurPluta::Start takes localScale as its base size, so it is set right after creation.
    m->localScale = m->localScale * kVelicine[i];
    if (auto* p = m->GetComponent<MehurPluta>()) p->DodajSilu(3);
  }
}

// ---------------------------------------------------------------- PreprekeLevoDesno

PreprekeLevoDesno::PreprekeLevoDesno() {
  On(msg::kolikoPreprekaDesno, [this](int n) { kolikoPreprekaDesno(n); });
  On(msg::kolikoPreprekaLevo, [this](int n) { kolikoPreprekaLevo(n); });
}

// Limits the count to the slots present and to the index array, so 12 with 11 slots becomes 11 and
// later loops stay in range.
int PreprekeLevoDesno::Proveri(int n, size_t slotova, const char* poruka) const {
  const int most = static_cast<int>(std::min<size_t>(slotova, kMaxSlotova));
  if (n >= 0 && n <= most) return n;
  Log::Error(std::string("PreprekeLevoDesno, ") + poruka + " " + std::to_string(n) +
             " outside 0.." + std::to_string(most) + ": shows " +
             std::to_string(std::clamp(n, 0, most)));
  return std::clamp(n, 0, most);
}

// Draws without putting back, so the first n entries name n different slots. With three slots and
// draws 1, 1, 0 the list {0,1,2} gives 1, 2, 0.
void PreprekeLevoDesno::Izmesaj(size_t slotova, std::array<int, kMaxSlotova>& niz) {
  const int m = static_cast<int>(std::min<size_t>(slotova, kMaxSlotova));
  lista.clear();
  for (int i = 0; i < m; ++i) lista.push_back(i);
  for (int k = 0; k < m; ++k) {
    const int j = Random::Range(0, static_cast<int>(lista.size()));
    niz[static_cast<size_t>(k)] = lista[static_cast<size_t>(j)];
    lista.erase(lista.begin() + j);
  }
}

namespace {
void PustiKlip(const std::vector<Ref<GameObject>>& slotovi, int i, const char* klip) {
  if (i < 0 || i >= static_cast<int>(slotovi.size())) return;
  if (GameObject* s = slotovi[static_cast<size_t>(i)].get())
    if (auto* a = s->GetComponent<Animation>()) a->Play(klip);
}
}  // namespace

void PreprekeLevoDesno::kolikoPreprekaDesno(int n) {
  n = Proveri(n, preprekeDesno.size(), "kolikoPreprekaDesno");
  brojPreprekaDesno = n;
  Izmesaj(preprekeDesno.size(), nizindekasaDesno);
  // Uses the count and order stored when the left side was last drawn; they must stay untouched
  // until now. Before the first draw the count is 0 and nothing moves.
  for (int k = 0; k < brojPreprekaLevo; ++k)
    PustiKlip(preprekeLevo, nizindekasaLevo[static_cast<size_t>(k)], "preprekaLevoNazad");
  StartRoutine("Izvuci", Izvuci(true, n));
}

void PreprekeLevoDesno::kolikoPreprekaLevo(int n) {
  n = Proveri(n, preprekeLevo.size(), "kolikoPreprekaLevo");
  brojPreprekaLevo = n;
  Izmesaj(preprekeLevo.size(), nizindekasaLevo);
  for (int k = 0; k < brojPreprekaDesno; ++k)
    PustiKlip(preprekeDesno, nizindekasaDesno[static_cast<size_t>(k)], "preprekaNazad");
  StartRoutine("Izvuci", Izvuci(false, n));
}

Routine PreprekeLevoDesno::Izvuci(bool desno, int n) {
  // The order is read after the wait, not copied, so redrawing this side within that time would
  // change which slots slide out.
  co_await Wait(kCekajPrepreke);
  for (int k = 0; k < n; ++k) {
    if (desno)
      PustiKlip(preprekeDesno, nizindekasaDesno[static_cast<size_t>(k)], "prepreka");
    else
      PustiKlip(preprekeLevo, nizindekasaLevo[static_cast<size_t>(k)], "preprekaLevo");
  }
}

// ---------------------------------------------------------------- colour blends

namespace {
// A palette that is too short holds its last colour; an empty one gives the default Color.
Color Boja(const std::vector<Color>& paleta, int i) {
  if (paleta.empty()) return {};
  return paleta[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(paleta.size()) - 1))];
}
Color Mesaj(Color a, Color b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
}  // namespace

menjanjePozadineKamere::menjanjePozadineKamere() {
  On(msg::PromeniBojuPozadine, [this] { PromeniBojuPozadine(); });
}

void menjanjePozadineKamere::OnEnable() {
  // Static counters, reset so the first blend of a scene runs from entry 1 to 2.
  brojac = 0;
  brojac1 = 1;
}

void menjanjePozadineKamere::PromeniBojuPozadine() {
  promeniBoju = true;
  menjanjebojePrepreka = true;
  ++brojac;
  ++brojac1;
  // brojac1 stays one ahead of brojac: after 23 and 24 both wrap, to 0 and 1.
  if (brojac == 24) brojac = 0;
  if (brojac1 == 25) brojac1 = 1;
}

void menjanjePozadineKamere::Update() {
  if (!promeniBoju) return;
  // Painted before t advances, so the frame that finds t at 1 or more shows the exact target
  // colour (Mesaj clamps it) and then ends the blend.
  if (kamera) kamera->backgroundColor = Mesaj(Boja(boja, brojac), Boja(boja, brojac1), t);
  if (t < 1) {
    t += E().deltaTime / duration;
  } else {
    promeniBoju = false;
    t = 0;
  }
}

void menjanjePozadinePrepreka::Start() {
  // Gathered once; objects tagged later aren't recoloured.
  auto skupi = [](const char* tag, std::vector<Ref<GameObject>>& u) {
    u.clear();
    for (GameObject* o : E().FindAllWithTag(tag)) u.emplace_back(o);
  };
  skupi("prepreka", SvePreprekeLevoDesno);
  skupi("gore", SvePreprekeGore);
  skupi("dole", SvePreprekeDole);
  skupi("ostaleprepreke", SvePreprekeOstale);
}

void menjanjePozadinePrepreka::Oboji(Color c) {
  for (auto* grupa :
       {&SvePreprekeLevoDesno, &SvePreprekeGore, &SvePreprekeDole, &SvePreprekeOstale})
    for (const Ref<GameObject>& o : *grupa)
      if (o)
        if (auto* s = o->GetComponent<SpriteRenderer>()) s->color = c;
}

void menjanjePozadinePrepreka::Update() {
  if (!menjanjePozadineKamere::menjanjebojePrepreka) return;
  Oboji(Mesaj(Boja(boja, menjanjePozadineKamere::brojac),
              Boja(boja, menjanjePozadineKamere::brojac1), t));
  if (t < 1) {
    t += E().deltaTime / duration;
  } else {
    // Cleared here and not by the camera, so this blend runs to its own end.
    menjanjePozadineKamere::menjanjebojePrepreka = false;
    t = 0;
  }
}

// ---------------------------------------------------------------- bubbles

void DestroyEffect::OnEnable() {
  emituj = false;
}

void DestroyEffect::OnDisable() {
  // One bubble going is enough, even while others live. With births at 0, 0.1 and 0.2 s and a life
  // of 0.25 s, a new trail is possible from 0.25 s.
  emituj = true;
}

void DestroyEffect::Start() {
  StartRoutine("Unisti", Unisti());
}

Routine DestroyEffect::Unisti() {
  co_await Wait(kTrajanjeMehura);
  E().Destroy(gameObject());
}

void MehurPluta::Start() {
  pocetnaSkala_ = gameObject()->localScale;
}

void MehurPluta::Update() {
  const float dt = E().deltaTime;
  // Nothing moves or ages while time stands still.
  if (dt <= 0) return;
  zivot_ += dt;
  GameObject* go = gameObject();
  Vec3 p = go->localPosition;
  p.z += brzinaZ * dt;
  p.y += 0.6f * dt;  // bubbles rise
  go->localPosition = p;
  // Farther along z reads smaller: a third smaller per unit of distance.
  const float k = 1 / (1 + p.z / 3);
  // Scaled from the starting size, so the shrinking doesn't compound. A push of 3 for 0.25 s
  // brings z from 0 to 0.75, and k to 1 / 1.25 = 0.8.
  go->localScale = pocetnaSkala_ * k;
  // Opacity falls from 0.9 to 0 just as DestroyEffect's wait runs out.
  if (auto* s = go->GetComponent<SpriteRenderer>())
    s->color.a = std::clamp(1 - zivot_ / kTrajanjeMehura, 0.f, 1.f) * 0.9f;
}

}  // namespace vurble
