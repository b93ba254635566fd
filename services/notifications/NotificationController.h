#pragma once
// The reminder notification and the runtime permissions, as the rest of the game reaches them.
//
//   NotificationController::instance->CancelAllNotif();
//   NotificationController::instance->ScheduleNotification(text, 0, 259200, 0);
//   PermissionsController::CheckMicrophone();   // false when the controller is not running
//
// Three behaviour objects of the start scene, built by BuildNotificationObjects
// (NotificationObjects.h); the two controllers survive scene changes and publish themselves
// through their static instance when they wake. Every operation runs on the main thread.
#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"

namespace vurble {

// Registers the game's notification channel ("vurble") when its scene starts.
class NotificationInit : public Behaviour {
 public:
  VURBLE_COMPONENT(NotificationInit)
  void Start() override;
};

class NotificationController : public Behaviour {
 public:
  VURBLE_COMPONENT(NotificationController)
  NotificationController();

  static NotificationController* instance;  // set when the object wakes
  int testAddSec = 0;                       // scene value; not read
  Color notifColor = Color::Hex(0xFF8C42);  // accent colour of the notifications

  // Sends a notification with id and number notifId_xml on channel "vurble", due in
  // secondsUntilNotif seconds. A notification with the same id replaces the earlier one.
  void ScheduleNotification(const std::string& notifText, int notif_id_forImage,
                            int64_t secondsUntilNotif, int notifId_xml);
  void CancelAllNotif();
  void CheckStatus(int id);
  void CheckStatusForAllNotif();  // ids 0 to 33
  // Logs the notification that opened the app (or that none did), then cancels all.
  std::string GetInfoOfNotificationWhichOpenedTheApp();
  // Asks for the notification permission and waits, a frame at a time, for the answer.
  void RequestPermission();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  long resumeFrame_ = -1;
  bool heardResume_ = false;  // a resumed notice (or the start's own) has been looked at
};

class PermissionsController : public Behaviour {
 public:
  VURBLE_COMPONENT(PermissionsController)
  PermissionsController();

  static PermissionsController* _instance;  // set when the object wakes
  static const std::string SP_KEY_USER_REFUSED_PERMISSION_ONCE_PREFIX;
  static constexpr const char* kRecordAudio = "android.permission.RECORD_AUDIO";

  bool CheckIfUserPermissionGranted(const std::string& permission);
  // Asks the player; the answer comes a frame later through one of the three callbacks.
  void RequestUserPermission(const std::string& permission);

  // The microphone check of the hub and the pet room: false (with a log line) when no
  // controller is running.
  static bool CheckMicrophone();

  void Awake() override;
  void OnDestroy() override;

 private:
  void PermissionDenied(const std::string& permission);
  void PermissionGranted(const std::string& permission);
  void PermissionDeniedAndDontAskAgain(const std::string& permission);
};

}  // namespace vurble
