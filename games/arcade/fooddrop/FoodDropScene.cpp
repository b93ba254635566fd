/*
 * Builds the whole Food drop scene in one pass, from the camera down to the references between its
 * scripts. Each step creates objects from the layout table and notes them in a local Scena, which
 * later steps read for parents and which Povezi finally copies into the behaviours. The order
 * therefore matters: the camera comes before all that hangs on it, and every script and sound
 * exists before Povezi runs. Nothing plays yet at the end, since the fruit and the game's control
 * are left inactive.
 */
#include "games/arcade/fooddrop/FoodDropScene.h"

#include <string>

#include "games/arcade/common/ArcadeCommon.h"
#include "games/arcade/fooddrop/FoodDrop.h"
#include "games/arcade/fooddrop/FoodDropLayout.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Animation.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/common/ServiceUi.h"
#include "shell/ShellScreens.h"

namespace vurble {

using namespace fooddrop;
namespace L = fooddrop::layout;

namespace {

// The scene's parts that its behaviours refer to.
struct Scena {
  GameObject* kamera = nullptr;
  GameObject *vocke = nullptr, *okBazen = nullptr, *okVazduh = nullptr, *losBazen = nullptr,
             *losVazduh = nullptr;
  GameObject *kubin = nullptr, *zatvorena = nullptr, *otvorena = nullptr;
  GameObject *usta = nullptr, *zemlja = nullptr;  // the two triggers
  GameObject* hud = nullptr;
  TextRenderer* promasaji = nullptr;
  // Filled by arcade::PauzaIKraj, which takes the camera and the HUD and so has to run after both
  // exist.
  arcade::Ekrani ekrani;
  GameObject* panel = nullptr;  // the instruction panel
  GameObject* karta = nullptr;
  TextRenderer* broj = nullptr;
  UputstvoDrop* uputstvo = nullptr;
  AudioSource *sec = nullptr, *start = nullptr, *pojeo = nullptr, *umro = nullptr;
  GameObject* kontrola = nullptr;
  ImpactVocke *impactUsta = nullptr, *impactZemlja = nullptr;
};

// Makes one waiting fruit of the given picture. Out of the shared clip file it keeps the clips of
// path set skup and renames them, so that every fruit has the same clip names whatever its set:
// with skup 12, "pad12_" plus an ending becomes "VockaNaDole" plus that ending.
GameObject* Vocka(GameObject* bazen, const std::string& name, const std::string& picture,
                  int skup) {
  GameObject* v = kit::Empty(bazen, name, L::kVockaCeka);
  kit::PictureDef slika = L::kVockaSlika;
  slika.picture = L::kArt + picture + ".svg";
  kit::Picture(v, slika);
  Collider::Circle(v, L::kPoluprecnikVocke);
  auto* put = v->AddComponent<Animation>();
  for (const auto& clip : LoadClipFile(L::kAnim)) {
    // The closing underscore keeps set 1 from also taking the clips of sets 10 to 14.
    const std::string prefix = "pad" + std::to_string(skup) + "_";
    if (clip->name.rfind(prefix, 0) == 0)
      put->AddClip(clip, "VockaNaDole" + clip->name.substr(prefix.size()));
  }
  // A wrong number of paths is only logged; the fruit still joins its pool.
  if (put->clipCount() != kPutanja) Log::Error("Food drop, fruit " + name + " lacks its paths");
  v->AddComponent<VockaAktivirana>();
  // VockaAktivirana chooses a path in OnEnable, so a fruit has to wait inactive for its throw to
  // trigger that choice.
  v->SetActive(false);
  return v;
}

// The camera, the orchard, the fruit pools, the pet with its mouth, and the ground.
void Vocnjak(Engine& e, Scena& s) {
  s.kamera = kit::MainCamera(e, {0, 0, -10}, 5, L::kTravaBoja)->gameObject();
  kit::Picture(s.kamera, L::kPozadina);
  kit::Picture(s.kamera, L::kTrava);

  s.vocke = kit::Empty(nullptr, "Vocke");
  s.okBazen = kit::Empty(s.vocke, "OkVockeHolder");
  // Named by the shared constant because a fruit is judged good by the name of its holder; a
  // different name here would make good fruit count as rotten.
  s.okVazduh = kit::Empty(s.vocke, kDobreUVazduhu);
  s.losBazen = kit::Empty(s.vocke, "PokvareneVockeHolder");
  s.losVazduh = kit::Empty(s.vocke, "PokvareneVockeHolder2");
  // With 15 fruit and 5 pictures each kind appears three times, and every fruit has a path set of
  // its own.
  for (int i = 0; i < kDobrihVocki; ++i)
    Vocka(s.okBazen, "OkVocka" + std::to_string(i), L::kDobre[i % 5], i % L::kSkupovaPutanja);
  // Steps of 7 from 3 give the sets 3, 10, 2, 9, 1 and so on. As 7 and 15 share no factor, the
  // twelve rotten fruit get twelve different sets.
  for (int i = 0; i < kPokvarenihVocki; ++i)
    Vocka(s.losBazen, "PokvarenaVocka" + std::to_string(i), L::kPokvarene[i % 3],
          (i * 7 + 3) % L::kSkupovaPutanja);

  arcade::Glava pet = arcade::Ljubimac(nullptr, "Kubin", {0, kKubinY, 0}, kVelicinaKubina,
                                       L::kKubin, {"mouth_closed", "mouth_open"}, "eye_open");
  s.kubin = pet.root;
  // Follows the order of the mouth names passed above: closed first, then open.
  s.zatvorena = pet.usta[0];
  s.otvorena = pet.usta[1];
  s.usta = kit::Empty(s.kubin, "Usta", L::kUsta);
  Collider::Box(s.usta, L::kUstaKutija, {}, true);
  s.zemlja = kit::Empty(nullptr, "Zemlja", L::kZemlja);
  Collider::Box(s.zemlja, L::kZemljaKutija, {}, true);
}

void Hud(Scena& s) {
  s.hud = kit::Empty(s.kamera, "HUD");
  kit::Picture(s.hud, L::kPromashajiPloca);
  s.promasaji = kit::Text(s.hud, L::kPromashajiText);
  kit::Button(s.hud, L::kPauzaDugme);
}

// The instruction card over the still game, and the countdown after it.
void Uputstvo(Scena& s) {
  s.panel = kit::Empty(s.kamera, "UputstvoDrop");
  s.karta = kit::Empty(s.panel, "UputstvoKarta");
  PokrijCeoPogled(kit::PictureObject(s.karta, L::kZatamnjenje));
  kit::Picture(s.karta, L::kPanel);
  arcade::Lokalizovan(s.karta, L::kNaslov);
  for (const kit::PictureDef& d : L::kPrimeri) kit::Picture(s.karta, d);
  arcade::Lokalizovan(s.karta, L::kTekst1);
  arcade::Lokalizovan(s.karta, L::kTekst2);
  GameObject* ruka = kit::Empty(s.karta, "UputstvoRuka", L::kRuka);
  kit::Picture(ruka, L::kRukaSlika);
  kit::PlayClip(ruka, L::kAnim, "puls");
  arcade::Lokalizovan(s.karta, L::kTap);
  // Hangs on the panel and not on the card, because the card goes when the countdown starts and
  // the number has to stay.
  s.broj = kit::Text(s.panel, L::kOdbrojavanje);
  s.broj->gameObject()->AddComponent<Animation>()->AddClipsFrom(L::kAnim);
  s.uputstvo = s.panel->AddComponent<UputstvoDrop>();
  s.sec = kit::Sound(s.panel, L::kSecZvuk);
  s.start = kit::Sound(s.panel, L::kStartZvuk);
}

// Hands the collected objects to the scripts. It follows the script pointers without a null check,
// so it must come after all of them are added.
void Povezi(const Scena& s) {
  const EndScreen& kraj = s.ekrani.kraj;
  s.uputstvo->SecZvuk = s.sec;
  s.uputstvo->StartZvuk = s.start;
  s.uputstvo->Odbrojavanje = s.broj;
  s.uputstvo->Uputstvo = s.karta;
  s.uputstvo->KontrolaGame = s.kontrola;

  auto* k = s.kontrola->GetComponent<KontrolaVocke>();
  k->KrajEkranGame = kraj.root;
  k->Hud = s.hud;
  k->PauseMeni = s.ekrani.pauza.root;
  k->Kubin = s.kubin;
  k->OkVockeHolder = s.okBazen;
  k->PokvareneVockeHolder = s.losBazen;
  k->OkVockeHolder2 = s.okVazduh;
  k->PokvareneVockeHolder2 = s.losVazduh;

  for (ImpactVocke* impact : {s.impactUsta, s.impactZemlja}) {
    impact->PojeoZvuk = s.pojeo;
    impact->UmroZvuk = s.umro;
    impact->HUD = s.hud;
    impact->Vocke = s.vocke;
    impact->Kontrola = s.kontrola;
    impact->ZadnjiEkran = kraj.root;
    // The only field that differs between the two: true for the mouth, false for the ground. It
    // lets one class serve as both triggers.
    impact->Kubin = impact == s.impactUsta;
    impact->OkVockeHolder = s.okBazen;
    impact->PokvareneVockeHolder = s.losBazen;
    impact->PromashajiText = s.promasaji;
    impact->Otvorena = s.otvorena;
    impact->Zatvorena = s.zatvorena;
    impact->ScoreText = kraj.skor;
    impact->HighScoreText = kraj.najbolji;
  }
}

}  // namespace

void BuildFoodDropScene(Engine& e) {
  // Comes before anything is placed on the menu layer; the check avoids adding the layer again
  // when it already exists.
  if (!SortingLayers::Has(kit::kMenuLayer)) SortingLayers::Add(kit::kMenuLayer, "Default");
  Scena s;
  Vocnjak(e, s);
  Hud(s);
  s.ekrani = arcade::PauzaIKraj(e, kLeaderboard, s.kamera, s.hud);
  Uputstvo(s);
  // The game's control, inactive until the countdown ends.
  s.kontrola = kit::Empty(nullptr, "KontrolaGame");
  s.kontrola->AddComponent<KontrolaVocke>();
  s.kontrola->SetActive(false);
  s.pojeo = kit::Sound(s.kubin, L::kPojeoZvuk);
  s.umro = kit::Sound(s.kubin, L::kUmroZvuk);
  s.impactUsta = s.usta->AddComponent<ImpactVocke>();
  s.impactZemlja = s.zemlja->AddComponent<ImpactVocke>();
  Povezi(s);
}

}  // namespace vurble
