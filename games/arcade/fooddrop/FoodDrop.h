#pragma once
// Food drop: fruit falls from the top; the player drags the pet along the bottom to catch the
// good fruit in its mouth and let the rotten fruit drop past. A rotten fruit eaten or the
// eighth good fruit missed ends the run. Fruit comes faster the longer the run lasts.
//
//   UputstvoDrop     the instruction panel (first four openings) and the 3-2-1-0 countdown
//   KontrolaVocke    on the object "KontrolaGame": throws fruit, drags the pet, pauses
//   ImpactVocke      the mouth and the ground triggers: catches, misses, death, best score
//   VockaAktivirana  on every fruit: picks one of its five falling paths when thrown
#include <string>

#include "games/arcade/fooddrop/FoodDropKeys.h"
#include "platform/core/Behaviour.h"
#include "shell/ServiceLinks.h"

namespace vurble {

class AudioSource;
class TextRenderer;

namespace fooddrop {
// The best score: its key and its leaderboard (published).
inline constexpr links::ScoreBoard kRekord{keys::HighScoreVocke, 1};
inline constexpr int kLeaderboard = kRekord.leaderboard;
inline constexpr int kBezUputstva = 5;  // from this opening on the panel is skipped
inline constexpr float kKorakOdbrojavanja = 1.1f;
inline constexpr int kDobra = 30;         // r >= 30 of 0..99 throws a good fruit
inline constexpr int kPromasaja = 8;      // misses that end the run
inline constexpr float kPrvoBacanje = 1;  // seconds from the start to the first throw
inline constexpr float kUstaOtvorena = 0.2f;
inline constexpr int kPutanja = 5;  // falling paths per fruit
inline constexpr const char* kDobreUVazduhu = "OkVocke2";
// The wait before the next throw, by real seconds since throwing began.
float Razmak(double proteklo);
}  // namespace fooddrop

class UputstvoDrop : public Behaviour {
 public:
  VURBLE_COMPONENT(UputstvoDrop)
  Ref<AudioSource> SecZvuk;
  Ref<AudioSource> StartZvuk;
  Ref<TextRenderer> Odbrojavanje;
  Ref<GameObject> KontrolaGame;  // its KontrolaVocke starts throwing when the countdown ends
  int FoodStart = 0;
  bool moze = true;
  Ref<GameObject> Uputstvo;  // the card with the instructions; goes when the countdown starts

  void Start() override;
  void Update() override;
  void Pocni();

 private:
  Routine Odbrojavaj();
};

class KontrolaVocke : public Behaviour {
 public:
  VURBLE_COMPONENT(KontrolaVocke)
  Ref<GameObject> KrajEkranGame;
  Ref<GameObject> Hud;
  Ref<GameObject> PauseMeni;
  Ref<GameObject> Kubin;
  Ref<GameObject> OkVockeHolder, PokvareneVockeHolder, OkVockeHolder2, PokvareneVockeHolder2;
  float PocetnoVreme = 0;
  // Game time at which throwing begins (set by the countdown, which ends at a moment a frame may
  // have passed already); -1: when this object starts.
  double PocetakBacanja = -1;
  int brojBacanja = 0;  // throws of the run

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void Baci();
  void Pauziraj();
  std::string RaycastFunct() const;

 private:
  Routine Bacanje();
  void BaciIz(GameObject* bazen, GameObject* uVazduhu);
  bool pauzaBilaOtvorena_ = false;
};

class ImpactVocke : public Behaviour {
 public:
  VURBLE_COMPONENT(ImpactVocke)
  Ref<AudioSource> PojeoZvuk;
  Ref<AudioSource> UmroZvuk;
  Ref<GameObject> HUD;
  Ref<GameObject> Vocke;
  Ref<GameObject> Kontrola;
  Ref<GameObject> ZadnjiEkran;
  bool Kubin = true;
  Ref<GameObject> OkVockeHolder, PokvareneVockeHolder;
  int PromasheneVocke = 0;
  Ref<TextRenderer> PromashajiText;
  bool Poginuo = false;
  Ref<GameObject> Otvorena, Zatvorena;
  Ref<TextRenderer> ScoreText, HighScoreText;
  static inline int Score = 0;
  static inline int High = 0;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void Dead();

 private:
  Routine Zatvori();
  void Kraj();
};

class VockaAktivirana : public Behaviour {
 public:
  VURBLE_COMPONENT(VockaAktivirana)
  void OnEnable() override;
  // A fruit is good exactly when its holder is the object "OkVocke2".
  static bool Dobra(const GameObject* vocka);
};

}  // namespace vurble
