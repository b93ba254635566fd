#pragma once
// The one way from the games, the room and the shell's screens to the services: adverts, the
// games service (sign-in, best scores, leaderboards, play counters), notifications and
// permissions, the consent form, the current language and the settings menu's switches.
//
//   if (Input::GetKeyUp(Key::Back) && !links::ReklamaNaEkranu()) Pauziraj();
//   links::CountPlay(links::Counter::Flappy);
//   High = links::RecordBestScore(kRekord, score, links::Publish::NewBest).best;
//
// Every call is safe when the service object is not in the run (tests of one scene, a service
// that failed to start): it logs and goes on. The hooks below are what tests and other front
// ends replace; every run starts with the defaults.
#include <functional>
#include <string>

#include "platform/core/Object.h"

namespace vurble::links {

// ---- adverts

// A full-screen advert covers the game (one of the native layer, or an interstitial of the ad
// layer): every back-key handler waits, and no mini-game runs.
bool ReklamaNaEkranu();

// ---- the games service

// The object that carries the games service (messages "LogujSe", "ReklamaPrikazana", ...).
GameObject* GamesServiceObject();
void SendToGamesService(const std::string& op);
void PublishScore(int leaderboard, int score);
void ShowLeaderBoard(int leaderboard);
// The player is signed in to the games service (GPlaySkripta.Logovan).
extern std::function<bool()> prijavljen;

// Where a game's best score goes: the key it is kept under on the device (a constant of the
// game's keys header) and a leaderboard of the games service, published straight or through the
// hub's score message for that board (which logs the score and publishes it). Each game that
// keeps a best declares its board once, in its own header:
//
//   inline constexpr links::ScoreBoard kRekord{keys::PoeniBroj, 3, msg::ScorezaJump};
struct ScoreBoard {
  const char* key;
  int leaderboard;
  const char* hubMessage = nullptr;  // none: straight to the games service
};

struct BestScore {
  int best = 0;        // the best score kept now
  bool isNew = false;  // the score became the best
};

enum class Publish {
  NewBest,  // only a score that became the best
  Best,     // the best after every game, new or not
};

// A finished game's score against the best kept on the device. The stored best is raised to the
// score against the value stored at this moment (another copy of the game on the same data
// folder may have raised it since this game started), and only then is anything published, so a
// published best is always one the device keeps too; a best never goes down. When the write
// fails the best stays in memory and is written again later (Store.h).
// `firstCounts`: with no best stored yet any score becomes the best, 0 too; otherwise a score
// must beat the stored best (0 when none is stored).
BestScore RecordBestScore(const ScoreBoard& board, int score, Publish publish,
                          bool firstCounts = false);
// The best kept on the device now (0 when none is).
int StoredBest(const ScoreBoard& board);

// The play counters of the achievements ("AchCounter" of the current scene, when it has one).
enum class Counter { TicTac, Jump, Spikes, Flappy, Food };
void CountPlay(Counter c);

// ---- notifications and permissions

void CancelAllNotif();
void ScheduleNotification(const std::string& text, int imageId, long long seconds, int id);
bool CheckIfUserPermissionGranted(const std::string& permission);

// ---- consent

// The settings offer the consent form again: the consent service has one
// (GDPRController.isFormAvailable) and remote configuration asks for the choice
// ("revoke_consent_settings_required").
bool ConsentFormInSettings();
void ShowConsentForm();

// ---- the device

// Whether an app of the maker (by its store id) is installed on the device.
extern std::function<bool(const std::string&)> instalirano;

// ---- language and the settings menu's switches

// The current language name of the text loaders (XMLParser.jezik).
std::string CurrentLanguage();
void SetCurrentLanguage(const std::string& name);
// The settings menu's child mode (SettingsMenu.ChildMode).
void SetChildMode(bool on);
bool ChildMode();
// The settings menu's slap switch (SettingsMenu.ViolenceMode): off, the pet is never slapped.
void SetViolenceMode(bool on);
bool ViolenceMode();

}  // namespace vurble::links
