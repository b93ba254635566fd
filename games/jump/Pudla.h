#pragma once
// Jump: the jumper `Pudla` on the object "kobeGlavni". It bounces on every platform top it falls
// onto, is steered by the device's tilt, wraps around the screen edges, collects pick-ups and
// power-ups, asks the platform generator for a new chunk every 5 units it climbs, and ends the
// run in the kill zone below the camera or on a monster touched from the side.
#include <array>
#include <string>

#include "games/jump/JumpKeys.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"

namespace vurble {

class AudioSource;
class Collider;
class Rigidbody;
class TextRenderer;
class KontrolaPlatformi;

namespace jump {
inline constexpr float kGravitacija = 20;
inline constexpr float kOdskok = 13.7f;     // vertical speed of a bounce
inline constexpr float kFeder = 21;         // spring
inline constexpr float kOdskocna = 30;      // trampoline
inline constexpr float kBrzinaRakete = 25;  // rocket flight speed
inline constexpr float kBrzinaElise = 15;   // propeller flight speed
inline constexpr float kKorakNagiba = 6;    // tilt a -> step a / 6 per physics step
inline constexpr float kZaPravljenje = 5;   // a generator step every 5 units climbed
// The best score: its key and its leaderboard (published through the hub).
inline constexpr links::ScoreBoard kRekord{keys::PoeniBroj, 3, msg::ScorezaJump};
inline constexpr int kLeaderboard = kRekord.leaderboard;
// Sound sources of `Zvuci`.
inline constexpr int kZvukElisa = 0, kZvukFeder = 1, kZvukRaketa = 2, kZvukSkok = 3,
                     kZvukOdskocna = 4, kZvukSmrt = 6, kZvukLazna = 7, kBrojZvukova = 8;
}  // namespace jump

class Pudla : public Behaviour {
 public:
  VURBLE_COMPONENT(Pudla)
  Pudla();

  Ref<TextRenderer> ScoreText;
  Ref<TextRenderer> HighScoreText;
  bool ElisaZvukTraje = false;
  bool RaketaZvukTraje = false;
  Ref<GameObject> HoverManja;
  bool Ozivljavanje = false;
  Ref<GameObject> HUD;
  Vec2 BrzinaVel;
  bool UbioGaMonster = true;
  float PocetnoVreme = 0;
  float KrajnjeVreme = 0;
  float DuzinaMega = 5, DuzinaStit = 5, DuzinaMagnet = 5, DuzinaDupli = 5, DuzinaElisa = 5,
        DuzinaRaketa = 5;
  using Tabela = std::array<float, 5>;
  Tabela DuzineMEGE{5, 6, 7, 8, 9}, DuzineSTITOVI{5, 6, 7, 8, 9}, DuzineMAGNETI{5, 6, 7, 8, 9},
      DuzineDUPLI{5, 6, 7, 8, 9}, DuzineELISE{5, 6, 7, 8, 9}, DuzineRAKETE{5, 6, 7, 8, 9};
  int SpringsInRow = 0;
  bool PrethodniJeSpring = false;
  float maxVisina = 0;
  Ref<GameObject> PauzaEkran;
  Ref<GameObject> GameOverEkran;
  Ref<GameObject> ManjaPudla;
  Ref<GameObject> Stit;
  bool PokupljenStit = false;
  Ref<GameObject> MagnetEff;
  bool Magnet = false;
  Ref<GameObject> MagnetColl;
  Ref<GameObject> DupliEff;
  bool Dupli = false;
  bool ElisaUkljucena = false;
  Ref<GameObject> ElisaGame;
  bool RaketaAktivna = false;
  Ref<GameObject> Zmaj1;
  bool FederAktivan = false;
  bool OdskocnaAktivna = false;
  Ref<TextRenderer> PoeniText;
  static inline float PoeniBroj = 0;
  Ref<TextRenderer> VisinaText;
  float vremeOsvezavanja = 0;
  static inline bool ZmajKoske = false;
  static inline bool Mrtav = false;
  float Granica = -2.8125f;
  float Direction = 0;
  bool Levo = true;
  int brojSkokaNaGore = 0;
  float PozicijaPrethodnaPlatforma = -10;
  float PozicijaZaPravljenje = 0;
  Ref<KontrolaPlatformi> Kontrola;
  static inline int BrojkaZaAnimator = 0;
  int BrojkaPudlica = 0;
  bool poginuoJeSkroz = false;
  std::array<Ref<AudioSource>, jump::kBrojZvukova> Zvuci;
  float pommm = 0;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;
  void OnApplicationPause(bool paused) override;

  void Pauziraj();
  void Odpauziraj();
  // The run waits (the first-run hint shows): the jumper hangs still, steers nowhere and asks
  // the generator for nothing, until Kreni starts the run.
  void Sacekaj();
  void Kreni();
  bool CekaPocetak = false;
  void Ozivi();
  void PovecajPoene(int n);
  void PustiPozadinsku(int n);
  void PoginuoSiSkroz();
  void SacuvajVrednosti();
  bool Leti() const { return RaketaAktivna || ElisaUkljucena || FederAktivan || OdskocnaAktivna; }
  // The steering step for a device acceleration x (clamped as the device reports it).
  static float KorakNagiba(float ax);

  void StitPokupljen();
  void MagnetPokupljen();
  void DupliPokupljen();

 private:
  Rigidbody* Telo() const;
  Collider* Kutija() const;
  void Pusti(int i, bool loop = false);
  void Zaustavi(int i);
  void Odskoci();
  void Prikazi(const Ref<GameObject>& o, bool on);
  bool PadaNa(GameObject* drugi, float dx) const;
  Routine Raketa();
  Routine Elisa();
  Routine Treptanje(Ref<GameObject> e, float cekanje);
  Routine PosleOdskoka(bool feder, float sekunde);
  Routine OziviRutina();
  // The pause screen was open at the end of the last frame: a back key that closed it this frame
  // (read there before this) does not pause again.
  bool pauzaBilaOtvorena_ = false;
};

}  // namespace vurble
