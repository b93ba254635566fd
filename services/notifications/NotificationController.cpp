/*
 * Connects the game's messages and lifecycle calls to the local notification service and the
 * runtime permission prompts. NotificationInit registers the channel that ScheduleNotification
 * sends on, so it has to run before a reminder can be accepted. NotificationController turns a
 * resume into a fixed sequence: note the frame, log the status of the known ids, log the
 * notification that opened the app, then cancel what is pending. PermissionsController forwards
 * requests and receives the answers through callbacks. Both controllers publish a static instance
 * in Awake and clear it in OnDestroy.
 */
#include "services/notifications/NotificationController.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Store.h"
#include "services/common/DeviceClock.h"
#include "services/common/ServiceKeys.h"
#include "services/common/ServiceMessages.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/Permissions.h"

namespace vurble {

using localnotif::LocalNotificationService;
using localnotif::NotificationStatus;

namespace {
// Shared by the registration in NotificationInit and the send in ScheduleNotification. The two
// must stay equal, because SendNotification refuses a channel it does not know.
constexpr const char* kChannelId = "vurble";
constexpr const char* kAppTitle = "Vurble";
}  // namespace

// ---- NotificationInit

void NotificationInit::Start() {
  LocalNotificationService::Get().RegisterChannel(
      {kChannelId, "Vurble", "Generic notifications", localnotif::Importance::High});
}

// ---- NotificationController

NotificationController* NotificationController::instance = nullptr;

namespace {
// The variable exists for the side effect of its initializer, which registers the reset during
// static initialization. The reset puts the pointer back to null, so no stale controller stays
// reachable through it.
[[maybe_unused]] const bool kReset =
    StaticReset::Add("NotificationController", [] { NotificationController::instance = nullptr; });
}  // namespace

// Makes the operations reachable by message as well as through the instance. ScheduleNotification
// has no message here, so callers need the instance pointer for it.
NotificationController::NotificationController() {
  On(msg::CancelAllNotif, [this] { CancelAllNotif(); });
  On(msg::CheckStatusForAllNotif, [this] { CheckStatusForAllNotif(); });
  On(msg::CheckStatus, [this](int id) { CheckStatus(id); });
  On(msg::GetInfoOfNotificationWhichOpenedTheApp,
     [this] { GetInfoOfNotificationWhichOpenedTheApp(); });
  On(msg::RequestPermission, [this] { RequestPermission(); });
}

void NotificationController::Awake() {
  instance = this;
  E().DontDestroyOnLoad(gameObject());
  LocalNotificationService::Get();  // reads the notification that opened the app
}

// The comparison matters when a second controller is destroyed: it must not wipe the pointer to
// the one that is still published.
void NotificationController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Builds the notification and hands it to the service. notifId_xml serves as both id and number,
// so scheduling again with the same value replaces the earlier reminder instead of adding one.
void NotificationController::ScheduleNotification(const std::string& notifText,
                                                  int notif_id_forImage, int64_t secondsUntilNotif,
                                                  int notifId_xml) {
  Log::Info("NotificationTag, ScheduleNotification: " + notifText +
            " t: " + std::to_string(secondsUntilNotif));
  localnotif::Notification n;
  n.title = kAppTitle;
  n.text = notifText;
  n.number = notifId_xml;
  // The delay becomes an absolute time on the device clock, the clock the service compares
  // against. With secondsUntilNotif at 259200 the reminder falls due three days from now.
  n.fireTime = DeviceClock::NowEpochSeconds() + secondsUntilNotif;
  n.color = notifColor;
  n.smallIcon = "icon_small";
  n.showTimestamp = false;
  LocalNotificationService::Get().SendNotification(n, kChannelId, notifId_xml);
  Log::Info("NotificationTag, Send Notif : " + std::to_string(notifId_xml));
}

// Passes true only in the frame that OnApplicationPause recorded. If the resume came in frame 500,
// a call in frame 500 spares what was sent in that frame, while a call in frame 501 cancels
// everything. Before the first resume resumeFrame_ is -1.
void NotificationController::CancelAllNotif() {
  Log::Info("NotificationTag, CancelAllNotif");
  // On a return to the game the hub schedules the new reminder in the same frame, before or
  // after this step runs: what was sent in this very frame is the new reminder and stays.
  LocalNotificationService::Get().CancelAllNotifications(E().frameCount == resumeFrame_);
}

void NotificationController::CheckStatus(int id) {
  const NotificationStatus s = LocalNotificationService::Get().CheckScheduledNotificationStatus(id);
  Log::Info("NotificationTag, sa ID: " + std::to_string(id) + " je " + localnotif::StatusName(s));
}

void NotificationController::CheckStatusForAllNotif() {
  // The upper bound is inclusive, so 34 ids are checked. A reminder scheduled with an id above 33
  // does not show up in this log.
  for (int id = 0; id <= 33; ++id) CheckStatus(id);
}

// Returns the logged lines joined by line breaks, or an empty string when no notification opened
// the app. Calling it is not a pure query: it ends by cancelling notifications in both cases.
std::string NotificationController::GetInfoOfNotificationWhichOpenedTheApp() {
  std::string info;
  if (auto n = LocalNotificationService::Get().GetLastNotificationIntent()) {
    const std::string lines[] = {
        "- - - Last Received Notification APP NOT RUN : " + std::to_string(n->id),
        "- - - Notification Number: " + std::to_string(n->number),
        "- - - Notification title: " + n->title,
        "- - - Notification text: " + n->text,
    };
    for (const std::string& l : lines) {
      Log::Info("NotificationTag " + l);
      // The separator goes in front of each line except the first, so the result has no trailing
      // line break.
      info += (info.empty() ? "" : "\n") + l;
    }
  } else {
    Log::Info("NotificationTag, no received notification found!!!");
  }
  CancelAllNotif();
  return info;
}

void NotificationController::RequestPermission() {
  auto& service = LocalNotificationService::Get();
  service.RequestAuthorization();
  // The lambda captures nothing and takes the controller as a parameter. A coroutine copies its
  // parameters into its own frame, whereas captures would live in the temporary closure, which is
  // gone by the time the routine resumes.
  StartRoutine("RequestPermission", [](NotificationController* self) -> Routine {
    while (LocalNotificationService::Get().permissionStatus() ==
           localnotif::PermissionStatus::Pending)
      co_await NextFrame();
    Log::Info(
        std::string("NotificationTag, RequestPermission: ") +
        (LocalNotificationService::Get().permissionStatus() == localnotif::PermissionStatus::Allowed
             ? "Allowed"
             : "Denied"));
    (void)self;
  }(this));
}

// heardResume_ prevents double handling: if the resumed notice has already reached this object,
// Start leaves it alone.
void NotificationController::Start() {
  // Made after the start-up resumed notice (behind the age gate, in the start scene's second
  // build): the start is looked at all the same, once.
  if (E().startupResumeSent() && !heardResume_) OnApplicationPause(false);
}

// The order matters. resumeFrame_ must be set before GetInfoOfNotificationWhichOpenedTheApp, whose
// CancelAllNotif compares against it, and the statuses must be logged before that same call
// cancels the notifications.
void NotificationController::OnApplicationPause(bool paused) {
  if (paused) return;  // going to the background schedules or cancels nothing
  heardResume_ = true;
  resumeFrame_ = E().frameCount;
  Log::Info("NotificationTag  VRACA SE ili ULAZU U IGRU");
  CheckStatusForAllNotif();
  GetInfoOfNotificationWhichOpenedTheApp();
}

// ---- PermissionsController

PermissionsController* PermissionsController::_instance = nullptr;

namespace {
[[maybe_unused]] const bool kResetPermissions =
    StaticReset::Add("PermissionsController", [] { PermissionsController::_instance = nullptr; });
}  // namespace
const std::string PermissionsController::SP_KEY_USER_REFUSED_PERMISSION_ONCE_PREFIX =
    keys::RefusedPermissionPrefix;

PermissionsController::PermissionsController() {
  On(msg::RequestUserPermission, [this](const std::string& p) { RequestUserPermission(p); });
}

void PermissionsController::Awake() {
  _instance = this;
  E().DontDestroyOnLoad(gameObject());
}

void PermissionsController::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

// Asks the permission layer on each call and keeps no copy, so the result reflects the state at
// that moment.
bool PermissionsController::CheckIfUserPermissionGranted(const std::string& permission) {
  const bool granted = localperm::HasUserAuthorizedPermission(permission);
  Log::Info(std::string("PermissionLogTag, CheckIfUserPermmisionGranted : ") +
            (granted ? "True" : "False"));
  return granted;
}

// Starts a request and returns before the answer is known. The callbacks run on a later frame, so
// each one tests its Ref first and drops the answer if the controller no longer exists.
void PermissionsController::RequestUserPermission(const std::string& permission) {
  Log::Info("PermissionLogTag, RequestUserPermission : " + permission);
  Ref<PermissionsController> self(this);
  localperm::PermissionCallbacks cb;
  cb.PermissionDenied = [self](const std::string& p) {
    if (self) self->PermissionDenied(p);
  };
  cb.PermissionGranted = [self](const std::string& p) {
    if (self) self->PermissionGranted(p);
  };
  cb.PermissionDeniedAndDontAskAgain = [self](const std::string& p) {
    if (self) self->PermissionDeniedAndDontAskAgain(p);
  };
  localperm::RequestUserPermission(permission, std::move(cb));
}

// A plain refusal is logged and not stored; a refusal from the second request on arrives in
// PermissionDeniedAndDontAskAgain instead.
void PermissionsController::PermissionDenied(const std::string& permission) {
  Log::Info("PermissionLogTag, PermissionCallback : PermissionDenied : " + permission);
}

void PermissionsController::PermissionGranted(const std::string& permission) {
  Log::Info("PermissionLogTag, PermissionCallback : PermissionGranted : " + permission);
}

void PermissionsController::PermissionDeniedAndDontAskAgain(const std::string& permission) {
  Log::Info("PermissionLogTag, PermissionCallback : DontAskAgain : " + permission);
  // The key is the prefix followed by the permission name, which gives each permission its own
  // entry.
  Store::SetString(SP_KEY_USER_REFUSED_PERMISSION_ONCE_PREFIX + permission, "sss");
}

// Static, so callers need no pointer of their own. Until Awake has published a controller the
// answer is false, even on a machine with a microphone.
bool PermissionsController::CheckMicrophone() {
  if (!_instance) {
    Log::Warning("PermissionLogTag, no PermissionsController running: microphone not granted");
    return false;
  }
  return _instance->CheckIfUserPermissionGranted(kRecordAudio);
}

}  // namespace vurble
