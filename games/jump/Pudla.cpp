/*
 * Runs the jumper's side of a Jump run, from steering and bouncing to scoring, timed power-ups,
 * pausing and the final save. FixedUpdate turns the tilt into sideways steps, wraps at the edges
 * and asks the generator for more platforms as height is gained; the vertical motion comes from
 * physics. OnTriggerEnter tells touched objects apart by name and sets speeds, points and power-up
 * flags. Those flags are cleared later by routines or by delayed messages handled in the
 * constructor. Mrtav halts steering both in a pause and after the end, while poginuoJeSkroz marks
 * only the end and blocks a resume. Start must run before any pick-up, since it loads the
 * durations.
 */
#include "games/jump/Pudla.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "games/jump/JumpKeys.h"
#include "games/jump/JumpMessages.h"
#include "games/jump/Platforme.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Store.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Text.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"

namespace vurble {

using namespace jump;

namespace {

// Looks up a power-up's duration by its stored upgrade level. A key that was never stored counts
// as level 0; with the default tables level 0 gives 5 s and level 3 gives 8 s. The range check
// keeps a bad stored number from indexing past the table.
float Trajanje(const Pudla::Tabela& t, const char* kljuc) {
  const int nivo = Store::GetInt(kljuc, 0);
  if (nivo < 0 || nivo >= static_cast<int>(t.size())) {
    Log::Warning(std::string("Pudla, level ") + std::to_string(nivo) + " of " + kljuc +
                 " is not 0..4; using level 0");
    return t[0];
  }
  return t[static_cast<size_t>(nivo)];
}

bool Je(const std::string& ime, const char* s) {
  return ime == s;
}

void Okidac(GameObject* go, const char* trigger) {
  if (!go) return;
  if (auto* a = go->GetComponent<Animator>()) a->SetTrigger(trigger);
}

}  // namespace

// The handlers are found by message name, so they serve messages sent by other objects as well as
// this class's own Invoke calls. The three Prekini handlers are the end of a timed power-up: each
// clears the flag and hides the objects its pick-up method switched on.
Pudla::Pudla() {
  On(msg::Pauziraj, [this] { Pauziraj(); });
  On(msg::Odpauziraj, [this] { Odpauziraj(); });
  On(msg::Ozivi, [this] { Ozivi(); });
  On(msg::PovecajPoene, [this](int n) { PovecajPoene(n); });
  On(msg::PustiPozadinsku, [this](int n) { PustiPozadinsku(n); });
  On(msg::PrekiniStit, [this] {
    PokupljenStit = false;
    Prikazi(Stit, false);
  });
  On(msg::PrekiniMagnet, [this] {
    Magnet = false;
    Prikazi(MagnetColl, false);
    Prikazi(MagnetEff, false);
  });
  On(msg::PrekiniDupli, [this] {
    Dupli = false;
    Prikazi(DupliEff, false);
  });
}

Rigidbody* Pudla::Telo() const {
  return gameObject()->GetComponent<Rigidbody>();
}

Collider* Pudla::Kutija() const {
  return gameObject()->GetComponent<Collider>();
}

void Pudla::Prikazi(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}

// An unset source is skipped, but i itself is not checked and must be a valid index of Zvuci. The
// loop setting is written on every call because it stays on the source: only the rocket and
// propeller sounds pass true, and they play until Zaustavi.
void Pudla::Pusti(int i, bool loop) {
  AudioSource* z = Zvuci[static_cast<size_t>(i)];
  if (!z) return;
  z->SetLoop(loop);
  z->Play();
}

void Pudla::Zaustavi(int i) {
  if (AudioSource* z = Zvuci[static_cast<size_t>(i)]) z->Stop();
}

// Limits the reading to -1..1 before dividing by 6, so the longest step is 1/6 of a unit per
// physics step. A reading of 0.3 gives 0.05.
float Pudla::KorakNagiba(float ax) {
  if (ax * ax > 1) ax = ax > 0 ? 1.f : -1.f;
  return std::clamp(ax / kKorakNagiba, -0.8f, 0.8f);
}

void Pudla::OnEnable() {
  BrojkaZaAnimator = Store::GetInt(keys::OdabranaPudla, 0);
  if (gameObject()->childCount() > 0) gameObject()->GetChild(0)->SetActive(true);
}

void Pudla::Start() {
  links::CountPlay(links::Counter::Jump);
  Physics::SetGravity({0, -kGravitacija, 0});
  DuzinaMega = Trajanje(DuzineMEGE, keys::NivoMega);
  DuzinaStit = Trajanje(DuzineSTITOVI, keys::NivoStit);
  DuzinaMagnet = Trajanje(DuzineMAGNETI, keys::NivoMagnet);
  DuzinaDupli = Trajanje(DuzineDUPLI, keys::NivoDupli);
  DuzinaElisa = Trajanje(DuzineELISE, keys::NivoElisa);
  DuzinaRaketa = Trajanje(DuzineRAKETE, keys::NivoRaketa);
  // These are static and outlive the jumper object, so each run must reset them; otherwise a new
  // run would begin with the last one's score and with Mrtav still set from its end.
  Mrtav = false;
  BrzinaVel = {0, 0};
  PoeniBroj = 0;
  ZmajKoske = false;
  // World x of the view's left edge, a negative number. FixedUpdate uses -Granica as the right
  // edge, which relies on the view being centred on x = 0. Without a main camera the default
  // stays.
  if (Camera* cam = Camera::main()) Granica = cam->ScreenToWorld({0, 0}).x;
  PocetnoVreme = static_cast<float>(E().time);
}

void Pudla::Update() {
  // The back key pauses. One back key acts once, whichever of the jumper and the pause screen
  // reads it first: the pause screen ignores the key in the frame it came on, and the jumper
  // the key of a frame that began with the pause screen open.
  if (Input::GetKeyUp(Key::Back) && !Mrtav && !pauzaBilaOtvorena_ && !links::ReklamaNaEkranu())
    Pauziraj();
}

void Pudla::LateUpdate() {
  pauzaBilaOtvorena_ = PauzaEkran && PauzaEkran->activeInHierarchy();
}

void Pudla::OnApplicationPause(bool paused) {
  if (paused && !Mrtav) Pauziraj();
}

void Pudla::FixedUpdate() {
  if (poginuoJeSkroz || CekaPocetak) return;
  GameObject* go = gameObject();
  Rigidbody* rb = Telo();
  if (!Mrtav) {
    const float sada = static_cast<float>(E().time);
    // The labels are rebuilt about every 0.3 s instead of on every physics step. maxVisina is
    // sampled on the same tick, so it holds the highest sampled height, not the exact peak of a
    // jump.
    if (sada - vremeOsvezavanja > 0.3f) {
      vremeOsvezavanja = sada;
      const float h = go->position().y;
      char buf[32];
      if (h > maxVisina) {
        maxVisina = h;
        if (VisinaText) {
          std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(maxVisina));
          VisinaText->text.assign(buf);
        }
      }
      if (PoeniText) {
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(PoeniBroj));
        if (PoeniText->text != buf) PoeniText->text.assign(buf);
      }
    }
    const float s = KorakNagiba(Input::acceleration().x);
    pommm = s;
    // Direction follows the step by a fifth of the gap each time, so a jittering tilt does not
    // flip the picture. Going from -0.05 to a steady 0.05 it passes -0.03, -0.014 and -0.0012,
    // then reaches about 0.009 and turns on the fourth step. Between -0.005 and 0.005 the last
    // facing is kept.
    Direction = Direction + (s - Direction) * 0.2f;
    Vec3 p = go->position();
    p.x += s;
    bool okreni = false;
    if (Direction < -0.005f && !Levo) {
      Levo = true;
      okreni = true;
    } else if (Direction > 0.005f && Levo) {
      Levo = false;
      okreni = true;
    }
    // The picture and its first effects turn about the vertical axis: a mirror in x.
    for (int i = 0; okreni && i < std::min(2, go->childCount()); ++i) {
      GameObject* d = go->GetChild(i);
      d->localScale.x = -d->localScale.x;
    }
    // Leaving one side puts the jumper exactly on the opposite edge. The comparisons are strict,
    // so standing on that edge does not send it back on the next step.
    if (p.x < Granica)
      p.x = -Granica;
    else if (p.x > -Granica)
      p.x = Granica;
    go->SetPosition(p);
    if (ManjaPudla && rb)
      if (auto* a = ManjaPudla->GetComponent<Animator>()) a->SetFloat("Brzina", rb->velocity().y);
  }
  const float h = go->position().y;
  // The mark moves to the height actually reached, not to a multiple of 5: crossing at 5.2 makes
  // the next request due above 10.2. The generator gets the old mark, here 0, so it must be saved
  // before the overwrite.
  if (h > PozicijaZaPravljenje + kZaPravljenje) {
    const float staro = PozicijaZaPravljenje;
    PozicijaZaPravljenje = h;
    if (Kontrola) Kontrola->Presao5Metra(staro);
    PovecajPoene(8);
  }
}

// The shift doubles the points while Dupli is set: 8 becomes 16. Every award in this class goes
// through here, so the doubling applies to all of them.
void Pudla::PovecajPoene(int n) {
  PoeniBroj += static_cast<float>(n << (Dupli ? 1 : 0));
}

void Pudla::PustiPozadinsku(int n) {
  E().SendMessage(obj::ZvuciSve, msg::PromeniPozadinsku, n);
}

// Replaces the vertical speed instead of adding to it, so each bounce is equally high however fast
// the fall was. At gravity 20, a speed of 13.7 rises about 4.7 units in about 0.69 s.
void Pudla::Odskoci() {
  if (Rigidbody* rb = Telo()) rb->SetVelocity({rb->velocity().x, kOdskok, 0});
}

// True only for a landing from above: the jumper is falling, the other object's centre is more
// than 0.2 below its own, and they are less than dx apart sideways. This lets the jumper rise
// through a platform without bouncing on it.
bool Pudla::PadaNa(GameObject* drugi, float dx) const {
  Rigidbody* rb = Telo();
  const Vec3 ja = gameObject()->position();
  const Vec3 on = drugi->position();
  return rb && rb->velocity().y < 0 && on.y < ja.y - 0.2f && std::fabs(on.x - ja.x) < dx;
}

void Pudla::OnTriggerEnter(Collider& other) {
  if (poginuoJeSkroz) return;
  GameObject* o = other.gameObject();
  const std::string& ime = o->name;
  Rigidbody* rb = Telo();
  if (!rb) return;
  const Vec3 ja = gameObject()->position();

  // These names must match the objects in the scene exactly; a platform top with any other name is
  // not bounced on.
  const bool vrh = Je(ime, "PlatformaDete") || Je(ime, "PlatformaDetePomeranje") ||
                   Je(ime, "PlatformaPrekidac") || Je(ime, "PlatformaPojavljivanje") ||
                   Je(ime, "PlatformaDetePomeranje2") || Je(ime, "PlatformaDeteLevo") ||
                   Je(ime, "PlatformaDeteGore") || Je(ime, "PlatformaDeteNestaje") ||
                   Je(ime, "PlatformaKadSkocis");
  if (vrh) {
    if (!PadaNa(o, 0.6f)) return;
    PrethodniJeSpring = false;
    Odskoci();
    const float py = o->position().y;
    // Points for progress need a top more than 2 units above the last one rewarded. After a reward
    // at 3, a top at 4.5 gives nothing and leaves the mark at 3, so one at 5.1 then pays. Bouncing
    // in place earns nothing here.
    if (py - 2 > PozicijaPrethodnaPlatforma) {
      PozicijaPrethodnaPlatforma = py;
      PovecajPoene(20);
    } else {
      brojSkokaNaGore = 0;
    }
    Pusti(kZvukSkok);
    GameObject* roditelj = o->parent();
    if (!roditelj) return;
    // The points below come on top of any progress points above. The special behaviour sits on the
    // platform's root, so the message goes to the parent of the touched top.
    if (Je(ime, "PlatformaPrekidac")) {
      PovecajPoene(21);
      E().SendMessage(roditelj, msg::PromeniStanje);
    } else if (Je(ime, "PlatformaPojavljivanje")) {
      PovecajPoene(52);
      E().SendMessage(roditelj, msg::SkocioNaMene);
    } else if (Je(ime, "PlatformaDetePomeranje")) {
      PovecajPoene(100);
      E().SendMessage(roditelj, msg::SkocioNaMene);
    } else if (Je(ime, "PlatformaDeteNestaje")) {
      E().SendMessage(roditelj, msg::UgasiSeSkocio);
    } else if (Je(ime, "PlatformaKadSkocis")) {
      // Switching off the root, not just the top, makes the whole platform free for its pool to
      // place again.
      roditelj->SetActive(false);
    }
    return;
  }
  if (Je(ime, "PlatformaLazna")) {
    if (!PadaNa(o, 0.6f)) return;
    PrethodniJeSpring = false;
    // Only jumper 1 can bounce on a fake platform. For the others the speed is left alone, so they
    // keep falling through while it breaks, and still get 8 points.
    if (BrojkaPudlica == 1) {
      Odskoci();
      brojSkokaNaGore = 0;
      Pusti(kZvukSkok);
    } else {
      PovecajPoene(8);
      Okidac(o->GetComponent<Animator>() ? o : o->parent(), "Pukni");
      Pusti(kZvukLazna);
    }
    return;
  }
  if (Je(ime, "Feder")) {
    if (Leti() || !PadaNa(o, 0.6f)) return;
    // Counts springs hit one after another. Platform, trampoline, monster and flight contacts
    // clear PrethodniJeSpring, so the next spring starts again at 1.
    SpringsInRow = PrethodniJeSpring ? SpringsInRow + 1 : 1;
    PrethodniJeSpring = true;
    PovecajPoene(34);
    FederAktivan = true;
    Okidac(o, "Skocio");
    rb->SetVelocity({rb->velocity().x, kFeder, 0});
    StopRoutine("Feder");
    StartRoutine("Feder", PosleOdskoka(true, 1.1f));
    Pusti(kZvukFeder);
    return;
  }
  if (Je(ime, "Odskocna")) {
    if (Leti() || !PadaNa(o, 0.6f)) return;
    PrethodniJeSpring = false;
    PovecajPoene(60);
    OdskocnaAktivna = true;
    Okidac(o, "Skocio");
    rb->SetVelocity({rb->velocity().x, kOdskocna, 0});
    StopRoutine("Odskocna");
    StartRoutine("Odskocna", PosleOdskoka(false, 1.5f));
    Pusti(kZvukOdskocna);
    return;
  }
  if (Je(ime, "Raketa") || Je(ime, "Elisa")) {
    // Only one flight at a time: a rocket or propeller touched during another flight stays where
    // it is. A running spring or trampoline jump does not prevent taking one.
    if (RaketaAktivna || ElisaUkljucena) return;
    PrethodniJeSpring = false;
    o->SetActive(false);
    if (Je(ime, "Raketa")) {
      RaketaAktivna = true;
      ZmajKoske = true;
      Prikazi(Zmaj1, true);
      StartRoutine("Raketa", Raketa());
      Pusti(kZvukRaketa, true);
      RaketaZvukTraje = true;
    } else {
      ElisaUkljucena = true;
      ZmajKoske = true;
      StartRoutine("Elisa", Elisa());
      Pusti(kZvukElisa, true);
      ElisaZvukTraje = true;
    }
    return;
  }
  if (Je(ime, "KrajIgre")) {
    Pusti(kZvukSmrt);
    // Must be set before PoginuoSiSkroz, which saves the statistics and picks the cause of death
    // from this flag. It is true by default, so a death by monster needs no assignment.
    UbioGaMonster = false;
    PoginuoSiSkroz();
    o->Translate({0, -5, 0});
    return;
  }
  if (Je(ime, "Koska")) {
    PovecajPoene(2);
    const Vec3 k = o->position();
    // Being close on either axis is enough. A bone 2 across and 0.5 up is taken on the spot, while
    // one 2 across and 1.5 up gets the jumper as the target to fly to.
    if (std::fabs(k.y - ja.y) < 1 || std::fabs(k.x - ja.x) < 1)
      E().SendMessage(o, msg::PokupioTeBezMagnet);
    else
      E().SendMessage(o, msg::PokupioTe, gameObject());
    return;
  }
  if (Je(ime, "Monster")) {
    if (Leti()) return;
    const Vec3 m = o->position();
    // The landing test is looser than PadaNa: 0.05 below and 0.7 sideways are enough to defeat a
    // monster. Any other touch is deadly unless a shield is on or the jumper is number 2; then it
    // pays 11 points and the monster stays.
    if (rb->velocity().y < 0 && m.y < ja.y - 0.05f && std::fabs(m.x - ja.x) < 0.7f) {
      PrethodniJeSpring = false;
      Odskoci();
      PovecajPoene(24);
      if (GameObject* r = o->parent()) r->SetActive(false);
    } else if (PokupljenStit || BrojkaPudlica == 2) {
      PovecajPoene(11);
    } else {
      PoginuoSiSkroz();
      Pusti(kZvukSmrt);
    }
    return;
  }
  if (Je(ime, "MegaSize")) {
    if (Leti()) return;
    PovecajPoene(15);
    o->SetActive(false);
    return;
  }
  if (Je(ime, "Stit") || Je(ime, "Magnet") || Je(ime, "DupliPoeni")) {
    PovecajPoene(15);
    o->SetActive(false);
    if (Je(ime, "Stit"))
      StitPokupljen();
    else if (Je(ime, "Magnet"))
      MagnetPokupljen();
    else
      DupliPokupljen();
  }
}

// Ends the time in which Leti() holds after a spring or trampoline, during which monsters and
// further springs are ignored. The waits match the rise at gravity 20: a spring's 21 takes 1.05 s
// to its peak against a wait of 1.1 s, a trampoline's 30 takes exactly 1.5 s.
Routine Pudla::PosleOdskoka(bool feder, float sekunde) {
  co_await Wait(sekunde);
  if (feder)
    FederAktivan = false;
  else
    OdskocnaAktivna = false;
}

Routine Pudla::Raketa() {
  if (Rigidbody* rb = Telo()) {
    // Without gravity the set speed stays constant, so a 5 s flight at 25 climbs about 125 units.
    rb->SetGravityScale(0);
    rb->SetVelocity({rb->velocity().x, kBrzinaRakete, 0});
  }
  co_await Wait(DuzinaRaketa);
  ZmajKoske = false;
  if (Rigidbody* rb = Telo()) rb->SetGravityScale(1);
  Zaustavi(kZvukRaketa);
  RaketaZvukTraje = false;
  // Gravity is already back, but RaketaAktivna stays set for these 0.4 s of blinking, so monsters
  // still cannot hurt the jumper as the flight runs out.
  for (int i = 0; i < 2; ++i) {
    Prikazi(Zmaj1, false);
    co_await Wait(0.1);
    Prikazi(Zmaj1, true);
    co_await Wait(0.1);
  }
  RaketaAktivna = false;
  Prikazi(Zmaj1, false);
}

Routine Pudla::Elisa() {
  Prikazi(ElisaGame, true);
  if (Rigidbody* rb = Telo()) {
    rb->SetGravityScale(0);
    rb->SetVelocity({rb->velocity().x, kBrzinaElise, 0});
  }
  // The blinking runs beside this routine on the same duration and only warns of the end; the
  // hiding is done below. ElisaUkljucena outlasts the flight by 0.5 s, which keeps Leti() true a
  // little longer.
  StartRoutine("PrekidajElisu", Treptanje(ElisaGame, DuzinaElisa));
  co_await Wait(DuzinaElisa);
  Prikazi(ElisaGame, false);
  ZmajKoske = false;
  if (Rigidbody* rb = Telo()) rb->SetGravityScale(1);
  Zaustavi(kZvukElisa);
  ElisaZvukTraje = false;
  co_await Wait(0.5);
  ElisaUkljucena = false;
}

// Blinks an effect during the last second of its time and leaves it visible; the caller hides it.
// For 5 s it blinks from 4.0 to 4.8 s, so the final switch-on comes 0.2 s before the hiding. A
// duration under 0.8 s would reverse that order and leave the effect showing.
Routine Pudla::Treptanje(Ref<GameObject> e, float cekanje) {
  co_await Wait(std::max(0.f, cekanje - 1));
  const float koraci[] = {0.1f, 0.1f, 0.2f, 0.2f, 0.2f};
  bool on = false;
  for (float k : koraci) {
    Prikazi(e, on);
    on = !on;
    co_await Wait(k);
  }
  Prikazi(e, true);
}

void Pudla::StitPokupljen() {
  // A second shield restarts the time instead of adding to it. Taken at 0 s and again at 3 s with
  // a duration of 5 s, it ends at 8 s; without the cancelling, the first timer would remove it at
  // 5 s.
  if (PokupljenStit) {
    CancelInvoke(msg::PrekiniStit);
    StopRoutine("PrekidajStit");
  }
  PokupljenStit = true;
  Prikazi(Stit, true);
  StartRoutine("PrekidajStit", Treptanje(Stit, DuzinaStit));
  Invoke(msg::PrekiniStit, DuzinaStit);
}

void Pudla::MagnetPokupljen() {
  if (Magnet) {
    CancelInvoke(msg::PrekiniMagnet);
    StopRoutine("PrekidajMagnet");
  }
  Magnet = true;
  Prikazi(MagnetEff, true);
  Prikazi(MagnetColl, true);
  StartRoutine("PrekidajMagnet", Treptanje(MagnetEff, DuzinaMagnet));
  Invoke(msg::PrekiniMagnet, DuzinaMagnet);
}

void Pudla::DupliPokupljen() {
  Dupli = true;
  Prikazi(DupliEff, true);
  Invoke(msg::PrekiniDupli, DuzinaDupli);
}

// Ends the run for good. poginuoJeSkroz is set first, so later trigger contacts and physics steps
// do nothing, and the body is frozen where it died. The score loses its fraction for the record
// and the label, while the average uses the full value.
void Pudla::PoginuoSiSkroz() {
  poginuoJeSkroz = true;
  if (Rigidbody* rb = Telo()) {
    rb->SetKinematic(true);
    rb->SetGravityScale(0);
  }
  if (Collider* c = Kutija()) c->SetEnabled(false);
  Mrtav = true;
  const int skor = static_cast<int>(PoeniBroj);
  // Stored first, then sent: a published best is always one the device keeps.
  const links::BestScore b = links::RecordBestScore(kRekord, skor, links::Publish::Best);
  if (HighScoreText) HighScoreText->text = std::to_string(b.best);
  SacuvajVrednosti();
  if (ScoreText) ScoreText->text = std::to_string(skor);
  Prikazi(HUD, false);
  Zaustavi(kZvukElisa);
  Zaustavi(kZvukRaketa);
  Prikazi(GameOverEkran, true);
}

void Pudla::SacuvajVrednosti() {
  KrajnjeVreme = static_cast<float>(E().time);
  const float t = KrajnjeVreme - PocetnoVreme;
  // The records move only forward, counted on from what is stored now.
  if (t > 0) Store::RaiseFloat(keys::LongestPlayTime, t);
  const int n = Store::AddInt(keys::TotalGamesPlayed) - 1;  // the games before this one
  Store::AddFloat(keys::TotalPlayTime, t);
  Store::SetFloat(keys::LastPlayTime, t);
  // A running average weighted by the games already counted: 100 over 3 games and a new score of
  // 200 give (300 + 200) / 4 = 125. In the first game n is 0, so the average is simply the score.
  const float prosek = Store::GetFloat(keys::AverageScore, 0);
  Store::SetFloat(keys::AverageScore,
                  (prosek * static_cast<float>(n) + PoeniBroj) / static_cast<float>(n + 1));
  Store::AddInt(UbioGaMonster ? keys::JumpedInMonster : keys::MissedPlatform);
}

void Pudla::Pauziraj() {
  // Mrtav is also set by a pause, so a second call returns here and cannot overwrite the saved
  // velocity. The ZvukTraje flags are left alone, so the resume knows which looping sounds to
  // start again.
  if (Mrtav) return;
  Zaustavi(kZvukElisa);
  Zaustavi(kZvukRaketa);
  Prikazi(HUD, false);
  if (Rigidbody* rb = Telo()) BrzinaVel = rb->velocity();
  if (Collider* c = Kutija()) c->SetEnabled(false);
  Mrtav = true;
  Prikazi(PauzaEkran, true);
  E().timeScale = 0;
}

// Expects an earlier Pauziraj, whose saved velocity it puts back so that the jump goes on where it
// stopped. After the end of a run it must do nothing, since clearing Mrtav and enabling the
// collider would set a finished jumper going again.
void Pudla::Odpauziraj() {
  if (poginuoJeSkroz) {
    Log::Warning("Pudla, resume after the run ended: ignored");
    return;
  }
  if (ElisaZvukTraje) Pusti(kZvukElisa, true);
  if (RaketaZvukTraje) Pusti(kZvukRaketa, true);
  E().timeScale = 1;
  Prikazi(HUD, true);
  Prikazi(PauzaEkran, false);
  Mrtav = false;
  if (Collider* c = Kutija()) c->SetEnabled(true);
  if (Rigidbody* rb = Telo()) rb->SetVelocity(BrzinaVel);
}

void Pudla::Sacekaj() {
  CekaPocetak = true;
  if (Rigidbody* rb = Telo()) {
    rb->SetVelocity({0, 0, 0});
    rb->SetKinematic(true);
  }
}

void Pudla::Kreni() {
  // A repeated call must not reach the lines below, as it would restart the play-time clock in the
  // middle of a run.
  if (!CekaPocetak) return;
  CekaPocetak = false;
  if (Rigidbody* rb = Telo(); rb && !poginuoJeSkroz) rb->SetKinematic(false);
  PocetnoVreme = static_cast<float>(E().time);  // the run's play time starts now
}

void Pudla::Ozivi() {
  Ozivljavanje = true;
  PokupljenStit = true;
  Prikazi(HoverManja, true);
  Prikazi(HUD, true);
  Mrtav = false;
  if (Rigidbody* rb = Telo()) {
    rb->SetGravityScale(1);
    rb->SetKinematic(false);
    // At gravity 20 a speed of 40 rises for 2 s and about 40 units, the same 2 s that OziviRutina
    // waits before it clears PokupljenStit.
    rb->SetVelocity({0, 40, 0});
  }
  if (Collider* c = Kutija()) c->SetEnabled(true);
  StopRoutine("Ozivi");
  StartRoutine("Ozivi", OziviRutina());
}

Routine Pudla::OziviRutina() {
  co_await Wait(2);
  Prikazi(HoverManja, false);
  Ozivljavanje = false;
  PokupljenStit = false;
}

}  // namespace vurble
