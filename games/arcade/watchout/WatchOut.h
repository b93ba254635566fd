#pragma once
// Watch out: in every turn two figures run towards each other from the edges and meet in the
// middle, one big and one small (the side of the big one drawn each turn). A tap on a half of
// the screen makes that side's figure jump, once per side and turn; if the big one touches the
// small one the run ends. A second after the first tap of a turn the turn scores a point, and
// every fifth point the figures run faster and the scene takes the next colour.
//
//   KontrolaWatchOut  on the object "Kontrola": turns, taps, running, points, colours, the end
//   ObjasnjenjeWatch  the explanation panels (four the first time, then the tap prompt)
//   TriggerMali       the small figure's contact test
//   ZavrshioSkok      at the end of a jump clip: the turn is over
//   SkriptaOpet       a trigger that ends the turn when anything enters it
//   PustiEfekat       on the object "PustiEfekat": places the hit effect
#include <array>
#include <string>

#include "games/arcade/watchout/WatchOutKeys.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "shell/ServiceLinks.h"

namespace vurble {

class AudioSource;
class SpriteRenderer;
class TextRenderer;

namespace watchout {
// The best score: its key and its leaderboard (published).
inline constexpr links::ScoreBoard kRekord{keys::HighScoreWatch, 5};
inline constexpr int kLeaderboard = kRekord.leaderboard;
inline constexpr float kBrzina = 0.06f;  // units per 60 Hz frame
inline constexpr float kUbrzanje = 0.003f;
inline constexpr float kStartX = 2.55f;  // the figures start this far from the middle
inline constexpr float kTloY = -1.5f;    // where the groups stand
inline constexpr float kDoPoena = 1;     // seconds from the first tap to the point
inline constexpr int kBoja = 8;
// The wait between the end of a turn and the next, by the score.
float Pauza(int broj);
}  // namespace watchout

class KontrolaWatchOut : public Behaviour {
 public:
  VURBLE_COMPONENT(KontrolaWatchOut)
  KontrolaWatchOut();

  Ref<AudioSource> GameOver;
  Ref<AudioSource> Jump;
  Ref<SpriteRenderer> Belo, Sivo, Belo2, Sivo2;
  Ref<GameObject> PrvaPozadina, DrugaPozadina;
  std::array<Color, watchout::kBoja> Boje{};
  Ref<TextRenderer> Brojka;
  int broj = 0;
  Ref<GameObject> Levo;
  Ref<GameObject> Desno;
  std::array<Ref<GameObject>, 4> Delovi;
  int BrojKlikaLevo = 0, BrojKlikaDesno = 0;
  bool LevoVeliki = false;
  bool Kraj = false;
  Ref<GameObject> KrajEkran;
  Ref<TextRenderer> ScoreText, HighscoreText;
  int BojaPoRedu = 0;
  float Brzina = watchout::kBrzina;
  bool prva = true;
  bool Pauza = false;
  Ref<GameObject> PauzaEkran;
  Ref<GameObject> HUD;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  void NovaRunda();
  void KrajJedne();
  void Poginuo();
  void PromeniBoju();
  void Pauziraj();
  std::string RaycastFunct() const;

 private:
  Routine SledecaRunda();
  Routine Poen();
  Routine PokaziKraj();
  void Skok(bool levo);
  bool pauzaBilaOtvorena_ = false;
  bool rundaZavrsena_ = false;  // this turn has ended; the next one is on its way
};

class ObjasnjenjeWatch : public Behaviour {
 public:
  VURBLE_COMPONENT(ObjasnjenjeWatch)
  Ref<GameObject> Levo, Desno, Sredina, Tap;
  Ref<GameObject> Kontrola;
  int stanje = 0;
  // The pause screen and the overlay with the pause button: the pause button, and on the tap
  // prompt the back key, pause before the run as in it (they never start the run).
  Ref<GameObject> PauzaEkran;
  Ref<GameObject> HUD;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  // The next step of the explanation (a release anywhere but on the pause button).
  void Dalje();

 private:
  bool pauzaBilaOtvorena_ = false;
};

class TriggerMali : public Behaviour {
 public:
  VURBLE_COMPONENT(TriggerMali)
  Ref<GameObject> Efekat;
  Ref<GameObject> Sprajt;
  void OnTriggerEnter(Collider& other) override;
};

class ZavrshioSkok : public Behaviour {
 public:
  VURBLE_COMPONENT(ZavrshioSkok)
  ZavrshioSkok();
  void Hop();
};

class SkriptaOpet : public Behaviour {
 public:
  VURBLE_COMPONENT(SkriptaOpet)
  void OnTriggerEnter(Collider& other) override;
};

class PustiEfekat : public Behaviour {
 public:
  VURBLE_COMPONENT(PustiEfekat)
  void PustiEff(Vec3 poz);
};

}  // namespace vurble
