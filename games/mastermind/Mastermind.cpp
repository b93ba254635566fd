/*
 * Runs one round of the code game, with its menu, tutorial, sounds and end panels. Galavana draws
 * the code in Start; Update then turns taps, matched by object name, into placed balls, and
 * KrajLinije scores a confirmed line, draws its pegs and may begin the win. The running total
 * lives in the store under keys::Skor, so it outlasts a scene load until Poraz or an exit of
 * YouWon sets it to 0. Screens hand over by switching objects on and off, and the menu, tutorial
 * and end panels remember the frame they came on, so one Back press does not act twice.
 */
#include "games/mastermind/Mastermind.h"

#include <algorithm>

#include "games/mastermind/MastermindKeys.h"
#include "games/mastermind/MastermindMessages.h"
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
#include "shell/GamesMenu.h"
#include "shell/GlavniEkran.h"
#include "shell/NativeLayer.h"
#include "shell/Scenes.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"

namespace vurble {

using namespace mastermind;

namespace {

// The buttons of the game, the tutorial and the panels are hit with a ray of no length limit.
constexpr float kBezGranice = 1e6f;

// An unset reference counts as not shown, so callers can test optional objects without a check of
// their own.
bool Prikazan(const Ref<GameObject>& o) {
  return o && o->activeInHierarchy();
}

void Zvuk(int broj) {
  E().SendMessage(obj::ZvuciMaster, msg::PustiZvuk, broj);
}

bool ReklamaPreko() {
  return links::ReklamaNaEkranu();
}

}  // namespace

// ---------------------------------------------------------------- rules

namespace mastermind {

std::string SlikaKugle(int c) {
  return "games/mastermind/ball_" + std::to_string(c) + ".svg";
}

int BonusLinije(int linija) {
  static constexpr int kBonus[kLinija] = {200, 100, 75, 50, 30, 20, 15, 10};
  if (linija < 1 || linija > kLinija) return 0;
  return kBonus[linija - 1];
}

int PoeniPobede(int linija, int sekundi) {
  // The square in 64 bits: past 46340 s (about 13 hours on one game) it no longer fits an int,
  // and at 65536 s it would wrap to 0 and divide by zero.
  const long long t = sekundi;
  const int vreme = sekundi > 0 ? static_cast<int>(10000 / (t * t)) : 0;
  return BonusLinije(linija) + vreme;
}

// Works on copies and strikes out what has matched. Code {0,0,1,2} against guess {0,1,0,0}: the
// first pass finds one black at position 0; in the second the 1 and the next 0 find partners,
// while the last 0 has none left, so the answer is 1 black and 2 white.
Ocena Oceni(const std::array<int, kPozicija>& kod, const std::array<int, kPozicija>& pokusaj) {
  std::array<int, kPozicija> t = kod, b = pokusaj;
  Ocena o;
  for (int i = 0; i < kPozicija; ++i)
    if (b[i] == t[i]) {
      ++o.crne;
      // The two marks must differ from each other and from each colour. With one shared mark, a
      // struck code entry and a struck guess entry would be equal and count as a white in the
      // second pass.
      t[i] = kIskoriscenKod;
      b[i] = kIskoriscenPokusaj;
    }
  for (int j = 0; j < kPozicija; ++j)
    for (int k = 0; k < kPozicija; ++k)
      if (b[j] == t[k]) {
        ++o.bele;
        t[k] = kIskoriscenKod;
        // Overwriting the guess entry also ends its search: the remaining k steps compare 200 with
        // colours or 100 and cannot match, so no break is needed.
        b[j] = kIskoriscenPokusaj;
      }
  return o;
}

}  // namespace mastermind

// ---------------------------------------------------------------- Galavana

void Galavana::Start() {
  // A stored total is the streak so far and the new round adds to it; without one the key is
  // created with 0.
  if (Store::HasKey(keys::Skor)) {
    poeni = Store::GetInt(keys::Skor);
  } else {
    poeni = 0;
    Store::SetInt(keys::Skor, 0);
  }
  if (skor) skor->text = std::to_string(poeni);

  // Each value later indexes Kugle, so it has to stay within 0 to kBoja - 1. Positions are drawn
  // one by one, which is why a colour can repeat.
  for (int& k : kombinacija) k = Random::Range(0, kBoja);
  for (int i = 0; i < kPozicija; ++i) {
    const Prefab& kugla = Kugle[static_cast<size_t>(kombinacija[static_cast<size_t>(i)])];
    GameObject* g = E().Instantiate(kugla, {}, TatkoZaKombinaciju.get());
    g->localPosition = {1.588f * static_cast<float>(i) - 0.526f, 9.808f, 0};
    g->name = "Kod" + std::to_string(i);
    // The code's balls are real objects on the board; with the collider off the tap ray does not
    // stop at them.
    if (Collider* c = g->GetComponent<Collider>()) c->SetEnabled(false);
  }
}

int Galavana::SekundiOdUcitavanja() const {
  // Drops the fraction and never goes below 0, so a win within the first second has t = 0 and
  // PoeniPobede gives it no time points.
  return static_cast<int>(std::max(0.0, E().time - vremeUcitavanja));
}

bool Galavana::KrajPrikazan() const {
  return Prikazan(KrajHolder) || Prikazan(KrajHolder2);
}

void Galavana::ZvukBroj(int broj) {
  Zvuk(broj);
}

void Galavana::Pauziraj() {
  E().timeScale = 0;
  if (HolderPauza) HolderPauza->SetActive(true);
}

void Galavana::Update() {
  // Back key: pause, unless an end panel or holder shows (the panels read it themselves), the
  // pause screen is open (it closes itself) or was open at the end of the last frame.
  if (Input::GetKeyUp(Key::Back) && !ReklamaPreko() && !Prikazan(YouWon) && !Prikazan(YouLost) &&
      !KrajPrikazan() && !Prikazan(HolderPauza) && !pauzaBilaOtvorena_)
    Pauziraj();

  const std::string& pogodak = tap.Read(Camera::main(), kBezGranice);
  // The pause screen, the hint and the end panels cover the board: it takes no taps then.
  const bool pokriven = Prikazan(HolderPauza) || pauzaBilaOtvorena_ || Prikazan(Objashnjenje) ||
                        objashnjenjeBilo_ || KrajPrikazan();
  if (!pogodak.empty() && !pokriven) {
    // Allows one placement for this tap; PostaviKuglu uses it up with the first ball it sets down.
    jednom = true;
    for (int c = 0; c < kBoja; ++c) {
      const Ref<GameObject>& d = dugmiciboje[static_cast<size_t>(c)];
      if (d && pogodak == d->name) PostaviKuglu(c);
    }
    // A ball placed by this same tap is not taken back here, since the hit name is that of the
    // colour button and not of the new ball.
    for (int j = 0; j < kPozicija; ++j) {
      const Ref<GameObject>& k = Zabrisanje[static_cast<size_t>(j)];
      if (postavljeno[static_cast<size_t>(j)] && k && pogodak == k->name) VratiKuglu(j);
    }
    // OK comes on only with four balls down and the round still open. The tap that places the
    // fourth ball hit a colour button, so confirming takes a further tap.
    if (std::all_of(postavljeno.begin(), postavljeno.end(), [](bool p) { return p; }) && DugmeOK &&
        kraj)
      DugmeOK->SetActive(true);
    if (DugmeOK && pogodak == DugmeOK->name && DugmeOK->activeSelf()) PotvrdiLiniju();
    if (DugmePauza && pogodak == DugmePauza->name) {
      Pauziraj();
      ZvukBroj(kZvukDugme);
    }
  }

  // Despite its name, kraj is true while the round is open. A win on the eighth line has already
  // cleared it in KrajLinije, so no loss follows; clearing it here keeps Poraz from starting again
  // next frame.
  if (indekslinija >= kLinija && !Prikazan(YouWon) && kraj) {
    kraj = false;
    StartRoutine("Poraz", Poraz());
  }
}

// Taken after the frame's updates, so the board ignores the closing tap whether the hint's Update
// ran before or after its own.
void Galavana::LateUpdate() {
  pauzaBilaOtvorena_ = Prikazan(HolderPauza);
  objashnjenjeBilo_ = Prikazan(Objashnjenje);
}

// The argument is ignored: each call brings up the pause screen unless an end panel is showing.
void Galavana::OnApplicationPause(bool) {
  if (!KrajPrikazan() && HolderPauza) HolderPauza->SetActive(true);
}

void Galavana::PostaviKuglu(int c) {
  // After the eighth line there is no line left, and once the end has begun (a win waiting for
  // its panel) the board is closed: the tap places nothing.
  if (indekslinija >= kLinija || !kraj) return;
  // Fills the lowest free position, so after the ball at position 1 is taken back the next one
  // lands there and not at the end. Clearing jednom ends the loop after one ball.
  for (int j = 0; j < kPozicija && jednom; ++j) {
    const size_t p = static_cast<size_t>(j);
    if (postavljeno[p]) continue;
    jednom = false;
    postavljeno[p] = true;
    GameObject* linija = TatkoLinija[static_cast<size_t>(indekslinija)].get();
    GameObject* g = E().Instantiate(Kugle[static_cast<size_t>(c)], {}, linija);
    g->localPosition = {pozicije[p], 0, 0};
    g->name = "Postavljena" + std::to_string(j);
    Zabrisanje[p] = g;
    boje[p] = c;
    ZvukBroj(kZvukKugla);
  }
}

// The line is no longer full, so OK goes away too. The old colour stays in boje, but KrajLinije
// does not read it until the position is filled again.
void Galavana::VratiKuglu(int j) {
  const size_t p = static_cast<size_t>(j);
  if (DugmeOK) DugmeOK->SetActive(false);
  postavljeno[p] = false;
  if (GameObject* k = Zabrisanje[p].get()) {
    k->SetActive(false);
    E().Destroy(k);
  }
  Zabrisanje[p] = nullptr;
  ZvukBroj(kZvukKugla);
}

void Galavana::PotvrdiLiniju() {
  if (DugmeOK) {
    DugmeOK->SetActive(false);
    // Must run before KrajLinije raises indekslinija. Confirming the first line gives 1 * 1.98 -
    // 1.3 = 0.68, one line spacing above the start at -1.3.
    DugmeOK->localPosition = {-3.06f, static_cast<float>(indekslinija + 1) * 1.98f - 1.3f, 0};
  }
  KrajLinije();
  ZvukBroj(kZvukLinija);
}

// Does nothing unless all four positions are filled. Otherwise it scores the line, books a win,
// draws the pegs and frees the positions for the next line.
void Galavana::KrajLinije() {
  if (!std::all_of(postavljeno.begin(), postavljeno.end(), [](bool p) { return p; })) return;
  // From here on indekslinija is the number of the line just played, counted from 1, as
  // PoeniPobede and the peg rows need it.
  ++indekslinija;
  // Matching strikes entries out, so it works on copies; kombinacija must stay whole for the later
  // lines and for the lost panel. The two passes are the same as in Oceni.
  temp = kombinacija;
  std::array<int, kPozicija> b = boje;
  for (int i = 0; i < kPozicija; ++i) {
    const size_t p = static_cast<size_t>(i);
    if (b[p] == temp[p]) {
      ++iznakipoz;
      temp[p] = kIskoriscenKod;
      b[p] = kIskoriscenPokusaj;
    }
  }
  for (size_t j = 0; j < kPozicija; ++j)
    for (size_t k = 0; k < kPozicija; ++k)
      if (b[j] == temp[k]) {
        ++samoznak;
        temp[k] = kIskoriscenKod;
        b[j] = kIskoriscenPokusaj;
      }

  if (iznakipoz == kPozicija) {
    poeni += PoeniPobede(indekslinija, SekundiOdUcitavanja());
    // Stored before the wait in Pobeda, so the points are kept even if the player leaves before
    // the panel opens.
    Store::SetInt(keys::Skor, poeni);
    if (skor) skor->text = std::to_string(std::min(poeni, kMaxPoeni));
    if (kraj) {
      StartRoutine("Pobeda", Pobeda());
      kraj = false;
    }
  }

  // The pegs: black ones fill the slots first, then the white ones.
  const float y0 = tackica1y + static_cast<float>(indekslinija - 1) * razlikavelikay;
  for (int s = 0; s < iznakipoz + samoznak; ++s) {
    const float x = tackica1x + ((s % 2 == 1) ? razlikamalax : 0.f);
    const float y = y0 + (s < 2 ? razlikamalay : 0.f);
    const Prefab& t = s < iznakipoz ? CrnaTackica : BelaTackica;
    GameObject* g = E().Instantiate(t, {}, ParentZaTackice.get());
    g->localPosition = {x, y, 0};
    g->name =
        (s < iznakipoz ? "Crna" : "Bela") + std::to_string(indekslinija) + "_" + std::to_string(s);
    tackica = g;
  }

  // The line's balls stay on the board but are no longer the current line's.
  for (int j = 0; j < kPozicija; ++j) {
    const size_t p = static_cast<size_t>(j);
    if (GameObject* k = Zabrisanje[p].get()) {
      // With a new name and no collider, a ball of a finished line can no longer be tapped back.
      k->name = "Linija" + std::to_string(indekslinija) + "_" + std::to_string(j);
      if (Collider* c = k->GetComponent<Collider>()) c->SetEnabled(false);
    }
    Zabrisanje[p] = nullptr;
    postavljeno[p] = false;
  }
  // The counters are only ever added to above, so they must be 0 before the next line.
  iznakipoz = 0;
  samoznak = 0;
}

void Galavana::PrikaziPoene(int najbolji) {
  for (auto& t : HighScoreText)
    if (t) t->text = std::to_string(najbolji);
  for (auto& t : ScoreText)
    if (t) t->text = std::to_string(poeni);
}

// Runs alongside the frame updates: the cover opens, and after the wait the panel appears with the
// capped total. The board stays closed meanwhile because kraj is false.
Routine Galavana::Pobeda() {
  if (Tabla)
    if (auto* a = Tabla->GetComponent<Animation>()) a->Play("AnimacijaZaTablu");
  co_await Wait(kCekanjeKraja);
  if (DugmeOK) DugmeOK->SetActive(false);
  if (KrajHolder) KrajHolder->SetActive(true);
  ZvukBroj(kZvukPobeda);
  poeni = std::min(poeni, kMaxPoeni);
  Store::SetInt(keys::Skor, poeni);
  // The streak's total is sent as the best: it is kept as the best first, so that a streak that
  // ends without a loss (leaving from the won panel's close) leaves no sent best unstored.
  PrikaziPoene(links::RecordBestScore(kRekord, poeni, links::Publish::Best).best);
}

Routine Galavana::Poraz() {
  if (Tabla)
    if (auto* a = Tabla->GetComponent<Animation>()) a->Play("AnimacijaZaTablu");
  co_await Wait(kCekanjeKraja);
  if (DugmeOK) DugmeOK->SetActive(false);
  // The hidden code is copied into the panel's row before the panel is switched on.
  for (int i = 0; i < kPozicija; ++i)
    if (SpriteRenderer* k = KodPoraza[static_cast<size_t>(i)])
      k->sprite = SlikaKugle(kombinacija[static_cast<size_t>(i)]);
  if (KrajHolder2) KrajHolder2->SetActive(true);
  ZvukBroj(kZvukPoraz);
  poeni = std::min(poeni, kMaxPoeni);
  // The first total ever is the best, 0 too.
  PrikaziPoene(links::RecordBestScore(kRekord, poeni, links::Publish::NewBest, true).best);
  // Ends the streak for the next round only; poeni keeps the final total that the panel shows.
  Store::SetInt(keys::Skor, 0);
}

// ---------------------------------------------------------------- PocetniMastermind

bool& PocetniMastermind::IzMastermind() {
  return PocetniMastermindIzMastermind();
}

void PocetniMastermind::Start() {
  // Three ways in: the first visit opens the tutorial, a return within the same run goes straight
  // to the game, and otherwise this menu stays on.
  if (!Store::HasKey(keys::MasterPrvi)) {
    Store::SetString(keys::MasterPrvi, "aa");
    if (Tutorijal) Tutorijal->SetActive(true);
    gameObject()->SetActive(false);
  } else if (IzMastermind()) {
    if (Master) Master->SetActive(true);
    gameObject()->SetActive(false);
  }
  // Set after the test above, so it affects the next load of the scene and not this one.
  IzMastermind() = true;
}

void PocetniMastermind::OnEnable() {
  prikazanOd_ = E().frameCount;
  tap.Cancel();
}

void PocetniMastermind::Update() {
  // A back key that brought the menu back (the tutorial's) does not also leave it.
  if (Input::GetKeyUp(Key::Back) && E().frameCount != prikazanOd_) {
    if (!ReklamaPreko()) NazadUSobu();
    return;
  }
  const std::string& b = tap.Read(Camera::main(), 30);
  if (b.empty() || b.find("Dugme") == std::string::npos) return;
  if (b == "PlayDugme") {
    Zvuk(kZvukDugme);
    if (Master) Master->SetActive(true);
    gameObject()->SetActive(false);
  } else if (b == "HowToDugme") {
    Zvuk(kZvukDugme);
    if (Tutorijal) Tutorijal->SetActive(true);
    gameObject()->SetActive(false);
  } else if (b == "LeaderboardDugme") {
    links::ShowLeaderBoard(kLeaderboard);
    Zvuk(kZvukDugme);
  } else if (b == "ExitDugme") {
    Zvuk(kZvukDugme);
    NazadUSobu();
  }
}

// ---------------------------------------------------------------- Tutorial

void Tutorial::OnEnable() {
  if (HolderPrviMeni) HolderPrviMeni->SetActive(false);
  prikazanOd_ = E().frameCount;
  tap.Cancel();
}

// The page is read from which object is showing, so there is no separate counter to keep in step.
int Tutorial::Strana() const {
  if (Prikazan(Tutorial1)) return 1;
  if (Prikazan(Tutorial2)) return 2;
  if (Prikazan(Tutorial3)) return 3;
  return 0;
}

void Tutorial::Pokazi(int strana) {
  if (Tutorial1) Tutorial1->SetActive(strana == 1);
  if (Tutorial2) Tutorial2->SetActive(strana == 2);
  if (Tutorial3) Tutorial3->SetActive(strana == 3);
}

void Tutorial::Nazad(bool zvuk) {
  switch (Strana()) {
    case 2:
      Pokazi(1);
      break;
    case 3:
      Pokazi(2);
      break;
    default:
      // From page 1 this returns to the menu and leaves page 1 switched on, ready for the next
      // opening.
      if (HolderPrviMeni) HolderPrviMeni->SetActive(true);
      gameObject()->SetActive(false);
  }
  if (zvuk) Zvuk(kZvukDugme);
}

void Tutorial::Napred() {
  switch (Strana()) {
    case 1:
      Pokazi(2);
      break;
    case 2:
      Pokazi(3);
      break;
    default:
      // Puts page 1 back before closing; otherwise the next opening would start at page 3.
      Pokazi(1);
      if (HolderPrviMeni) HolderPrviMeni->SetActive(true);
      gameObject()->SetActive(false);
  }
  Zvuk(kZvukDugme);
}

void Tutorial::Update() {
  if (Input::GetKeyUp(Key::Back) && E().frameCount != prikazanOd_ && !ReklamaPreko()) {
    Nazad(false);
    return;
  }
  const std::string& b = tap.Read(Camera::main(), kBezGranice);
  if (b.empty()) return;
  if (DugmeBack && b == DugmeBack->name)
    Nazad(true);
  else if (DugmeForw && b == DugmeForw->name)
    Napred();
}

// ---------------------------------------------------------------- ObjashnjenjeMaster

void ObjashnjenjeMaster::Update() {
  // Any release closes it, wherever it lands; Galavana's objashnjenjeBilo_ keeps that release from
  // the board.
  if (Input::GetMouseButtonUp(0)) gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- ZvuciMaster

ZvuciMaster::ZvuciMaster() {
  On(msg::PustiZvuk, [this](int z) { PustiZvuk(z); });
}

void ZvuciMaster::PustiZvuk(int zvuk) {
  // An unknown number or an empty slot is logged and skipped, so a missing sound does not stop the
  // game.
  if (zvuk < 0 || zvuk >= static_cast<int>(Zvuci.size()) || !Zvuci[static_cast<size_t>(zvuk)]) {
    Log::Error("ZvuciMaster, no sound number " + std::to_string(zvuk));
    return;
  }
  Zvuci[static_cast<size_t>(zvuk)]->Play();
}

// ---------------------------------------------------------------- YouWon

void YouWon::OnEnable() {
  if (Score) Score->localPosition.y = 8.37f;
  prikazanOd_ = E().frameCount;
  tap.Cancel();
  StartRoutine("Reklame2", Reklame2("na you won"));
}

Routine YouWon::Reklame2(std::string) {
  NativeLayer::Call("reklame2");
  co_return;
}

void YouWon::Update() {
  if (Input::GetKeyUp(Key::Back) && !ReklamaPreko() && E().frameCount != prikazanOd_) {
    // The first Back press only lowers stanje to 0; the second one leaves and ends the streak,
    // even after a win.
    if (stanje == 1) {
      stanje = 0;
    } else {
      E().timeScale = 1;
      Store::SetInt(keys::Skor, 0);
      E().LoadScene(scene::Start);
    }
    return;
  }
  const std::string& b = tap.Read(Camera::main(), kBezGranice);
  if (b.empty()) return;
  if (iksic && b == iksic->name) {
    E().timeScale = 1;
    Store::SetInt(keys::Skor, 0);
    E().LoadScene(scene::Start);
  } else if (DugmeContinue && b == DugmeContinue->name) {
    // After a win the stored total is left alone and Galavana::Start picks it up again; after a
    // loss it is set to 0.
    if (pobeda) {
      E().timeScale = 1;
      NazadUSobu();  // the streak goes on at the next visit
    } else {
      Store::SetInt(keys::Skor, 0);
      E().LoadScene(scene::Start);
    }
  }
}

}  // namespace vurble
