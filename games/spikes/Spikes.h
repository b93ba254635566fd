#pragma once
// Spikes: the pet flies sideways between two walls under gravity. Every tap gives it the same
// kick up and towards the wall ahead; touching a wall turns it back and scores a point, and the
// wall it now flies towards grows a random set of spikes (more as the score rises) while the
// spikes of the wall it left slide back. Rows of spikes along the top and the bottom kill too;
// a candy near the far wall is worth a point; every fifth point the background and the spikes
// blend to the next colours of their palettes.
//
//   KontrolaRibe               on the character: taps, kicks, walls, score, candies, death
//   PreprekeLevoDesno          on "Prepreke": the spike slots of the two side walls
//   menjanjePozadineKamere     on the main camera: the background colour blends
//   menjanjePozadinePrepreka   the spikes' colour blends, in step with the camera's
//   DestroyEffect              a trail bubble's short life
//   MehurPluta                 a trail bubble drifting away from the viewer (its push along z)
#include <array>
#include <string>
#include <vector>

#include "games/spikes/SpikesKeys.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/Tap.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"

namespace vurble {

class Animator;
class AudioSource;
class Camera;
class Collider;
class Rigidbody;
class TextRenderer;

namespace spikes {
inline constexpr float kGravitacija = 12;
inline constexpr float kBrzX = 3;  // horizontal speed of a kick at the start
inline constexpr float kBrzY = 5;  // vertical speed of every kick
inline constexpr int kMaxSlotova = 11;
// The best score: its key and its leaderboard (published through the hub).
inline constexpr links::ScoreBoard kRekord{keys::Score, 6, msg::ScorezaCatSpikes};
inline constexpr int kLeaderboard = kRekord.leaderboard;
inline constexpr float kCekajBombonicu = 0.3f;  // after a wall contact, before a candy shows
inline constexpr float kCekajPrepreke = 0.15f;  // before the far wall's spikes slide out
inline constexpr float kTrajanjeMehura = 0.25f;

// The spike count for the wall ahead and the horizontal speed after a wall contact, looked up
// with score `s`. In the band where the count is 5 or 6, `sestIliPet` picks 6 when true.
struct Tezina {
  int broj;
  float brzina;  // magnitude
};
Tezina TezinaZa(int s, bool sest);
// The same with the random draw of the 5-or-6 band.
Tezina TezinaZa(int s);
}  // namespace spikes

class KontrolaRibe : public Behaviour {
 public:
  VURBLE_COMPONENT(KontrolaRibe)
  KontrolaRibe();

  Ref<AudioSource> ZidZvuk;
  Ref<AudioSource> TapZvuk;
  Ref<AudioSource> BombonicaZvuk;
  Ref<AudioSource> GameOverZvuk;
  Ref<GameObject> Prepreke;
  Ref<GameObject> progres;
  std::vector<Prefab> mehurici;
  Ref<GameObject> rep;
  Ref<Camera> glavnaKamera;
  float brzXosa = spikes::kBrzX;
  float brzYosa = spikes::kBrzY;
  bool pocniIgru = false;
  static inline bool KrajIgre = false;
  Ref<Animator> anim;
  Ref<TextRenderer> ProgressTxt;
  int progress = 0;
  Prefab pomoc;
  int koliko = 0;
  const Prefab* kojiMehuric = nullptr;
  Prefab Tekst;
  Vec3 zadnjaPozNovcica;
  bool uzmiNovcic = true;
  Ref<GameObject> Objashnjenje;
  Ref<GameObject> KrajEkran;
  Ref<TextRenderer> Score;
  Ref<TextRenderer> HighScore;
  // The pause screen and the overlay it hides (the pause button lives in it).
  Ref<GameObject> PauzaMeni;
  Ref<GameObject> HUD;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollisionEnter(const Collision& c) override;
  void OnTriggerEnter(Collider& other) override;

  void Tapni();
  void Krajigre();
  void Pauziraj();
  Rigidbody* Telo() const;

 private:
  void Poen();  // shows the score and starts a colour blend on every fifth point
  void NapraviMehurice();
  Routine Mehurici();
  Routine Bombonica(bool desno);
  Routine UzmiBombonicu();
  Routine IskljuciKolajder();
  Tap tap_;
  bool pauzaBilaOtvorena_ = false;
};

class PreprekeLevoDesno : public Behaviour {
 public:
  VURBLE_COMPONENT(PreprekeLevoDesno)
  PreprekeLevoDesno();

  std::vector<Ref<GameObject>> preprekeDesno;
  std::vector<Ref<GameObject>> preprekeLevo;
  std::vector<int> lista;
  int brojPreprekaDesno = 0;
  int brojPreprekaLevo = 0;
  static inline std::array<int, spikes::kMaxSlotova> nizindekasaDesno{};
  static inline std::array<int, spikes::kMaxSlotova> nizindekasaLevo{};

  void kolikoPreprekaDesno(int n);
  void kolikoPreprekaLevo(int n);

 private:
  int Proveri(int n, size_t slotova, const char* poruka) const;
  void Izmesaj(size_t slotova, std::array<int, spikes::kMaxSlotova>& niz);
  Routine Izvuci(bool desno, int n);
};

class menjanjePozadineKamere : public Behaviour {
 public:
  VURBLE_COMPONENT(menjanjePozadineKamere)
  menjanjePozadineKamere();

  std::vector<Color> boja;
  Ref<Camera> kamera;
  float t = 0;
  float duration = 1;
  bool promeniBoju = false;
  static inline bool menjanjebojePrepreka = false;
  static inline int brojac = 0;
  static inline int brojac1 = 1;

  void OnEnable() override;
  void Update() override;
  void PromeniBojuPozadine();
};

class menjanjePozadinePrepreka : public Behaviour {
 public:
  VURBLE_COMPONENT(menjanjePozadinePrepreka)

  std::vector<Color> boja;
  float t = 0;
  float duration = 1;
  std::vector<Ref<GameObject>> SvePreprekeLevoDesno;
  std::vector<Ref<GameObject>> SvePreprekeGore;
  std::vector<Ref<GameObject>> SvePreprekeDole;
  std::vector<Ref<GameObject>> SvePreprekeOstale;

  void Start() override;
  void Update() override;
  // Every object of the four groups takes this colour.
  void Oboji(Color c);
};

class DestroyEffect : public Behaviour {
 public:
  VURBLE_COMPONENT(DestroyEffect)
  static inline bool emituj = false;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  Routine Unisti();
};

// The push along z of a trail bubble, given once, read as a drift away from the viewer: the
// bubble recedes (shrinks), rises a little and fades.
class MehurPluta : public Behaviour {
 public:
  VURBLE_COMPONENT(MehurPluta)
  float brzinaZ = 0;  // units per second along +z
  void DodajSilu(float z) { brzinaZ += z; }
  void Start() override;
  void Update() override;

 private:
  Vec3 pocetnaSkala_;
  float zivot_ = 0;
};

}  // namespace vurble
