#include "shell/ServiceLinks.h"

#include "localization/XMLParser.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/ads/AdsManager.h"
#include "services/common/ServiceMessages.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "services/notifications/NotificationController.h"
#include "shell/Komunikacija.h"
#include "shell/SettingsMenu.h"

namespace vurble::links {

bool ReklamaNaEkranu() {
  return GPlaySkripta::ReklamaNaEkranu || Komunikacija::ReklamaNaEkranu ||
         (AdsManager::Instance && AdsManager::Instance->FullScreenAdShowing());
}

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

std::string CurrentLanguage() {
  return XMLParser::jezik;
}
void SetCurrentLanguage(const std::string& name) {
  XMLParser::jezik = name;
}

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
