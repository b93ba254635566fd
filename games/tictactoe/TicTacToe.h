#pragma once
// Tic-tac-toe: the player (X) against a bot (O) of four strengths, or two players on one device,
// and the statistics screen.
//
//   Polje        a cell: its number and state, no logic (the boards find cells by name)
//   Manager      the board against the bot: input, the bot, results, the 15 counters
//   Manager2P    the two-player board (the object "Multiplayer")
//   StartScript  on the object "Start": fills and resets the statistics screen
//   StatsSkripta the statistics screen's buttons
//   TemeEkran    the themes screen: picks the boards' look
//
// Board: cell = 3 * row + column, row 0 at the top; -1 empty, 0 X, 1 O.
#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/render/Tap.h"

namespace vurble {

class AudioSource;
class TextRenderer;

namespace tictactoe {
// The win lines in the order they are tested; line k is drawn by the line graphic k.
inline constexpr int kLinije[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                      {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
// The order the bot scans lines for a win or a block: row i then column i for i = 0..2, then
// the main diagonal and the anti-diagonal (indices into kLinije).
inline constexpr int kRedBota[8] = {0, 3, 1, 4, 2, 5, 6, 7};
inline constexpr int kPrazno = -1, kX = 0, kO = 1;
inline constexpr float kRazmisljanje = 0.5f;  // the bot's thinking time, seconds
inline constexpr int kPobedaZaSledecu = 5;    // wins in a row that move to the next difficulty
using Tabla = std::array<int, 9>;

// True if mark `znak` holds line k.
bool DrziLiniju(const Tabla& t, int k, int znak);

// The store keys of the single-player counters, in the order X wins, O wins, draws; row 0 is the
// all-difficulty total, rows 1-4 Easy .. Expert.
std::string Kljuc(int red, int kolona);
inline constexpr const char* kTezine[4] = {"Easy", "Medium", "Hard", "Expert"};

// Bumped whenever the statistics screen resets a mode's counters, so a board that kept them in
// memory loads them again before it counts its next game.
inline int generacija1P = 0;
inline int generacija2P = 0;
}  // namespace tictactoe

class Polje : public Behaviour {
 public:
  VURBLE_COMPONENT(Polje)
  int BrojPolja = 0;
  int Stanje = -1;
};

class Manager : public Behaviour {
 public:
  VURBLE_COMPONENT(Manager)
  Manager();

  Ref<AudioSource> zvukPotez;
  Ref<AudioSource> zvukPobedioSi;
  Ref<AudioSource> zvukIzgubioSi;
  Ref<GameObject> PobedioText;
  Ref<GameObject> NereshenoText;
  bool mozeDaIgra = true;
  Ref<GameObject> PorukaX;
  Ref<GameObject> PorukaY;
  std::array<Ref<TextRenderer>, 3> Rezultati;
  Ref<GameObject> GornjiSingle;
  Ref<GameObject> GornjiMulti;
  Ref<GameObject> Obelezi;
  std::array<Ref<GameObject>, 4> Tezine;
  Ref<GameObject> Multiplayer;
  Ref<GameObject> Poruka;
  int brojPobedaNaTezini = 0;
  int brojPobedaX = 0, brojPobedaO = 0, brojNereseno = 0;
  int brojPobedaXEasy = 0, brojPobedaOEasy = 0, brojNeresenoEasy = 0;
  int brojPobedaXMedium = 0, brojPobedaOMedium = 0, brojNeresenoMedium = 0;
  int brojPobedaXHard = 0, brojPobedaOHard = 0, brojNeresenoHard = 0;
  int brojPobedaXExpert = 0, brojPobedaOExpert = 0, brojNeresenoExpert = 0;
  bool BotPrvi = false;
  bool BotPobedio = false;
  std::array<Ref<GameObject>, 8> Linije;
  int Tezina = 1;
  int brojPoteza = 0;
  tictactoe::Tabla Stanje{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  Tap tap;  // tap.rez: the name under the pointer when it went down
  bool KrajIgre = false;
  std::array<Ref<GameObject>, 9> PoljaXPolja;
  std::array<Ref<GameObject>, 9> PoljaYPolja;
  Ref<AudioSource> DugmeZvuk;
  Ref<AudioSource> ZvukEasy, ZvukMedium, ZvukHard;
  // Whose turn it is, on the score board: the ring of the player's X (the player's move) and of
  // the bot's O (the bot thinks); neither while a result shows.
  Ref<GameObject> NaPotezuX, NaPotezuO;

  void Start() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

  void Resetuj(int tez);
  void NastaviIgru();
  void UcitajStatistiku();
  void Prebroj(int tez, int kolona);
  void SacuvajStatistiku();
  void ResetujStatistiku();
  void Unesi(int polje, int igrac);
  void BotIgra();
  bool ProveriKrajIgre(int vrednost);
  void PromeniPolja();

  // The bot's strategies; each rolls R(0, 100) (or takes the given roll) and returns whether it
  // placed a mark.
  bool PlayAttack();
  bool PlayAttack(int r);
  bool PlayDefence();
  bool PlayDefence(int r);
  bool PlayCenter();
  bool PlayCenter(int r);
  bool PlayDiagonal();
  bool PlayDiagonal(int r);
  bool PlayRandom();

  // The bot is waiting out its thinking time.
  bool BotRazmislja() const { return IsRoutineRunning("BotPotez"); }

 private:
  void Izaberi(int tez);
  void Kraj(int rezultat);
  void PrikaziRezultate();
  int* Brojac(int tez, int kolona);
  bool Linija(int r, int skipEasy, int skipMedium, int skipHard, int za, int protiv);
  Routine BotPotez();
  // The bot makes the first move of a game (after an advert that covers the board has closed).
  void BotOtvara();
  Routine BotPosleReklame();
  int ucitanaGeneracija_ = -1;
};

class Manager2P : public Behaviour {
 public:
  VURBLE_COMPONENT(Manager2P)
  Manager2P();

  Ref<AudioSource> zvukPotez;
  Ref<AudioSource> zvukPobedio;
  Ref<GameObject> PobedioText;
  Ref<GameObject> NereshenoText;
  Ref<GameObject> PorukaX, PorukaY;
  Ref<GameObject> GornjiMulti;
  Ref<GameObject> TurnZnakX, TurnZnakY;
  Ref<GameObject> SingleGornji;
  Ref<GameObject> Singleplayer;
  Ref<GameObject> Poruka;
  std::array<Ref<TextRenderer>, 3> Rezultati;
  int brojPobedaX = 0, brojPobedaO = 0, brojNereseno = 0;
  bool PrviIgrac = false;
  bool Igrac1 = false;
  std::array<Ref<GameObject>, 8> Linije;
  int brojPoteza = 0;
  tictactoe::Tabla Stanje{-1, -1, -1, -1, -1, -1, -1, -1, -1};
  Tap tap;
  std::array<Ref<GameObject>, 9> PoljaXPolja;
  std::array<Ref<GameObject>, 9> PoljaYPolja;
  Ref<AudioSource> DugmeZvuk;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void Resetuj(int tez);
  void NastaviIgru();
  void UcitajStatistiku();
  void SacuvajStatistiku();
  void Unesi(int polje, int igrac);
  bool ProveriKrajIgre(int vrednost);
  void PromeniPolja();

 private:
  void Kraj(int rezultat);
  void PrikaziRezultate();
  int ucitanaGeneracija_ = -1;
};

class StartScript : public Behaviour {
 public:
  VURBLE_COMPONENT(StartScript)
  StartScript();

  std::vector<Ref<GameObject>> TEZINE;
  Vec3 Velicina{1, 1, 1};
  int stanje = 3;
  Ref<GameObject> SvePocetak;
  Ref<GameObject> Themes;
  Ref<GameObject> Statistika;
  std::array<Ref<TextRenderer>, 3> Total, Easy, Medium, Hard, Expert, TwoPlayers;
  int brojPobedaX = 0, brojPobedaO = 0, brojNereseno = 0;
  int brojPobedaXEasy = 0, brojPobedaOEasy = 0, brojNeresenoEasy = 0;
  int brojPobedaXMedium = 0, brojPobedaOMedium = 0, brojNeresenoMedium = 0;
  int brojPobedaXHard = 0, brojPobedaOHard = 0, brojNeresenoHard = 0;
  int brojPobedaXExpert = 0, brojPobedaOExpert = 0, brojNeresenoExpert = 0;

  void Start() override;
  void PrikaziStatistiku();
  void ResetujStatistiku1();
  void ResetujStatistiku2();
  void ZatvoriThemeMenu();
  void Ocenio(const std::string& s);

 private:
  std::array<std::array<Ref<TextRenderer>, 3>*, 5> Redovi();
};

class StatsSkripta : public Behaviour {
 public:
  VURBLE_COMPONENT(StatsSkripta)
  StatsSkripta();
  Tap tap;  // tap.rez as in the other screens
  void OnEnable() override;
  void Update() override;
};

// The themes screen: "Tema0".."Tema2" give both boards that look; "ZatvoriTemeDugme" or the back
// key closes the screen through "Start".
class TemeEkran : public Behaviour {
 public:
  VURBLE_COMPONENT(TemeEkran)
  TemeEkran();
  std::vector<std::string> Slike;       // the board picture of each theme
  std::vector<Ref<GameObject>> Table;   // the boards' pictures
  std::vector<Ref<GameObject>> Oznake;  // the tick of each theme card
  Ref<AudioSource> DugmeZvuk;
  int Tema = 0;
  Tap tap;
  void Start() override;
  void Update() override;
  void Izaberi(int tema);
};

}  // namespace vurble
