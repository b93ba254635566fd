#pragma once
// Mastermind: the game hides a code of four balls in six colours (colours may repeat); the
// player has eight lines to find it. Each line takes four balls from the colour buttons (a
// placed ball goes back with a tap) and is confirmed with OK; the answer is a black peg for
// every ball of the right colour in the right place and a white peg for every further ball of a
// right colour in a wrong place. Wins in a row add up to a streak kept between visits.
//
//   Galavana           on the object "Master": code, board, pegs, points, the end of a game
//   PocetniMastermind  the start menu "HolderPrviMeni" (tutorial on the first visit)
//   Tutorial           the three tutorial pages with their back and forward buttons
//   ObjashnjenjeMaster an overlay over the game that goes with any tap
//   ZvuciMaster        the sound bank on "ZvuciMaster" (message "PustiZvuk" with a number)
//   YouWon             both end panels ("YouWon" and "YouLost")
#include <array>
#include <string>
#include <vector>

#include "games/mastermind/MastermindKeys.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/render/Tap.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"

namespace vurble {

class AudioSource;
class SpriteRenderer;
class TextRenderer;

namespace mastermind {
inline constexpr int kBoja = 6;      // colours 0..5
inline constexpr int kPozicija = 4;  // balls on a line
inline constexpr int kLinija = 8;
// The best score: its key and its leaderboard (published through the hub).
inline constexpr links::ScoreBoard kRekord{keys::High, 4, msg::SkorZaMastermind};
inline constexpr int kLeaderboard = kRekord.leaderboard;
inline constexpr int kMaxPoeni = 999999;
inline constexpr int kIskoriscenKod = 100;      // a code entry already matched
inline constexpr int kIskoriscenPokusaj = 200;  // a guess entry already matched
inline constexpr float kCekanjeKraja = 2;       // seconds from the cover opening to the panel
// Sound numbers of the sound bank.
inline constexpr int kZvukDugme = 1, kZvukKugla = 2, kZvukLinija = 3, kZvukPobeda = 4,
                     kZvukPoraz = 5;

// The picture of the ball of colour c (its own symbol on it).
std::string SlikaKugle(int c);

// The bonus of a win on line L (1..8).
int BonusLinije(int linija);
// The points of a win on line L after t whole seconds: bonus + 10000 / t^2 (nothing for t = 0).
int PoeniPobede(int linija, int sekundi);

// Black (sign and place) and white (sign only) pegs of a guess against a code: exact matches
// first, then colour matches in guess order; every ball and every code entry counts once.
struct Ocena {
  int crne = 0;
  int bele = 0;
  bool operator==(const Ocena&) const = default;
};
Ocena Oceni(const std::array<int, kPozicija>& kod, const std::array<int, kPozicija>& pokusaj);
}  // namespace mastermind

// ---------------------------------------------------------------- Galavana

class Galavana : public Behaviour {
 public:
  VURBLE_COMPONENT(Galavana)

  // The end panels' streak and best texts (the won and the lost panel each have a pair).
  std::vector<Ref<TextRenderer>> ScoreText, HighScoreText;
  std::array<int, mastermind::kPozicija> boje{};
  std::array<int, mastermind::kPozicija> kombinacija{};
  std::array<int, mastermind::kPozicija> temp{};
  std::array<Ref<GameObject>, mastermind::kBoja> dugmiciboje;
  std::array<Prefab, mastermind::kBoja> Kugle;  // the ball of each colour
  std::array<Ref<GameObject>, mastermind::kLinija> TatkoLinija;
  Ref<GameObject> ParentZaTackice;
  Ref<GameObject> tackica;
  int indekslinija = 0;
  int iznakipoz = 0;
  int samoznak = 0;
  Ref<TextRenderer> skor;
  int poeni = 0;
  std::array<float, mastermind::kPozicija> pozicije{-1.72f, -0.14f, 1.43f, 3.0f};
  float tackica1y = -6.6f;
  float razlikamalay = 0.75f;
  float tackica1x = -3.24f;
  float razlikavelikay = 1.98f;
  float razlikamalax = 0.77f;
  Prefab CrnaTackica, BelaTackica;
  Ref<GameObject> TatkoZaKombinaciju;
  Ref<GameObject> YouWon, YouLost;
  Ref<GameObject> Tabla;  // the board cover, with the clip "AnimacijaZaTablu"
  bool kraj = true;
  Ref<GameObject> KrajHolder, KrajHolder2;
  Ref<GameObject> DugmeOK;
  Ref<GameObject> DugmePauza;
  Ref<GameObject> HolderPauza;
  Ref<GameObject> Objashnjenje;  // the hint over the game (ObjashnjenjeMaster), closed by a tap
  // The lost panel's row of four balls: it shows the code that was not found.
  std::array<Ref<SpriteRenderer>, mastermind::kPozicija> KodPoraza;
  std::array<Ref<GameObject>, mastermind::kPozicija> Zabrisanje;
  std::array<bool, mastermind::kPozicija> postavljeno{};
  bool jednom = false;

  // Game time at which the scene was loaded (set by the scene builder): the win points count
  // the whole seconds since then.
  double vremeUcitavanja = 0;
  Tap tap;

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

  // Places a ball of colour c in the first free position of the current line.
  void PostaviKuglu(int c);
  // Takes back the placed ball at position j of the current line.
  void VratiKuglu(int j);
  // The OK button: moves it beside the next line and evaluates the line.
  void PotvrdiLiniju();
  void KrajLinije();
  void Pauziraj();
  int SekundiOdUcitavanja() const;

 private:
  Routine Pobeda();
  Routine Poraz();
  void ZvukBroj(int broj);
  void PrikaziPoene(int najbolji);
  bool KrajPrikazan() const;
  // The pause screen / the hint was open at the end of the last frame: the tap or back key
  // that closed it does not also act on the board.
  bool pauzaBilaOtvorena_ = false;
  bool objashnjenjeBilo_ = false;
};

// ---------------------------------------------------------------- the screens

class PocetniMastermind : public Behaviour {
 public:
  VURBLE_COMPONENT(PocetniMastermind)
  Ref<GameObject> Tutorijal;
  Ref<GameObject> Master;
  // The scene was already shown in this run (shared with the games list, which clears it).
  static bool& IzMastermind();
  Tap tap;

  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  long prikazanOd_ = -1;  // frame in which the menu came on
};

class Tutorial : public Behaviour {
 public:
  VURBLE_COMPONENT(Tutorial)
  Ref<GameObject> Tutorial1, Tutorial2, Tutorial3;
  Ref<GameObject> DugmeBack, DugmeForw;
  Ref<GameObject> HolderPrviMeni;
  Tap tap;

  void OnEnable() override;
  void Update() override;
  void Nazad(bool zvuk);
  void Napred();
  int Strana() const;  // 1..3, 0 when no page shows

 private:
  void Pokazi(int strana);
  long prikazanOd_ = -1;
};

class ObjashnjenjeMaster : public Behaviour {
 public:
  VURBLE_COMPONENT(ObjashnjenjeMaster)
  void Update() override;
};

class ZvuciMaster : public Behaviour {
 public:
  VURBLE_COMPONENT(ZvuciMaster)
  ZvuciMaster();
  std::array<Ref<AudioSource>, 6> Zvuci;  // by sound number (0 unused)
  void PustiZvuk(int zvuk);
};

class YouWon : public Behaviour {
 public:
  VURBLE_COMPONENT(YouWon)
  Ref<GameObject> iksic;
  Ref<GameObject> DugmeContinue;
  Ref<GameObject> Score;
  int stanje = 1;
  bool pobeda = true;  // the won panel (false: the lost panel)
  Tap tap;

  void OnEnable() override;
  void Update() override;

 private:
  Routine Reklame2(std::string kada);
  long prikazanOd_ = -1;
};

}  // namespace vurble
