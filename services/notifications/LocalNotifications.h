#pragma once
// The local notification service: the game's stand-in for the phone's local notifications.
// Scheduled notifications are kept in the data folder (notifications.db: id, number, title,
// text, fire time, channel), so they outlive the run that scheduled them. A notification falls
// due at its fire time on the device clock (DeviceClock.h); due ones are delivered when the
// service starts (those that fell due while the game was closed) and, while the game runs,
// within a second of their time: shown as a banner at the top of the game and, in a window on
// a desktop that has a notification daemon, as a desktop notification too.
//
// The runner's --opened-from-notification ID starts the game as if the player had tapped
// notification ID: it becomes the notification that opened the app.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace vurble {

class HelperPrograms;
class LocalDatabase;

namespace localnotif {

enum class Importance { Low, Default, High };
enum class NotificationStatus { Unavailable, Scheduled, Delivered };
enum class PermissionStatus { NotRequested, Pending, Allowed, Denied };

struct Channel {
  std::string id, name, description;
  Importance importance = Importance::Default;
};

struct Notification {
  int id = 0;
  int number = 0;
  std::string title, text;
  int64_t fireTime = 0;  // seconds since 1970 on the device clock
  std::string channel;
  std::string smallIcon;
  Color color;
  bool showTimestamp = true;
};

class LocalNotificationService : public System {
 public:
  explicit LocalNotificationService(Engine& e);
  ~LocalNotificationService() override;
  // The service of the running engine, started on first use.
  static LocalNotificationService& Get();

  void RegisterChannel(const Channel& c);
  bool HasChannel(const std::string& id) const;
  // Schedules (or replaces) notification `id`; false with a log line when the channel is
  // unknown or the store fails.
  bool SendNotification(Notification n, const std::string& channel, int id);
  // keepSentThisFrame: notifications sent during the current frame stay.
  void CancelAllNotifications(bool keepSentThisFrame = false);
  NotificationStatus CheckScheduledNotificationStatus(int id);
  // The notification the player opened the app from, if any.
  std::optional<Notification> GetLastNotificationIntent() const { return intent_; }
  // Every notification still kept (scheduled or shown), by id.
  std::vector<Notification> All();

  void RequestAuthorization();
  PermissionStatus permissionStatus() const { return permission_; }

  // Delivers every notification due by now; returns how many.
  int DeliverDue();
  int deliveredCount() const { return delivered_; }

  void OnAfterUpdate(float dt) override;

 private:
  void ShowBanner(const Notification& n);
  void DesktopNotification(const Notification& n);
  void RefreshNextDue();

  Engine& engine_;
  std::unique_ptr<LocalDatabase> db_;
  std::unique_ptr<HelperPrograms> helpers_;  // the desktop's notification program
  std::optional<Notification> intent_;
  PermissionStatus permission_ = PermissionStatus::NotRequested;
  double permissionAnswerAt_ = 0;
  double nextPoll_ = 0;
  int64_t nextDue_ = INT64_MAX;
  int delivered_ = 0;
  std::vector<std::pair<int, long>> sentFrames_;  // id, frame it was sent in
};

const char* StatusName(NotificationStatus s);

}  // namespace localnotif
}  // namespace vurble
