#pragma once
// Flappy: a flyer carrying the pet's picture moves right at a constant speed through a row of
// ten poles; every tap kicks it upwards, gravity pulls it down. The score is driven by a clock
// that matches the flyer's speed, and the poles left behind are moved ahead so the row never ends.
//
//   Kontrola     on the object "Kontrola": input, flight, poles, score, death
//   Impact       a deadly trigger: tells "Kontrola" "KrajIgre"
//   KriviSe      leans the flyer's picture with its vertical speed
//   KreciSeLevo  an obstacle that scrolls leftwards by itself and scores when passed
//   PratiKameru  keeps the camera beside the flyer as it moves right
//   UputstvoTap  the tap hint of the ready state; goes once the run has started
//   PauzaFlappy  the pause screen: Resume (and the back key) go on after a short countdown
//   OdbrojavanjeNastavka  that countdown, over the still game
#include <array>
#include <string>

#include "games/arcade/flappy/FlappyKeys.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Tap.h"
#include "shell/ServiceLinks.h"

namespace vurble {

class Animator;
class AudioSource;
class Collider;
class Rigidbody;
class TextRenderer;

namespace flappy {
inline constexpr float kGravitacija = 20;
inline constexpr float kBrzina = 2;             // the flyer's speed to the right
inline constexpr float kStartImpuls = 7;        // upwards, when the run starts
inline constexpr float kImpulsNaGore = 13;      // upwards, at every kick
inline constexpr float kVisinaZaUdarac = 5.2f;  // kicks only below this height
inline constexpr float kPrviPoen = 4.75f;       // seconds to the first pole
inline constexpr float kSledeciPoen = 1.75f;    // seconds from pole to pole
inline constexpr int kBrojBandera = 10;
inline constexpr float kRazmakBandera = 3.5f;
inline constexpr float kPomakBandere = kBrojBandera * kRazmakBandera;  // 35
inline constexpr float kBanderaMinY = -0.6f, kBanderaMaxY = 3.f;
// The best score: its key and its leaderboard (published).
inline constexpr links::ScoreBoard kRekord{keys::HighScoreFlappy, 0};
inline constexpr int kLeaderboard = kRekord.leaderboard;
// After Resume the game stands still for a countdown of this many steps of this many seconds
// (real time) before it goes on.
inline constexpr int kKoracaNastavka = 3;
inline constexpr float kKorakNastavka = 0.5f;
}  // namespace flappy

class Kontrola : public Behaviour {
 public:
  VURBLE_COMPONENT(Kontrola)
  Kontrola();

  Ref<AudioSource> KlikZvuk;
  Ref<AudioSource> GameOverZvuk;
  Ref<AudioSource> BonusZvuk;
  Ref<Animator> Pozadina;
  Ref<Animator> Pozadina2;
  Ref<GameObject> KubinSlika;
  bool Umro = false;
  Ref<Collider> KubinCol;
  Ref<GameObject> KrajEkran;
  std::array<Ref<GameObject>, flappy::kBrojBandera> Bandere;
  bool PoceoIgru = false;
  Ref<GameObject> Ptica;
  int Predjeni = 0;
  Ref<TextRenderer> Broj;
  float MaxSpeed = 6;  // upward speed cap, applied before every physics step
  int KojaBandera = 0;
  int High = 0;
  Ref<TextRenderer> ScoreText;
  Ref<TextRenderer> HighScoreText;
  Ref<GameObject> PauzaMeni;
  Ref<GameObject> HUD;
  bool Kraj = false;
  Ref<GameObject> Odbrojavanje;  // the countdown after a pause: taps wait for its end

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  void Pocni();
  void NaGore();
  void PovecajBroj();
  void KrajIgre();
  void Pauziraj();
  std::string RaycastFunct() const;

 private:
  Routine Sat();
  Routine Zaustavi();
  Rigidbody* Telo() const;
  // The pause menu was open at the end of the last frame: a back key that just closed it must
  // not open it again in the same frame.
  bool pauzaBilaOtvorena_ = false;
};

class Impact : public Behaviour {
 public:
  VURBLE_COMPONENT(Impact)
  void OnTriggerEnter(Collider& other) override;
};

class KriviSe : public Behaviour {
 public:
  VURBLE_COMPONENT(KriviSe)
  void FixedUpdate() override;
};

class KreciSeLevo : public Behaviour {
 public:
  VURBLE_COMPONENT(KreciSeLevo)
  static inline float brzina = 0.04f;  // world units per 60 Hz frame
  bool prosao = false;
  void Start() override;
  void Update() override;
};

class PratiKameru : public Behaviour {
 public:
  VURBLE_COMPONENT(PratiKameru)
  Ref<GameObject> Meta;  // the flyer
  float Pomak = 1.2f;    // the camera stays this far ahead of it
  void LateUpdate() override;
};

class PauzaFlappy : public Behaviour {
 public:
  VURBLE_COMPONENT(PauzaFlappy)
  Tap tap;
  Ref<GameObject> HUD;
  Ref<GameObject> Odbrojavanje;
  Ref<Kontrola> Igra;
  void OnEnable() override;
  void Update() override;
  // Resume: the screen goes and the overlay comes back; a live run goes on after the countdown,
  // one not started yet (the flyer hangs still) at once.
  void Nastavi();

 private:
  long prikazanOd_ = -1;  // frame in which the screen came on
};

class OdbrojavanjeNastavka : public Behaviour {
 public:
  VURBLE_COMPONENT(OdbrojavanjeNastavka)
  Ref<TextRenderer> Broj;
  Ref<GameObject> PauzaMeni;
  void OnEnable() override;
  void Update() override;

 private:
  double pocetak_ = 0;
};

class UputstvoTap : public Behaviour {
 public:
  VURBLE_COMPONENT(UputstvoTap)
  Ref<Kontrola> Igra;
  void Update() override;
};

}  // namespace vurble
