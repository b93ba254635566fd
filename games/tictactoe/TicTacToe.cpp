/*
 * Runs noughts and crosses on two boards, one against a bot and one for two players, along with
 * the statistics and theme screens. On either board a tap becomes a button name, a cell name leads
 * to Unesi, and Unesi redraws, looks for a full line and ends in Kraj, which counts the result and
 * raises the result panel; OKDugme then starts the next game. The counters live in Store and each
 * board keeps a copy. The generation numbers generacija1P and generacija2P tell a board that its
 * copy is stale after a reset made on the statistics screen.
 */
#include "games/tictactoe/TicTacToe.h"

#include "games/tictactoe/TicTacToeKeys.h"
#include "games/tictactoe/TicTacToeMessages.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Renderer.h"
#include "platform/core/Store.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"
#include "services/common/ServiceMessages.h"
#include "shell/GamesMenu.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"
#include "shell/StartUp.h"

namespace vurble {

using namespace tictactoe;

namespace tictactoe {

// k must be a valid index into kLinije. The test is plain equality, so kPrazno would match an
// untouched line; callers pass kX or kO.
bool DrziLiniju(const Tabla& t, int k, int znak) {
  for (int c : kLinije[k])
    if (t[static_cast<size_t>(c)] != znak) return false;
  return true;
}

// Row 0 is the overall count and uses the bare key; rows 1 to 4 add the suffix of that difficulty.
// Columns are 0 for X wins, 1 for O wins and 2 for draws. Brojac and PrikaziStatistiku lay out
// their tables the same way, so the three must change together.
std::string Kljuc(int red, int kolona) {
  static const char* osnova[3] = {keys::BrojPobedaX, keys::BrojPobedaO, keys::BrojNereseno};
  std::string k = osnova[kolona];
  if (red > 0) k += keys::TicTacDifficulties[red - 1];
  return k;
}

}  // namespace tictactoe

namespace {

// This helper and the two like it below skip an unset reference, so a board works without its
// optional sounds, graphics or texts.
void Pusti(const Ref<AudioSource>& zvuk) {
  if (zvuk) zvuk->Play();
}

void Prikazi(const Ref<GameObject>& o, bool da) {
  if (o) o->SetActive(da);
}

// The result panel's texts for a result (3 X won, 1 O won, 2 a draw), on either board.
template <class Tabla>
void PrikaziIshod(Tabla& t, int rezultat) {
  Prikazi(t.PobedioText, rezultat != 2);
  Prikazi(t.NereshenoText, rezultat == 2);
  Prikazi(t.PorukaX, rezultat == 3);
  Prikazi(t.PorukaY, rezultat == 1);
}

void Tekst(const Ref<TextRenderer>& t, int broj) {
  if (t) t->text = std::to_string(broj);
}

// The cell number of "Polje0".."Polje8", else -1.
int BrojPolja(const std::string& ime) {
  // The length is checked first, so reading ime[5] is in range. "Polje9" and "Polje10" both give
  // -1.
  if (ime.size() != 6 || ime.rfind("Polje", 0) != 0) return -1;
  const char c = ime[5];
  return c >= '0' && c <= '8' ? c - '0' : -1;
}

// Difficulties count from 1, which leaves 0 free to mean that the name is not a difficulty button.
int BrojTezine(const std::string& ime) {
  for (int i = 0; i < 4; ++i)
    if (ime == kTezine[i]) return i + 1;
  return 0;
}

// Clears the board, its marks and its line graphics.
template <class B>
void OcistiTablu(B& b) {
  b.Stanje.fill(kPrazno);
  for (auto& m : b.PoljaXPolja) Prikazi(m, false);
  for (auto& m : b.PoljaYPolja) Prikazi(m, false);
  for (auto& l : b.Linije) Prikazi(l, false);
}

// Shows the mark of every cell and the graphic of every line `znak` holds.
template <class B>
void PokaziPolja(B& b) {
  for (size_t i = 0; i < 9; ++i) {
    Prikazi(b.PoljaXPolja[i], b.Stanje[i] == kX);
    Prikazi(b.PoljaYPolja[i], b.Stanje[i] == kO);
  }
}

// Does not stop at the first hit: one move can complete two lines, and both graphics have to
// appear. Besides answering whether `znak` has won, it therefore changes what is shown.
template <class B>
bool ProveriLinije(B& b, int znak) {
  bool ima = false;
  for (int k = 0; k < 8; ++k) {
    if (!DrziLiniju(b.Stanje, k, znak)) continue;
    Prikazi(b.Linije[static_cast<size_t>(k)], true);
    ima = true;
  }
  return ima;
}

// A message to an object that is not found is dropped silently.
void PosaljiAko(const char* objekat, const char* poruka, const MessageArg& arg = {}) {
  if (GameObject* o = E().Find(objekat)) E().SendMessage(o, poruka, arg);
}

// The width the object's own picture or text covers, in world units.
float SirinaPrikaza(GameObject* o) {
  // Takes the first renderer in component order, and gives 0 for an object without one.
  for (const auto& c : o->components())
    if (auto* r = dynamic_cast<Renderer*>(c.get())) return r->Bounds().w;
  return 0;
}

// The board screen's buttons whose names lack "Dugme" (the menu's are read by GamePlay, which
// leaves showing the press to the board).
bool DugmeTable(const std::string& n) {
  return BrojTezine(n) > 0 || n == "2PL" || n == "1PL" || n == "Stats" || n == "Themes" ||
         n == "More" || n == "Share";
}

}  // namespace

// ---------------------------------------------------------------- Manager

Manager::Manager() {
  // The messages registered below let other objects drive the board by name; Manager2P, for
  // instance, sends Resetuj and UcitajStatistiku when the player returns to this board.
  tap.isButton = DugmeTable;
  On(msg::Resetuj, [this](int tez) { Resetuj(tez); });
  On(msg::NastaviIgru, [this] { NastaviIgru(); });
  On(msg::UcitajStatistiku, [this] { UcitajStatistiku(); });
  On(msg::SacuvajStatistiku, [this] { SacuvajStatistiku(); });
  On(msg::ResetujStatistiku, [this] { ResetujStatistiku(); });
}

void Manager::Start() {
  UcitajStatistiku();
  Stanje.fill(kPrazno);
  // The range excludes its upper end, so the roll is 0 to 99 and the bot opens 30 games in 100.
  if (Random::Range(0, 100) <= 29) BotOtvara();
  Izaberi(1);
}

void Manager::OnEnable() {
  // Back from the statistics screen after a reset: show (and count from) the stored counters.
  if (ucitanaGeneracija_ >= 0 && ucitanaGeneracija_ != generacija1P) UcitajStatistiku();
}

void Manager::Update() {
  const std::string& b = tap.Read(Camera::main());
  if (b.empty()) return;
  if (const int n = BrojPolja(b); n >= 0) {
    // Three conditions guard a cell: mozeDaIgra is false while the bot thinks, KrajIgre marks a
    // won board, and a taken cell is ignored.
    if (mozeDaIgra && !KrajIgre && Stanje[static_cast<size_t>(n)] == kPrazno) Unesi(n, 0);
    return;
  }
  if (const int tez = BrojTezine(b); tez > 0) {
    // Tapping the current difficulty leaves the running game alone.
    if (tez == Tezina) return;
    if (tez == 1) Pusti(ZvukEasy);
    if (tez == 2) Pusti(ZvukMedium);
    if (tez == 4) Pusti(ZvukHard);
    Resetuj(tez);
    // Wins gathered towards the next difficulty do not carry over to a difficulty chosen by hand.
    brojPobedaNaTezini = 0;
  } else if (b == "2PL") {
    Pusti(DugmeZvuk);
    // BotPotez hands the turn back in its last step. Since it is stopped here, the flag has to be
    // restored by hand, or the board would stay locked on return.
    mozeDaIgra = true;
    StopRoutine("BotPotez");
    Prikazi(Poruka, false);
    Prikazi(Multiplayer, true);
    Prikazi(GornjiSingle, false);
    Prikazi(GornjiMulti, true);
    if (Multiplayer) {
      E().SendMessage(Multiplayer.get(), msg::Resetuj, 1);
      E().SendMessage(Multiplayer.get(), msg::UcitajStatistiku);
    }
    gameObject()->SetActive(false);
  } else if (b == "ExitDugme") {
    Pusti(DugmeZvuk);
    kontrolaEkrana::izIgrica = true;
    NazadUSobu();
  } else if (b == "OKDugme") {
    NastaviIgru();
  }
}

void Manager::LateUpdate() {
  // A draw does not set KrajIgre, so the visible result panel is what hides both turn signs then.
  const bool traje = !KrajIgre && !(Poruka && Poruka->activeSelf());
  Prikazi(NaPotezuX, traje && !BotRazmislja());
  Prikazi(NaPotezuO, traje && BotRazmislja());
}

void Manager::Izaberi(int tez) {
  // A bad number falls back to the current Tezina, so the index below stays within the four
  // buttons as long as Tezina itself is 1 to 4.
  if (tez < 1 || tez > 4) {
    Log::Error("Manager, no difficulty " + std::to_string(tez) + "; staying at " +
               std::to_string(Tezina));
    tez = Tezina;
  }
  GameObject* dugme = Tezine[static_cast<size_t>(tez - 1)];
  if (Obelezi && dugme) {
    const Vec3 p = dugme->position();
    // The marker moves to the button in x and y but keeps its own depth, and is made 0.6 wider
    // than the button's picture.
    Obelezi->SetPosition({p.x, p.y, Obelezi->position().z});
    Obelezi->localScale.x = SirinaPrikaza(dugme) + 0.6f;
  }
  Tezina = tez;
}

void Manager::Resetuj(int tez) {
  // A new game while the bot was thinking: that move belongs to the old board.
  if (BotRazmislja()) {
    StopRoutine("BotPotez");
    mozeDaIgra = true;
  }
  // Counters that were reset elsewhere are read again before they are shown.
  if (ucitanaGeneracija_ != generacija1P) UcitajStatistiku();
  OcistiTablu(*this);
  brojPoteza = 0;
  // Has to come before BotOtvara, because the bot's choice of moves depends on Tezina.
  Izaberi(tez);
  // After a bot win the bot opens again; otherwise it opens 30 times in 100. BotPobedio is read
  // here, so it may be cleared only afterwards.
  if (Random::Range(0, 100) < 30 || BotPobedio) {
    BotOtvara();
  } else {
    BotPrvi = false;
  }
  KrajIgre = false;
  BotPobedio = false;
  PrikaziRezultate();
}

// The advert is asked for before Resetuj, so that BotOtvara can already see it on screen and hold
// the opening move back. If the bot is then waiting, its routine gives the turn to the player;
// otherwise it is done here.
void Manager::NastaviIgru() {
  Prikazi(Poruka, false);
  PosaljiAko(obj::Komunikacija, msg::Reklame, "KrajMiniIgrice6");
  Resetuj(Tezina);
  if (!BotRazmislja()) mozeDaIgra = true;
}

// Gives a pointer into this object's own fields, so loading, saving and counting can share one
// loop over 5 rows and 3 columns. The indices are not checked: tez is 0 to 4, with 0 the overall
// row.
int* Manager::Brojac(int tez, int kolona) {
  int* red[5][3] = {{&brojPobedaX, &brojPobedaO, &brojNereseno},
                    {&brojPobedaXEasy, &brojPobedaOEasy, &brojNeresenoEasy},
                    {&brojPobedaXMedium, &brojPobedaOMedium, &brojNeresenoMedium},
                    {&brojPobedaXHard, &brojPobedaOHard, &brojNeresenoHard},
                    {&brojPobedaXExpert, &brojPobedaOExpert, &brojNeresenoExpert}};
  return red[tez][kolona];
}

void Manager::UcitajStatistiku() {
  // One key stands for the whole set: if the overall X count is missing, all 15 counters are set
  // to zero and written, so later reads find them.
  const bool ima = Store::HasKey(keys::BrojPobedaX);
  for (int red = 0; red < 5; ++red)
    for (int k = 0; k < 3; ++k) {
      if (ima) {
        *Brojac(red, k) = Store::GetInt(Kljuc(red, k));
      } else {
        *Brojac(red, k) = 0;
        Store::SetInt(Kljuc(red, k), 0);
      }
    }
  // Marks the copy as current; Resetuj, Kraj and OnEnable compare this number to decide whether to
  // load again.
  ucitanaGeneracija_ = generacija1P;
  PrikaziRezultate();
}

// One more of a result, overall and at the difficulty, counted on from the stored counts (another
// copy of the game may have counted since they were read).
void Manager::Prebroj(int tez, int kolona) {
  *Brojac(0, kolona) = Store::AddInt(Kljuc(0, kolona));
  *Brojac(tez, kolona) = Store::AddInt(Kljuc(tez, kolona));
}

// Writes the held copy over the stored counters, unlike Prebroj, which adds to what is stored.
void Manager::SacuvajStatistiku() {
  for (int red = 0; red < 5; ++red)
    for (int k = 0; k < 3; ++k) Store::SetInt(Kljuc(red, k), *Brojac(red, k));
}

void Manager::ResetujStatistiku() {
  for (int red = 0; red < 5; ++red)
    for (int k = 0; k < 3; ++k) Store::SetInt(Kljuc(red, k), 0);
  UcitajStatistiku();
}

// Only the overall counters appear on the board; the ones per difficulty are shown by StartScript.
void Manager::PrikaziRezultate() {
  Tekst(Rezultati[0], brojPobedaX);
  Tekst(Rezultati[1], brojPobedaO);
  Tekst(Rezultati[2], brojNereseno);
}

void Manager::PromeniPolja() {
  PokaziPolja(*this);
  Pusti(zvukPotez);
}

bool Manager::ProveriKrajIgre(int vrednost) {
  return ProveriLinije(*this, vrednost);
}

// Plays the player's move and then either ends the game or starts the bot's turn. The win is
// tested before the count of nine, because the ninth move can also complete a line.
void Manager::Unesi(int polje, int igrac) {
  if (polje < 0 || polje > 8) {
    Log::Error("Manager, no cell " + std::to_string(polje));
    return;
  }
  if (igrac == 0) Stanje[static_cast<size_t>(polje)] = kX;
  PromeniPolja();
  ++brojPoteza;
  if (ProveriKrajIgre(kX)) {
    KrajIgre = true;
    Kraj(3);
  } else if (brojPoteza == 9) {
    Kraj(2);
  } else {
    // Locked before the routine starts, so a second tap cannot get in during the pause.
    mozeDaIgra = false;
    StartRoutine("BotPotez", BotPotez());
  }
}

Routine Manager::BotPotez() {
  co_await Wait(kRazmisljanje);
  BotIgra();
  // Runs even when the bot's move ended the game. The board still takes no move: after a win
  // KrajIgre blocks it, and after a draw no cell is empty.
  mozeDaIgra = true;
}

void Manager::BotOtvara() {
  BotPrvi = true;
  // Under a full-screen advert (the one the result's OK asks for) the bot does not move unseen:
  // once the advert has closed it thinks, as after a move of the player, and moves.
  if (links::ReklamaNaEkranu()) {
    mozeDaIgra = false;
    // Uses the same routine name as an ordinary bot move, so stopping "BotPotez" cancels this one
    // too.
    StartRoutine("BotPotez", BotPosleReklame());
  } else {
    BotIgra();
  }
}

Routine Manager::BotPosleReklame() {
  co_await WaitUntil([] { return !links::ReklamaNaEkranu(); });
  co_await Wait(kRazmisljanje);
  BotIgra();
  mozeDaIgra = true;
}

// Tries the tactics from strongest to weakest, and the first that succeeds has already placed the
// O, so exactly one mark is added. Centre play needs difficulty 2 and diagonal play difficulty 3;
// a random cell is the last resort. The full board is refused first, because PlayRandom could
// place nothing and the move would still be counted.
void Manager::BotIgra() {
  bool prazno = false;
  for (int c : Stanje) prazno = prazno || c == kPrazno;
  if (!prazno) {
    Log::Error("Manager, the bot has no empty cell to play");
    return;
  }
  bool odigrao = PlayAttack() || PlayDefence();
  if (!odigrao && Tezina >= 2) odigrao = PlayCenter();
  if (!odigrao && Tezina >= 3) odigrao = PlayDiagonal();
  if (!odigrao) PlayRandom();
  PromeniPolja();
  ++brojPoteza;
  if (ProveriKrajIgre(kO)) {
    KrajIgre = true;
    BotPobedio = true;
    Kraj(1);
  } else if (brojPoteza == 9) {
    Kraj(2);
  }
}

// Looks for a line where `za` holds two cells and the third is empty, and puts an O there; this
// wins when `za` is O and blocks when it is X. A roll r at or below the limit for the difficulty
// makes the bot overlook the chance.
bool Manager::Linija(int r, int skipEasy, int skipMedium, int skipHard, int za, int protiv) {
  // Indexed by difficulty. With limits 39, 19 and 9 the bot misses 40, 20 and 10 times in 100; at
  // difficulty 4 the limit is -1, which no roll reaches.
  const int skip[5] = {-1, skipEasy, skipMedium, skipHard, -1};
  if (r <= skip[std::clamp(Tezina, 1, 4)]) return false;
  for (int k : kRedBota) {
    int broj = 0, prazna = -1;
    for (int c : kLinije[k]) {
      const int s = Stanje[static_cast<size_t>(c)];
      if (s == za) ++broj;
      // Opposing marks subtract: two of `za` and one of `protiv` give 1, so a blocked line is
      // passed over. Two of `za` and a free cell give 2.
      if (s == protiv) --broj;
      if (s == kPrazno) prazna = c;
    }
    if (broj == 2 && prazna >= 0) {
      Stanje[static_cast<size_t>(prazna)] = kO;
      return true;
    }
  }
  return false;
}

// Attack and defence each draw their own roll, so missing a win does not mean missing the block as
// well. The overloads taking r make the outcome depend only on r and the board.
bool Manager::PlayAttack() {
  return PlayAttack(Random::Range(0, 100));
}
bool Manager::PlayAttack(int r) {
  return Linija(r, 39, 19, 9, kO, kX);
}
bool Manager::PlayDefence() {
  return PlayDefence(Random::Range(0, 100));
}
bool Manager::PlayDefence(int r) {
  return Linija(r, 39, 19, 9, kX, kO);
}

bool Manager::PlayCenter() {
  return PlayCenter(Random::Range(0, 100));
}
bool Manager::PlayCenter(int r) {
  // Difficulty 2 passes up the centre 30 times in 100, the higher ones 10 times.
  const int skip = Tezina == 2 ? 29 : 9;
  if (r <= skip) return false;
  if (Stanje[4] != kPrazno) return false;
  Stanje[4] = kO;
  return true;
}

bool Manager::PlayDiagonal() {
  return PlayDiagonal(Random::Range(0, 100));
}
// Chooses a corner, or an edge when X holds two opposite corners. False means nothing was placed,
// and BotIgra goes on to a random cell. Only difficulty 3 can skip this step, on rolls 0 to 9.
bool Manager::PlayDiagonal(int r) {
  if (Tezina == 3 && r <= 9) return false;
  auto uzmi = [this](int c) {
    if (Stanje[static_cast<size_t>(c)] != kPrazno) return false;
    Stanje[static_cast<size_t>(c)] = kO;
    return true;
  };
  // X on opposite corners can fork if O takes a third corner. With O in the centre, an edge makes
  // two in a row instead and forces X to block.
  const bool obaKraja =
      (Stanje[0] == kX && Stanje[8] == kX) || (Stanje[2] == kX && Stanje[6] == kX);
  // Rolls below 31 fall through to the corners, so even difficulty 4 plays into the fork 31 times
  // in 100.
  if (obaKraja && r >= 31) {
    for (int c : {1, 3, 5, 7})
      if (uzmi(c)) return true;
    return false;
  }
  // Corner 8 comes first unless X holds cell 5; in that case it is not tried here even when free,
  // and the order is 2, 6, 0.
  if (Stanje[8] == kPrazno && Stanje[5] != kX) return uzmi(8);
  for (int c : {2, 6, 0})
    if (uzmi(c)) return true;
  return false;
}

bool Manager::PlayRandom() {
  std::vector<int> prazna;
  for (int c = 0; c < 9; ++c)
    if (Stanje[static_cast<size_t>(c)] == kPrazno) prazna.push_back(c);
  if (prazna.empty()) return false;
  // The upper bound is exclusive, so the result is a valid index into the free cells.
  const int i = Random::Range(0, static_cast<int>(prazna.size()));
  Stanje[static_cast<size_t>(prazna[static_cast<size_t>(i)])] = kO;
  return true;
}

// Takes 3 for an X win, 1 for an O win and 2 for a draw. Stale counters are reloaded before the
// result is added.
void Manager::Kraj(int rezultat) {
  links::CountPlay(links::Counter::TicTac);
  mozeDaIgra = false;
  if (ucitanaGeneracija_ != generacija1P) UcitajStatistiku();
  // Kept from before a possible step up below, so the win is counted at the difficulty it was
  // played on.
  const int tez = std::clamp(Tezina, 1, 4);
  if (rezultat == 3) {
    Pusti(zvukPobedioSi);
    PrikaziIshod(*this, rezultat);
    Prebroj(tez, 0);
    brojPobedaNaTezini = NextCount(brojPobedaNaTezini);
    // A loss or a draw does not clear the tally, so the wins need not be in a row. The step up
    // takes effect in the next Resetuj, which also moves the marker.
    if (Tezina < 4 && brojPobedaNaTezini >= kPobedaZaSledecu) {
      ++Tezina;
      brojPobedaNaTezini = 0;
    }
  } else if (rezultat == 1) {
    Pusti(zvukIzgubioSi);
    PrikaziIshod(*this, rezultat);
    Prebroj(tez, 1);
  } else {
    PrikaziIshod(*this, rezultat);
    Prebroj(tez, 2);
  }
  PrikaziRezultate();
  Prikazi(Poruka, true);
}

// ---------------------------------------------------------------- Manager2P

Manager2P::Manager2P() {
  tap.isButton = DugmeTable;
  On(msg::Resetuj, [this](int tez) { Resetuj(tez); });
  On(msg::NastaviIgru, [this] { NastaviIgru(); });
  On(msg::UcitajStatistiku, [this] { UcitajStatistiku(); });
  On(msg::SacuvajStatistiku, [this] { SacuvajStatistiku(); });
}

void Manager2P::Start() {
  UcitajStatistiku();
  Stanje.fill(kPrazno);
  Resetuj(1);
  // X is given the opening in half the games. Resetuj has already drawn the turn signs, so they
  // are set again after this roll.
  if (Random::Range(0, 100) <= 49) {
    PrviIgrac = true;
    Igrac1 = true;
  }
  Prikazi(TurnZnakX, Igrac1);
  Prikazi(TurnZnakY, !Igrac1);
}

void Manager2P::OnEnable() {
  if (ucitanaGeneracija_ >= 0 && ucitanaGeneracija_ != generacija2P) UcitajStatistiku();
}

void Manager2P::Update() {
  const std::string& b = tap.Read(Camera::main());
  if (b.empty()) return;
  if (const int n = BrojPolja(b); n >= 0) {
    // While the result shows, the board waits for "OKDugme".
    if (Poruka && Poruka->activeSelf()) return;
    // Igrac1 true means that X is to move, and Unesi takes 0 for X and 1 for O.
    if (Stanje[static_cast<size_t>(n)] == kPrazno) Unesi(n, Igrac1 ? 0 : 1);
  } else if (b == "1PL") {
    Pusti(DugmeZvuk);
    Prikazi(Poruka, false);
    Prikazi(GornjiMulti, false);
    Prikazi(Singleplayer, true);
    Prikazi(SingleGornji, true);
    if (Singleplayer) {
      E().SendMessage(Singleplayer.get(), msg::Resetuj, 1);
      E().SendMessage(Singleplayer.get(), msg::UcitajStatistiku);
    }
    gameObject()->SetActive(false);
  } else if (b == "ExitDugme") {
    Pusti(DugmeZvuk);
    PosaljiAko(obj::Komunikacija, msg::LogujDogadjaj,
               "KrajIgrice:" + std::to_string(E().currentScene()));
    kontrolaEkrana::izIgrica = true;
    NazadUSobu();
  } else if (b == "OKDugme") {
    NastaviIgru();
  }
}

// The difficulty argument is ignored. Igrac1 is left alone, so whoever did not make the last move
// opens the next game: if X plays the ninth cell, O starts.
void Manager2P::Resetuj(int) {
  if (ucitanaGeneracija_ != generacija2P) UcitajStatistiku();
  OcistiTablu(*this);
  brojPoteza = 0;
  PrikaziRezultate();
  Prikazi(TurnZnakX, Igrac1);
  Prikazi(TurnZnakY, !Igrac1);
}

void Manager2P::NastaviIgru() {
  Prikazi(Poruka, false);
  Resetuj(1);
}

void Manager2P::UcitajStatistiku() {
  // As on the single-player board, one missing key means nothing is stored yet, and zeros are
  // written for all three counters.
  if (!Store::HasKey(keys::BrojPobedaXMulti)) {
    brojPobedaX = brojPobedaO = brojNereseno = 0;
    SacuvajStatistiku();
  } else {
    brojPobedaX = Store::GetInt(keys::BrojPobedaXMulti);
    brojPobedaO = Store::GetInt(keys::BrojPobedaOMulti);
    brojNereseno = Store::GetInt(keys::BrojNeresenoMulti);
  }
  ucitanaGeneracija_ = generacija2P;
  PrikaziRezultate();
}

void Manager2P::SacuvajStatistiku() {
  Store::SetInt(keys::BrojPobedaXMulti, brojPobedaX);
  Store::SetInt(keys::BrojPobedaOMulti, brojPobedaO);
  Store::SetInt(keys::BrojNeresenoMulti, brojNereseno);
}

void Manager2P::PrikaziRezultate() {
  Tekst(Rezultati[0], brojPobedaX);
  Tekst(Rezultati[1], brojPobedaO);
  Tekst(Rezultati[2], brojNereseno);
}

void Manager2P::PromeniPolja() {
  PokaziPolja(*this);
  Prikazi(TurnZnakX, Igrac1);
  Prikazi(TurnZnakY, !Igrac1);
  Pusti(zvukPotez);
}

bool Manager2P::ProveriKrajIgre(int vrednost) {
  return ProveriLinije(*this, vrednost);
}

void Manager2P::Unesi(int polje, int igrac) {
  if (polje < 0 || polje > 8) {
    Log::Error("Manager2P, no cell " + std::to_string(polje));
    return;
  }
  // The turn passes before PromeniPolja, which draws the turn signs, so they already show who
  // moves next.
  if (igrac != 0) {
    Stanje[static_cast<size_t>(polje)] = kO;
    Igrac1 = true;
  } else {
    Stanje[static_cast<size_t>(polje)] = kX;
    Igrac1 = false;
  }
  PromeniPolja();
  ++brojPoteza;
  // A win is tested before the full board, as the ninth move may complete a line.
  if (ProveriKrajIgre(kX))
    Kraj(3);
  else if (ProveriKrajIgre(kO))
    Kraj(1);
  else if (brojPoteza == 9)
    Kraj(2);
}

void Manager2P::Kraj(int rezultat) {
  links::CountPlay(links::Counter::TicTac);
  if (ucitanaGeneracija_ != generacija2P) UcitajStatistiku();
  if (rezultat == 3 || rezultat == 1) {
    Pusti(zvukPobedio);
    PrikaziIshod(*this, rezultat);
    // The new value comes from the stored count plus one, not from the held copy.
    if (rezultat == 3)
      brojPobedaX = Store::AddInt(keys::BrojPobedaXMulti);
    else
      brojPobedaO = Store::AddInt(keys::BrojPobedaOMulti);
  } else {
    PrikaziIshod(*this, rezultat);
    brojNereseno = Store::AddInt(keys::BrojNeresenoMulti);
  }
  PrikaziRezultate();
  Prikazi(Poruka, true);
}

// ---------------------------------------------------------------- StartScript

StartScript::StartScript() {
  On(msg::PrikaziStatistiku, [this] { PrikaziStatistiku(); });
  On(msg::ResetujStatistiku1, [this] { ResetujStatistiku1(); });
  On(msg::ResetujStatistiku2, [this] { ResetujStatistiku2(); });
  On(msg::ZatvoriThemeMenu, [this] { ZatvoriThemeMenu(); });
  On(msg::Ocenio, [this](const std::string& s) { Ocenio(s); });
}

void StartScript::Start() {
  if (!TEZINE.empty() && TEZINE[0]) Velicina = TEZINE[0]->localScale;
}

// The order is that of the rows in Kljuc: overall first, then the four difficulties.
std::array<std::array<Ref<TextRenderer>, 3>*, 5> StartScript::Redovi() {
  return {&Total, &Easy, &Medium, &Hard, &Expert};
}

// Reads Store afresh rather than asking the boards, and shows the panel only once its texts are
// filled.
void StartScript::PrikaziStatistiku() {
  int* polja[5][3] = {{&brojPobedaX, &brojPobedaO, &brojNereseno},
                      {&brojPobedaXEasy, &brojPobedaOEasy, &brojNeresenoEasy},
                      {&brojPobedaXMedium, &brojPobedaOMedium, &brojNeresenoMedium},
                      {&brojPobedaXHard, &brojPobedaOHard, &brojNeresenoHard},
                      {&brojPobedaXExpert, &brojPobedaOExpert, &brojNeresenoExpert}};
  auto redovi = Redovi();
  for (int red = 0; red < 5; ++red)
    for (int k = 0; k < 3; ++k) {
      *polja[red][k] = Store::GetInt(Kljuc(red, k));
      Tekst((*redovi[static_cast<size_t>(red)])[static_cast<size_t>(k)], *polja[red][k]);
    }
  Tekst(TwoPlayers[0], Store::GetInt(keys::BrojPobedaXMulti));
  Tekst(TwoPlayers[1], Store::GetInt(keys::BrojPobedaOMulti));
  Tekst(TwoPlayers[2], Store::GetInt(keys::BrojNeresenoMulti));
  Prikazi(Statistika, true);
}

void StartScript::ResetujStatistiku1() {
  for (int red = 0; red < 5; ++red)
    for (int k = 0; k < 3; ++k) Store::SetInt(Kljuc(red, k), 0);
  brojPobedaX = brojPobedaO = brojNereseno = 0;
  brojPobedaXEasy = brojPobedaOEasy = brojNeresenoEasy = 0;
  brojPobedaXMedium = brojPobedaOMedium = brojNeresenoMedium = 0;
  brojPobedaXHard = brojPobedaOHard = brojNeresenoHard = 0;
  brojPobedaXExpert = brojPobedaOExpert = brojNeresenoExpert = 0;
  for (auto* red : Redovi())
    for (auto& t : *red)
      if (t) t->text = "0";
  // Raised after the zeros are stored. Manager sees the difference and reloads; without this it
  // would go on showing its old counts.
  ++generacija1P;
  Log::Info("StartScript, single-player statistics reset");
}

void StartScript::ResetujStatistiku2() {
  Store::SetInt(keys::BrojPobedaXMulti, 0);
  Store::SetInt(keys::BrojPobedaOMulti, 0);
  Store::SetInt(keys::BrojNeresenoMulti, 0);
  for (auto& t : TwoPlayers)
    if (t) t->text = "0";
  // The same signal for Manager2P, which compares its own generation number.
  ++generacija2P;
  Log::Info("StartScript, two-player statistics reset");
}

void StartScript::ZatvoriThemeMenu() {
  Prikazi(Themes, false);
  Prikazi(SvePocetak, true);
  stanje = 0;
}

// The message's text is ignored; only the fact that it came is stored.
void StartScript::Ocenio(const std::string&) {
  Store::SetString(keys::Ocenio, "1");
}

// ---------------------------------------------------------------- StatsSkripta

StatsSkripta::StatsSkripta() {
  tap.isButton = [](const std::string& n) { return n == "CloseStats"; };
}

void StatsSkripta::OnEnable() {
  // Drops a press begun before the screen was shown, then has the figures read again on each
  // showing.
  tap.Cancel();
  PosaljiAko(obj::Start, msg::PrikaziStatistiku);
}

void StatsSkripta::Update() {
  // The back key is ignored while an advert covers the screen. The tap is read in any case, so its
  // state keeps up with the input.
  const bool nazad = Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu();
  const std::string& b = tap.Read(Camera::main());
  if (nazad || b == "CloseStats") {
    PosaljiAko(obj::GLAVNI, msg::UkljuciEkran, "1");
  } else if (b == "DugmeReset1Play") {
    PosaljiAko(obj::Start, msg::ResetujStatistiku1);
  } else if (b == "DugmeReset2Play") {
    PosaljiAko(obj::Start, msg::ResetujStatistiku2);
  }
}

// ---------------------------------------------------------------- TemeEkran

TemeEkran::TemeEkran() {
  tap.isButton = [](const std::string& n) { return n.rfind("Tema", 0) == 0; };
}

void TemeEkran::Start() {
  Izaberi(Tema);
}

void TemeEkran::Izaberi(int tema) {
  // The theme number comes from a button's digit, so it is checked against the pictures available;
  // a bad one leaves the current theme in place.
  if (tema < 0 || tema >= static_cast<int>(Slike.size())) {
    Log::Error("TemeEkran, no theme " + std::to_string(tema));
    return;
  }
  Tema = tema;
  for (auto& t : Table)
    if (t)
      if (auto* s = t->GetComponent<SpriteRenderer>()) s->sprite = Slike[static_cast<size_t>(tema)];
  // Exactly one marker stays visible, provided there is one for this theme.
  for (size_t i = 0; i < Oznake.size(); ++i) Prikazi(Oznake[i], static_cast<int>(i) == tema);
}

void TemeEkran::Update() {
  const bool nazad = Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu();
  const std::string& b = tap.Read(Camera::main());
  // Only "Tema" and a single digit select a theme: "Tema3" gives 3, while "Tema12" is too long and
  // is ignored.
  if (b.size() == 5 && b.rfind("Tema", 0) == 0 && b[4] >= '0' && b[4] <= '9') {
    Pusti(DugmeZvuk);
    Izaberi(b[4] - '0');
  } else if (nazad || b == "ZatvoriTemeDugme") {
    Pusti(DugmeZvuk);
    PosaljiAko(obj::Start, msg::ZatvoriThemeMenu);
  }
}

}  // namespace vurble
