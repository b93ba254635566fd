/*
 * Asks a grown-up to solve a sum before a waiting action may run. Pitaj is the entry: with child
 * mode off it runs the action at once, otherwise it builds the overlay, keeps the action in the
 * component and calls NoviZadatak. Key clicks then reach Cifra and Obrisi, which edit the typed
 * digits. A right answer destroys the gate and runs the action; a wrong one starts a countdown
 * that Update ends with a new sum. Input stays captured from Pitaj until OnDestroy.
 */
#include "shell/RoditeljskaKapija.h"

#include <algorithm>
#include <cmath>

#include "localization/SceneKit.h"
#include "localization/TextFile.h"
#include "localization/UklopiTekst.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/common/ServiceUi.h"
#include "shell/ServiceLinks.h"

namespace vurble {

namespace {
constexpr unsigned kInk = 0x2B2140;
// Entries of the interface family: the gate's title and its instruction.
constexpr int kNaslov = 72, kUputstvo = 73, kPogresno = 111;
constexpr unsigned kCrveno = 0xD1312E;
constexpr float kPoljeY = 0.42f;

// Reads the language once, so the table and the Arabic shaping of one gate agree. The order of the
// fields matters: members are initialised as declared, and fajl is built from ime.
struct Jezik {
  std::string ime = links::CurrentLanguage();
  TextFile fajl{"Lokalizacija/" + ime + "Interfejs"};
  LoaderFonts fontovi;

  // A text of the current language in its font (Arabic shaped), fitted to its box.
  TextRenderer* Natpis(Engine& e, GameObject* parent, const std::string& name, Vec2 pos, int entry,
                       const char* engleski, float size, float w, float h, bool dve) {
    GameObject* go = kit::Empty(parent, name, {pos.x, pos.y, 0});
    std::string t = fajl.Entry(entry).value_or(engleski);
    if (ime == "Arapski") t = ArabicFix(t);
    auto* r = AddLabel(go, t, size, Color::Hex(kInk), kOverlayLayer, 4);
    fontovi.Apply(r, ime == "Tajlandski");
    auto* f = go->AddComponent<UklopiTekst>();
    f->sirina = w;
    f->visina = h;
    f->osnovnaVelicina = size;
    f->dveLinije = dve;
    return r;
  }
};

TextRenderer* Broj(Engine& e, GameObject* parent, const std::string& name, Vec2 pos,
                   const std::string& text, float size, bool svetao, int order) {
  GameObject* go = kit::Empty(parent, name, {pos.x, pos.y, 0});
  auto* t = AddLabel(go, text, size, Color::Hex(svetao ? 0xFFFFFF : kInk), kOverlayLayer, order);
  if (svetao) {
    t->outlineWidth = 8;
    t->outlineColor = Color::Hex(kInk);
  }
  return t;
}
}  // namespace

RoditeljskaKapija* RoditeljskaKapija::Otvorena() {
  GameObject* go = E().Find(kIme);
  return go ? go->GetComponent<RoditeljskaKapija>() : nullptr;
}

void RoditeljskaKapija::Pitaj(const std::string& sta, std::function<void()> izlaz) {
  if (!links::ChildMode()) {
    if (izlaz) izlaz();
    return;
  }
  Log::Info("RoditeljskaKapija, child mode: a grown-up is asked before " + sta);
  // The gate already on screen keeps its sum and typed digits; only the action and its log name
  // change, and the replaced action never runs.
  if (RoditeljskaKapija* k = Otvorena()) {
    k->sta = sta;
    k->izlaz = std::move(izlaz);
    return;
  }
  Engine& e = E();
  GameObject* root = NewOverlayRoot(e, kIme);
  auto* k = root->AddComponent<RoditeljskaKapija>();
  k->sta = sta;
  k->izlaz = std::move(izlaz);

  GameObject* veo = kit::Empty(root, "Zatamnjenje");
  AddPicture(veo, "services/overlay_dim.svg", {30, 12}, kOverlayLayer, 0);
  PokrijCeoPogled(veo, OverlayCamera());
  GameObject* panel = kit::Empty(root, "Panel", {0, -0.4f, 0});
  AddPicture(panel, "services/parent_panel.svg", {5.0f, 7.9f}, kOverlayLayer, 1);
  GameObject* badge = kit::Empty(root, "Brava", {0, 3.55f, 0});
  AddPicture(badge, "services/parent_badge.svg", {1.3f, 1.3f}, kOverlayLayer, 3);

  Jezik j;
  j.Natpis(e, root, "Naslov", {0, 2.62f}, kNaslov, "Ask a grown-up", 0.44f, 4.3f, 0.6f, false);
  k->Uputstvo = j.Natpis(e, root, "Uputstvo", {0, 2.0f}, kUputstvo,
                         "Grown-ups: type the answer to continue.", 0.27f, 4.3f, 0.62f, true);
  k->Zadatak = Broj(e, root, "Zadatak", {0, 1.28f}, "", 0.6f, false, 4);
  GameObject* polje = kit::Empty(root, "Polje", {0, kPoljeY, 0});
  k->Polje = polje;
  // Kept as already shaped for Arabic, so Cifra can put it back without running ArabicFix again.
  if (k->Uputstvo) k->uputstvo = k->Uputstvo->text;
  AddPicture(polje, "services/parent_answer.svg", {2.1f, 0.96f}, kOverlayLayer, 3);
  k->Odgovor = Broj(e, polje, "Odgovor", {0, 0.06f}, "", 0.6f, false, 4);

  // The buttons hold a Ref and test it, so a click that arrives after the gate is gone does
  // nothing.
  Ref<RoditeljskaKapija> ref(k);
  const float xs[3] = {-1.08f, 0, 1.08f};
  for (int c = 0; c <= 9; ++c) {
    // Digits 1 to 9 fill three rows of three, and 0 sits in the middle below them. For 8, red is 7
    // / 3 = 2 and kol is 7 % 3 = 1, so the key lands at x 0, y -0.68 - 1.94 = -2.62.
    const int red = c == 0 ? 3 : (c - 1) / 3, kol = c == 0 ? 1 : (c - 1) % 3;
    const Vec2 pos{xs[kol], -0.68f - 0.97f * static_cast<float>(red)};
    const std::string ime = "Cifra" + std::to_string(c) + "Dugme";
    ServiceButton* d =
        MakeButton(e, root, ime, "services/parent_key.svg", {0.86f, 0.86f}, pos, kOverlayLayer, 5);
    d->overlay = true;
    Broj(e, d->gameObject(), "Text", {0, 0.05f}, std::to_string(c), 0.52f, false, 6);
    d->onClick = [ref, c] {
      if (ref) ref->Cifra(c);
    };
  }
  ServiceButton* obrisi = MakeButton(e, root, "ObrisiDugme", "services/parent_key_back.svg",
                                     {0.86f, 0.86f}, {xs[0], -0.68f - 2.91f}, kOverlayLayer, 5);
  obrisi->overlay = true;
  obrisi->onClick = [ref] {
    if (ref) ref->Obrisi();
  };
  ServiceButton* x = MakeButton(e, root, "ZatvoriKapijuDugme", "services/lb_close.svg",
                                {0.78f, 0.78f}, {2.05f, 3.2f}, kOverlayLayer, 5);
  x->overlay = true;
  x->onClick = [ref] {
    if (ref) ref->Zatvori();
  };
  k->NoviZadatak();
  e.input.captured = true;
}

// Also called by Update after a wrong answer. It leaves Uputstvo alone, so the red message stays
// beside the new sum until the first digit is typed. No sum is below 12 + 12 = 24, so a single
// digit is never judged.
void RoditeljskaKapija::NoviZadatak() {
  a = Random::Range(12, 50);
  b = Random::Range(12, 50);
  unos.clear();
  if (Zadatak) Zadatak->text = std::to_string(a) + " + " + std::to_string(b) + " = ?";
  if (Odgovor) Odgovor->text = "";
}

void RoditeljskaKapija::Cifra(int c) {
  // While the wrong answer is still shown the digit keys do nothing, so the digits on screen stay
  // the ones that were judged.
  if (pogresnoJos > 0 || unos.size() >= 2) return;
  if (unos.empty() && Uputstvo && !uputstvo.empty()) {
    Uputstvo->text = uputstvo;
    Uputstvo->color = Color::Hex(kInk);
  }
  unos += static_cast<char>('0' + c);
  if (Odgovor) Odgovor->text = unos;
  // The answer is judged without an enter key, as soon as it has as many digits as the sum: for 17
  // + 25 = 42 a 4 waits, and the next key decides. unos holds one or two digits here, so stoi
  // cannot throw.
  if (unos.size() < std::to_string(resenje()).size()) return;
  if (std::stoi(unos) == resenje()) {
    Log::Info("RoditeljskaKapija, answered: " + sta);
    // The action moves to a local first, because the component that holds it is being destroyed;
    // it runs last, after which no member is touched.
    auto posle = std::move(izlaz);
    izlaz = nullptr;
    E().Destroy(gameObject());
    if (posle) posle();
    return;
  }
  ++pogresni;
  Log::Info("RoditeljskaKapija, wrong answer " + unos + " to " + std::to_string(a) + " + " +
            std::to_string(b) + "; a new sum");
  // The wrong answer stays a moment, in red, its box shaking, and the instruction says so; then
  // the new sum.
  pogresnoJos = kPogresnoSekundi;
  if (Odgovor) Odgovor->color = Color::Hex(kCrveno);
  if (Uputstvo) {
    const std::string jezik = links::CurrentLanguage();
    std::string t = TextFile("Lokalizacija/" + jezik + "Interfejs")
                        .Entry(kPogresno)
                        .value_or("Wrong answer. Try this new sum.");
    Uputstvo->text = jezik == "Arapski" ? ArabicFix(t) : t;
    Uputstvo->color = Color::Hex(kCrveno);
  }
}

void RoditeljskaKapija::Obrisi() {
  if (pogresnoJos > 0) return;
  if (!unos.empty()) unos.pop_back();
  if (Odgovor) Odgovor->text = unos;
}

void RoditeljskaKapija::Zatvori() {
  Log::Info("RoditeljskaKapija, closed without an answer: " + sta + " stays shut");
  // Dropping the action here is what keeps the way out shut.
  izlaz = nullptr;
  E().Destroy(gameObject());
}

void RoditeljskaKapija::Update() {
  Engine& e = E();
  e.input.captured = true;
  if (e.input.up[static_cast<size_t>(Key::Back)]) {
    Zatvori();
    return;
  }
  if (pogresnoJos <= 0) return;
  // Unscaled time lets the countdown end even while the game is paused at time scale 0.
  pogresnoJos -= e.unscaledDeltaTime;
  if (GameObject* p = Polje.get()) {
    // A short shake that dies away.
    const float t = kPogresnoSekundi - pogresnoJos;
    // The swing falls from 0.12 to 0 in half a second, 0.06 at t = 0.25; for the remaining 0.4 s
    // of the 0.9 the box rests.
    const float amp = 0.12f * std::max(0.f, 1 - t / 0.5f);
    p->localPosition = {amp * std::sin(t * 50.f), kPoljeY, 0};
  }
  if (pogresnoJos <= 0) {
    pogresnoJos = 0;
    if (GameObject* p = Polje.get()) p->localPosition = {0, kPoljeY, 0};
    if (Odgovor) Odgovor->color = Color::Hex(kInk);
    NoviZadatak();
  }
}

void RoditeljskaKapija::OnDestroy() {
  E().input.captured = false;
}

}  // namespace vurble
