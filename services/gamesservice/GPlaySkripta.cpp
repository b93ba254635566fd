/*
 * Turns direct calls and named messages into games-service requests, and counts plays toward
 * achievements. Both routes end in the same methods, which translate small indexes into service
 * ids and pass them to LocalGamesService. Logovan gates score and achievement reports, while the
 * stored LogovanSaGoogle key carries a sign-in over to the next run, where Start repeats it. The
 * counters store a play first and then send an unlock message by object name, so the two
 * components hold no pointer to each other.
 */
#include "services/gamesservice/GPlaySkripta.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Store.h"
#include "services/common/SaveGuard.h"
#include "services/common/ServiceKeys.h"
#include "services/common/ServiceMessages.h"
#include "services/common/ServiceUi.h"
#include "services/gamesservice/LocalGamesService.h"

namespace vurble {

using localgames::LocalGamesService;

namespace {
// The result points into the vector passed in, so it is good only until that vector changes. A bad
// index is logged and gives null: with five ids, 4 is the last one accepted, while 5 and -1 are
// refused.
const std::string* IdAt(const std::vector<std::string>& ids, int index, const char* what) {
  if (index < 0 || index >= static_cast<int>(ids.size())) {
    Log::Error(std::string("GPlaySkripta, no ") + what + " with index " + std::to_string(index));
    return nullptr;
  }
  return &ids[index];
}
}  // namespace

GPlaySkripta* GPlaySkripta::instance = nullptr;
bool GPlaySkripta::ReklamaNaEkranu = false;

namespace {
// The constant exists for its side effect: initialising it registers the callback that puts both
// statics back to their starting values.
[[maybe_unused]] const bool kReset = StaticReset::Add("GPlaySkripta", [] {
  GPlaySkripta::instance = nullptr;
  GPlaySkripta::ReklamaNaEkranu = false;
});
}  // namespace

GPlaySkripta::GPlaySkripta() {
  On(msg::LogujSe, [this] { LogujSe(); });
  On(msg::IzlogujSe, [this] { IzlogujSe(); });
  On(msg::JelLogovan, [this] { JelLogovan(); });
  On(msg::OtkljucajAch, [this](int a) { OtkljucajAch(a); });
  On(msg::ShowLeaderBoard, [this](int id) { ShowLeaderBoard(id); });
  On(msg::ReklamaPrikazana, [this](const std::string& s) { ReklamaPrikazana(s); });
  On(msg::ReklamaSklonjena, [this](const std::string& s) { ReklamaSklonjena(s); });
}

void GPlaySkripta::Awake() {
  instance = this;
  SaveGuard::Start(E());  // the records it keeps go on to the disk, or the player is told
}

void GPlaySkripta::OnDestroy() {
  // Only the current holder clears the pointer, so destroying an older object cannot wipe an
  // instance that a later Awake has set.
  if (instance == this) instance = nullptr;
}

void GPlaySkripta::Start() {
  E().DontDestroyOnLoad(gameObject());
  LocalGamesService::Get().Activate(true);
  if (!Store::HasKey(keys::PrvoPokretanje)) Store::SetString(keys::PrvoPokretanje, "aaa");
  // Only the presence of the key counts, not its value. It is there when an earlier sign-in
  // succeeded and no sign-out followed.
  if (Store::HasKey(keys::LogovanSaGoogle)) SignIn();
}

void GPlaySkripta::SignIn() {
  if (Logovan) return;
  // The answer comes after this method has returned, and the object may be destroyed by then, so
  // the callback holds a Ref and tests it first. Until the callback runs, Logovan stays false and
  // reports are still dropped.
  Ref<GPlaySkripta> self(this);
  LocalGamesService::Get().Authenticate([self](bool success) {
    if (!self || !success) return;  // a failure changes nothing
    self->Logovan = true;
    Store::SetString(keys::LogovanSaGoogle, "aaa");
  });
}

void GPlaySkripta::LogujSe() {
  SignIn();
}

void GPlaySkripta::IzlogujSe() {
  Logovan = false;
  // Without this the next run would find the key in Start and sign the player in again.
  Store::DeleteKey(keys::LogovanSaGoogle);
  LocalGamesService::Get().SignOut();
}

bool GPlaySkripta::JelLogovan() {
  // Asks the service instead of reading Logovan. The message handler drops the result, so only a
  // direct caller gets the answer.
  return LocalGamesService::Get().IsAuthenticated();
}

void GPlaySkripta::OtkljucajAch(int ach) {
  if (!Logovan) return;
  if (const std::string* id = IdAt(AchIDs, ach, "achievement"))
    LocalGamesService::Get().ReportProgress(*id, 100.0, [](bool) {});
}

void GPlaySkripta::PublishScore(int leaderBoardID, int Score) {
  Log::Info("GP Publish Score id:" + std::to_string(leaderBoardID) +
            " Score:" + std::to_string(Score));
  if (!Logovan) return;
  if (const std::string* id = IdAt(LeaderBoardIds, leaderBoardID, "leaderboard"))
    LocalGamesService::Get().ReportScore(Score, *id, [](bool) {});
}

void GPlaySkripta::ShowLeaderBoard(int leaderBoardID) {
  const std::string* id = IdAt(LeaderBoardIds, leaderBoardID, "leaderboard");
  if (Logovan) {
    if (id) LocalGamesService::Get().ShowLeaderboardUI(*id);
  } else {
    Ref<GPlaySkripta> self(this);
    // The id is copied because the callback runs later, when a pointer into LeaderBoardIds might
    // no longer hold. With a bad index the copy is empty: the sign-in still goes ahead, but no
    // board opens after it.
    const std::string board = id ? *id : std::string();
    LocalGamesService::Get().Authenticate([self, board](bool success) {
      if (!self || !success) return;
      self->Logovan = true;
      Log::Info("logovao se posle show");
      Store::SetString(keys::LogovanSaGoogle, "aaa");
      if (!board.empty()) LocalGamesService::Get().ShowLeaderboardUI(board);
    });
  }
  Log::Info("GP Show LeaderBoard id:" + std::to_string(leaderBoardID));
}

void GPlaySkripta::ReklamaPrikazana(const std::string& s) {
  ReklamaNaEkranu = true;
  // The advert covers the game: no press is the game's until it has gone.
  E().input.IgnorePressesFor(1e9);
  E().SendMessage(obj::Komunikacija, msg::ReklamaPrikazana, s);
}

void GPlaySkripta::ReklamaSklonjena(const std::string& s) {
  ReklamaNaEkranu = false;
  // A tap as the advert went away was meant for it, not for what it uncovered.
  E().input.IgnorePressesFor(kAfterAdvertSeconds);
  E().SendMessage(obj::Komunikacija, msg::ReklamaSklonjena, s);
}

// ---- AchCounter

AchCounter::AchCounter() {
  On(msg::PovecajTicTac, [this] { PovecajTicTac(); });
  On(msg::PovecajJump, [this] { PovecajJump(); });
  On(msg::PovecajSpikes, [this] { PovecajSpikes(); });
  On(msg::PovecajFlappy, [this] { PovecajFlappy(); });
  On(msg::PovecajFood, [this] { PovecajFood(); });
}

// Read when the object wakes, for the scene to show; every play is counted on from the value
// stored at that moment (another copy of the game may have counted since).
void AchCounter::Awake() {
  brojTicTac = Store::GetInt(keys::BrojTicTac);
  brojJump = Store::GetInt(keys::BrojJump);
  brojSpikes = Store::GetInt(keys::BrojSpikes);
  brojFlappy = Store::GetInt(keys::BrojFlappy);
  brojFood = Store::GetInt(keys::BrojFood);
}

void AchCounter::Povecaj(int& counter, const char* key, const char* logPrefix, int achievement) {
  // The new count comes from the store and the field is only a copy of it, so a stale field cannot
  // overwrite plays counted elsewhere.
  counter = Store::AddInt(key);
  Log::Info(logPrefix + std::to_string(counter));
  // A count of 49 sends nothing, 50 does. Because the test is not for equality, play 51 and later
  // ones ask again, which makes up for an unlock that was dropped while the player was signed out.
  if (counter >= 50 || test) E().SendMessage(obj::GPlaySkripta, msg::OtkljucajAch, achievement);
}

void AchCounter::PovecajTicTac() {
  // The last argument is a position in AchIDs, filled in the order of kAchievements; reordering
  // that table alone would unlock the wrong achievement.
  Povecaj(brojTicTac, keys::BrojTicTac, "brojPaljenjaxo ", 0);
}
void AchCounter::PovecajJump() {
  Povecaj(brojJump, keys::BrojJump, "brojPaljenjajump ", 1);
}
void AchCounter::PovecajSpikes() {
  Povecaj(brojSpikes, keys::BrojSpikes, "brojPaljenjaspikes ", 2);
}
void AchCounter::PovecajFlappy() {
  Povecaj(brojFlappy, keys::BrojFlappy, "brojPaljenjaflappy ", 3);
}
void AchCounter::PovecajFood() {
  Povecaj(brojFood, keys::BrojFood, "brojPaljenjafood ", 4);
}

}  // namespace vurble
