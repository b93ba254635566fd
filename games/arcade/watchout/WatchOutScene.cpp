#include "games/arcade/watchout/WatchOutScene.h"

#include <array>
#include <string>

#include "games/arcade/common/ArcadeCommon.h"
#include "games/arcade/common/ArcadeMessages.h"
#include "games/arcade/watchout/WatchOut.h"
#include "games/arcade/watchout/WatchOutLayout.h"
#include "localization/SceneLoaders.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/render/Animation.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/common/ServiceUi.h"
#include "shell/ShellScreens.h"

namespace vurble {

using namespace watchout;
namespace L = watchout::layout;

namespace {

// A figure: the object "Delovi<i>" with the jump clip and its end, and its child "Skakac"
// that the clip lifts. The big one carries a solid collider named "Veliki..."; the small one
// (the pet) its picture "Sprajt", the trigger "Mali" and the dizzy stars "Efekat".
struct Figura {
  GameObject* delovi = nullptr;
  GameObject* skakac = nullptr;
  TriggerMali* okidac = nullptr;  // the small one's
  GameObject* efekat = nullptr;
};

// The scene's parts that its behaviours refer to.
struct Scena {
  GameObject* kamera = nullptr;
  GameObject *prva = nullptr, *druga = nullptr;  // the skies
  SpriteRenderer *sivo2 = nullptr, *belo2 = nullptr, *sivo = nullptr, *belo = nullptr;
  GameObject *levo = nullptr, *desno = nullptr;
  std::array<Figura, 4> figure;
  GameObject* hud = nullptr;
  TextRenderer* brojka = nullptr;
  arcade::Ekrani ekrani;
  GameObject* objasnjenje = nullptr;
  GameObject *sredina = nullptr, *desnoP = nullptr, *levoP = nullptr, *tap = nullptr;
  TextRenderer* tapTekst = nullptr;
  XMLWatchOut* tekstovi = nullptr;
  GameObject* kontrolaObj = nullptr;
  KontrolaWatchOut* kontrola = nullptr;
  AudioSource *krajZvuk = nullptr, *skokZvuk = nullptr;
  ObjasnjenjeWatch* objasnjenjeWatch = nullptr;
};

Figura NapraviFiguru(GameObject* grupa, int i, bool veliki, bool levo) {
  Figura f;
  f.delovi = kit::Empty(grupa, "Delovi" + std::to_string(i), {levo ? -kStartX : kStartX, 0, 0});
  f.delovi->AddComponent<Animation>()->AddClipsFrom(L::kAnim);
  f.delovi->AddComponent<ZavrshioSkok>();
  f.skakac = kit::Empty(f.delovi, "Skakac");
  if (veliki) {
    GameObject* v = kit::Empty(f.skakac, levo ? "VelikiL" : "VelikiD");
    kit::PictureDef slika = L::kVeliki;
    slika.flipX = !levo;  // faces the middle
    kit::Picture(v, slika);
    Collider::Box(v, L::kVelikiKutija, L::kVelikiTeziste);
    return f;
  }
  arcade::Ljubimac(f.skakac, "Sprajt", {0, 0, 0}, L::kMaliSkala, L::kMali, {"mouth_o"}, "eye_wide");
  GameObject* mali = kit::Empty(f.skakac, "Mali", L::kMaliOkidac);
  Collider::Circle(mali, L::kMaliPoluprecnik, {}, true);
  f.efekat = kit::Empty(f.skakac, "Efekat", L::kEfekat);
  kit::Picture(f.efekat, L::kZvezde);
  kit::PlayClip(f.efekat, L::kAnim, "zvezde");
  f.efekat->SetActive(false);
  f.okidac = mali->AddComponent<TriggerMali>();
  return f;
}

// The camera, the skies, the hills and the road; the two groups, their four figures and what
// sends a figure back.
void Svet(Engine& e, Scena& s) {
  s.kamera = kit::MainCamera(e, {0, 0, -10}, 5, L::kNebo)->gameObject();
  s.prva = kit::PictureObject(s.kamera, L::kPrvaPozadina);
  s.druga = kit::PictureObject(s.kamera, L::kDrugaPozadina);
  s.druga->SetActive(false);
  s.sivo2 = kit::Picture(nullptr, L::kSivo2);
  s.belo2 = kit::Picture(nullptr, L::kBelo2);
  s.sivo = kit::Picture(nullptr, L::kSivo);
  s.belo = kit::Picture(nullptr, L::kBelo);

  s.levo = kit::Empty(nullptr, "Levo", {0, kTloY, 0});
  s.desno = kit::Empty(nullptr, "Desno", {0, kTloY, 0});
  s.figure = {NapraviFiguru(s.levo, 0, true, true), NapraviFiguru(s.levo, 1, false, true),
              NapraviFiguru(s.desno, 2, true, false), NapraviFiguru(s.desno, 3, false, false)};
  s.figure[1].delovi->SetActive(false);
  s.figure[2].delovi->SetActive(false);
  for (bool l : {true, false}) {
    GameObject* opet =
        kit::Empty(nullptr, l ? "OpetL" : "OpetD", {l ? -L::kOpetX : L::kOpetX, kTloY + 1, 0});
    Collider::Box(opet, L::kOpetKutija, {}, true);
    opet->AddComponent<SkriptaOpet>();
  }
  GameObject* pe = kit::Empty(nullptr, "PustiEfekat");
  pe->AddComponent<PustiEfekat>();
  GameObject* udarac = kit::Empty(pe, "Udarac");
  kit::Picture(udarac, L::kUdarac);
  kit::PlayClip(udarac, L::kAnim, "udarac");
  udarac->SetActive(false);
}

void Hud(Scena& s) {
  s.hud = kit::Empty(s.kamera, "HUD");
  kit::Picture(s.hud, L::kBrojkaPloca);
  s.brojka = kit::Text(s.hud, L::kBrojka);
  kit::Button(s.hud, L::kPauzaDugme);
}

// The half of the explanation that asks for a tap on one side.
GameObject* Strana(Scena& s, const L::Strana& d) {
  GameObject* p = kit::Empty(s.objasnjenje, d.name);
  const float strana = d.desna ? 1.f : -1.f;
  kit::PictureDef veo = L::kStranaZatamnjenje;
  veo.name = d.name + veo.name;
  veo.pos.x *= strana;
  PokrijCeoPogled(kit::PictureObject(p, veo), nullptr, d.desna ? -1 : 1);
  Vec3 mesto = L::kStranaRuka;
  mesto.x *= strana;
  GameObject* ruka = kit::Empty(p, d.name + "Ruka", mesto);
  kit::PictureDef slika = L::kStranaRukaSlika;
  slika.name = d.name + slika.name;
  kit::Picture(ruka, slika);
  kit::PlayClip(ruka, L::kAnim, "puls");
  arcade::LokalniTekst t = L::kStranaTekst;
  t.tekst.name = d.name + t.tekst.name;
  t.tekst.text = d.tekst;
  t.tekst.pos.x *= strana;
  t.unos = d.unos;
  arcade::Lokalizovan(p, t);
  p->SetActive(false);
  return p;
}

void Objasnjenje(Scena& s) {
  s.objasnjenje = kit::Empty(s.kamera, "ObjasnjenjeWatch");
  s.sredina = kit::Empty(s.objasnjenje, "PanelSredina");
  PokrijCeoPogled(kit::PictureObject(s.sredina, L::kSredinaZatamnjenje));
  kit::Picture(s.sredina, L::kSredinaPanel);
  arcade::Lokalizovan(s.sredina, L::kSredinaNaslov);
  kit::Picture(s.sredina, L::kSredinaVeliki);
  kit::Picture(s.sredina, L::kSredinaStrelica);
  arcade::Glava mali =
      arcade::Ljubimac(s.sredina, "SredinaMali", L::kSredinaMali, L::kSredinaMaliSkala,
                       L::kSredinaMaliRed, {"mouth_o"}, "eye_wide");
  arcade::NaSloj(mali.root, kit::kMenuLayer);
  arcade::Lokalizovan(s.sredina, L::kSredinaTekst);
  s.desnoP = Strana(s, L::kStrane[0]);
  s.levoP = Strana(s, L::kStrane[1]);
  s.tap = kit::Empty(s.objasnjenje, "PanelTap");
  GameObject* tapRuka = kit::Empty(s.tap, "TapRuka", L::kTapRuka);
  kit::Picture(tapRuka, L::kTapRukaSlika);
  kit::PlayClip(tapRuka, L::kAnim, "puls");
  s.tapTekst = kit::Text(s.tap, L::kTapTekst);
  s.tap->SetActive(false);
}

void Povezi(const Scena& s) {
  const PauseScreen& pauza = s.ekrani.pauza;
  const EndScreen& kraj = s.ekrani.kraj;
  for (const Figura& f : s.figure)
    if (f.okidac) {
      f.okidac->Efekat = f.efekat;
      f.okidac->Sprajt = f.skakac->Find("Sprajt");
    }
  const TextRenderer* slotovi[] = {pauza.naslov, pauza.nastavi,   pauza.ponovo,        pauza.izlaz,
                                   kraj.naslov,  kraj.skorNaslov, kraj.najboljiNaslov, s.tapTekst};
  for (int i = 0; i < static_cast<int>(std::size(slotovi)); ++i)
    s.tekstovi->SetSlot(i, const_cast<TextRenderer*>(slotovi[i]));

  KontrolaWatchOut* k = s.kontrola;
  k->GameOver = s.krajZvuk;
  k->Jump = s.skokZvuk;
  k->Belo = s.belo;
  k->Sivo = s.sivo;
  k->Belo2 = s.belo2;
  k->Sivo2 = s.sivo2;
  k->PrvaPozadina = s.prva;
  k->DrugaPozadina = s.druga;
  for (int i = 0; i < kBoja; ++i) k->Boje[static_cast<size_t>(i)] = L::kBoje[i];
  k->Brojka = s.brojka;
  k->Levo = s.levo;
  k->Desno = s.desno;
  k->Delovi = {s.figure[0].delovi, s.figure[1].delovi, s.figure[2].delovi, s.figure[3].delovi};
  k->KrajEkran = kraj.root;
  k->ScoreText = kraj.skor;
  k->HighscoreText = kraj.najbolji;
  k->PauzaEkran = pauza.root;
  k->HUD = s.hud;

  ObjasnjenjeWatch* o = s.objasnjenjeWatch;
  o->Levo = s.levoP;
  o->Desno = s.desnoP;
  o->Sredina = s.sredina;
  o->Tap = s.tap;
  o->Kontrola = s.kontrolaObj;
  o->PauzaEkran = pauza.root;
  o->HUD = s.hud;
}

}  // namespace

void BuildWatchOutScene(Engine& e) {
  if (!SortingLayers::Has(kit::kMenuLayer)) SortingLayers::Add(kit::kMenuLayer, "Default");
  Scena s;
  Svet(e, s);
  Hud(s);
  s.ekrani = arcade::PauzaIKraj(e, kLeaderboard, s.kamera, s.hud, false);
  Objasnjenje(s);
  s.tekstovi = kit::Empty(nullptr, "XMLWatchOut")->AddComponent<XMLWatchOut>();
  // The game's control, inactive until the explanation ends.
  s.kontrolaObj = kit::Empty(nullptr, obj::Kontrola);
  s.kontrola = s.kontrolaObj->AddComponent<KontrolaWatchOut>();
  s.krajZvuk = kit::Sound(s.kontrolaObj, L::kGameOverZvuk);
  s.skokZvuk = kit::Sound(s.kontrolaObj, L::kJumpZvuk);
  s.kontrolaObj->SetActive(false);
  s.objasnjenjeWatch = s.objasnjenje->AddComponent<ObjasnjenjeWatch>();
  Povezi(s);
}

}  // namespace vurble
