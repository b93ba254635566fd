/*
 * Passes calls from the games and screens on to the service objects, which may be absent from a
 * run. Calls to the games service, notifications and permissions test for their object first and
 * log a warning when there is none; the score path first settles the stored best, then publishes
 * it. The language and the two switches are shared statics that these functions read and write in
 * memory, without saving them.
 */
#include "shell/ServiceLinks.h"

#include "localization/XMLParser.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Store.h"
#include "platform/runner/Flags.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalitikaSve.h"
#include "services/common/ServiceMessages.h"
#include "services/consent/GDPRController.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "services/notifications/NotificationController.h"
#include "shell/Komunikacija.h"
#include "shell/SettingsMenu.h"
#include "shell/ShellMessages.h"

namespace vurble::links {

namespace {
// The download icons hide the maker's apps listed here.
[[maybe_unused]] const bool kFlags = RegisterFlags({
    {"--installed-apps", true,
     "comma-separated store ids of the maker's apps treated as installed"},
});

bool Prijavljen() {
  return GPlaySkripta::instance && GPlaySkripta::instance->Logovan;
}
bool Instalirano(const std::string& id) {
  // Development: --installed-apps a,b lists the apps a headless run treats as installed.
  const std::string list = "," + E().Flag("--installed-apps") + ",";
  // Commas on both sides make the match cover a whole id: with the flag set to a,bc the list is
  // ,a,bc, and a search for ,b, finds nothing. A space after a comma would become part of the id.
  return list.find("," + id + ",") != std::string::npos;
}
}  // namespace

std::function<bool()> prijavljen = Prijavljen;
std::function<bool(const std::string&)> instalirano = Instalirano;

namespace {
// Hooks a test or another front end replaced go back to the defaults.
[[maybe_unused]] const bool kReset = StaticReset::Add("links", [] {
  prijavljen = Prijavljen;
  instalirano = Instalirano;
});
}  // namespace

// Asked every frame by PauzaZaReklamu, and by the settings menu before it obeys the back key. A
// missing AdsManager counts as no advert, and the two flags still decide.
bool ReklamaNaEkranu() {
  return GPlaySkripta::ReklamaNaEkranu || Komunikacija::ReklamaNaEkranu ||
         (AdsManager::Instance && AdsManager::Instance->FullScreenAdShowing());
}

// Without an instance the object is looked for by name, so the result can still be null.
GameObject* GamesServiceObject() {
  if (GPlaySkripta::instance) return GPlaySkripta::instance->gameObject();
  return Engine::Get().Find(obj::GPlaySkripta);
}

void SendToGamesService(const std::string& op) {
  if (GameObject* g = GamesServiceObject()) {
    Engine::Get().SendMessage(g, op);
    return;
  }
  Log::Warning("games service is not running: " + op + " not sent");
}

void PublishScore(int leaderboard, int score) {
  if (GPlaySkripta::instance) {
    GPlaySkripta::instance->PublishScore(leaderboard, score);
    return;
  }
  Log::Warning("games service is not running: score " + std::to_string(score) +
               " for leaderboard " + std::to_string(leaderboard) + " not published");
}

void ShowLeaderBoard(int leaderboard) {
  if (GPlaySkripta::instance) {
    GPlaySkripta::instance->ShowLeaderBoard(leaderboard);
    return;
  }
  Log::Warning("games service is not running: leaderboard " + std::to_string(leaderboard) +
               " not shown");
}

BestScore RecordBestScore(const ScoreBoard& board, int score, Publish publish, bool firstCounts) {
  const std::string key = board.key;
  BestScore out;
  const int stored = Store::GetInt(key, 0);
  // With 40 stored, 41 passes and 40 does not. With no key at all, firstCounts lets a 0 through,
  // which the plain comparison with the default 0 would refuse.
  if (score > stored || (firstCounts && !Store::HasKey(key))) {
    out.best = Store::RaiseInt(key, score);
    // RaiseInt gives back the best kept after the write. If another copy stored 60 since the read
    // above, a score of 55 ends with best 60 and isNew false.
    out.isNew = out.best == score;
  } else {
    out.best = stored;
  }
  // From here on out.best is sent, not the score, so Publish::Best repeats the kept best after a
  // weaker game.
  if (publish == Publish::NewBest && !out.isNew) return out;
  if (!board.hubMessage) {
    PublishScore(board.leaderboard, out.best);
  } else if (E().Find(obj::Komunikacija)) {
    E().SendMessage(obj::Komunikacija, board.hubMessage, out.best);
  } else {
    Log::Warning(key + ", the hub is not running: best score " + std::to_string(out.best) +
                 " not published");
  }
  return out;
}

int StoredBest(const ScoreBoard& board) {
  return Store::GetInt(board.key, 0);
}

void CountPlay(Counter c) {
  if (!E().Find(obj::AchCounter)) {
    Log::Warning("no AchCounter in the scene: the play is not counted");
    return;
  }
  // There is no default: a counter added to the enum without a case here sends nothing and logs
  // nothing.
  switch (c) {
    case Counter::TicTac:
      E().SendMessage(obj::AchCounter, msg::PovecajTicTac);
      break;
    case Counter::Jump:
      E().SendMessage(obj::AchCounter, msg::PovecajJump);
      break;
    case Counter::Spikes:
      E().SendMessage(obj::AchCounter, msg::PovecajSpikes);
      break;
    case Counter::Flappy:
      E().SendMessage(obj::AchCounter, msg::PovecajFlappy);
      break;
    case Counter::Food:
      E().SendMessage(obj::AchCounter, msg::PovecajFood);
      break;
  }
}

void CancelAllNotif() {
  if (NotificationController::instance)
    NotificationController::instance->CancelAllNotif();
  else
    Log::Warning("notifications are not running: nothing cancelled");
}

void ScheduleNotification(const std::string& text, int imageId, long long seconds, int id) {
  if (NotificationController::instance)
    NotificationController::instance->ScheduleNotification(text, imageId, seconds, id);
  else
    Log::Warning("notifications are not running: \"" + text + "\" not scheduled");
}

bool CheckIfUserPermissionGranted(const std::string& permission) {
  if (PermissionsController::_instance)
    return PermissionsController::_instance->CheckIfUserPermissionGranted(permission);
  Log::Warning("permissions are not running: " + permission + " reads as not granted");
  return false;
}

bool ConsentFormInSettings() {
  return GDPRController::isFormAvailable && AnalitikaSve::revoke_consent_settings_required;
}

void ShowConsentForm() {
  if (GDPRController::instance)
    GDPRController::instance->ShowFormFromSettings();
  else
    E().SendMessage(obj::GDPRController, msg::ShowFormFromSettings);
}

std::string CurrentLanguage() {
  return XMLParser::jezik;
}
// Changes the language in memory only; SettingsMenu::PromeniJezik is what also stores it.
void SetCurrentLanguage(const std::string& name) {
  XMLParser::jezik = name;
}

// Sets the flag alone: an open settings menu keeps its old knob and pictures until ProveriStanje
// runs again, and nothing is stored.
void SetChildMode(bool on) {
  SettingsMenu::ChildMode = on;
}
bool ChildMode() {
  return SettingsMenu::ChildMode;
}
void SetViolenceMode(bool on) {
  SettingsMenu::ViolenceMode = on;
}
bool ViolenceMode() {
  return SettingsMenu::ViolenceMode;
}

}  // namespace vurble::links
