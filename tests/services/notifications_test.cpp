// The reminder notification, its local service and the permissions, through the headless game.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/Camera.h"
#include "platform/core/Store.h"
#include "platform/render/Sprite.h"
#include "services/common/DeviceClock.h"
#include "services/consent/ConsentGate.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/NotificationController.h"
#include "services/notifications/NotificationObjects.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble {
namespace {

using localnotif::LocalNotificationService;
using testkit::HeadlessGame;

// Does what the services hub does with the reminder: ignores the first resume notice, then
// schedules id 0 three days ahead on every return. Built before the notification objects, as
// the start scene builds the hub first.
class ReminderHub : public Behaviour {
 public:
  VURBLE_COMPONENT(ReminderHub)
  bool prvaPauza = true;
  // Device-clock seconds of the latest scheduling, kept so that a test can work out the expected
  // fire time. It stays 0 until the first return.
  int64_t lastScheduledAt = 0;
  // Clears whatever an earlier run left behind. The hub is built before the notification objects,
  // so instance must be set while they are being built; setting it in their start step would be
  // too late for this call.
  void Start() override { NotificationController::instance->CancelAllNotif(); }
  void OnApplicationPause(bool paused) override {
    if (prvaPauza) {
      prvaPauza = false;
      return;
    }
    // Going to the background schedules nothing; only the return does.
    if (paused) return;
    lastScheduledAt = DeviceClock::NowEpochSeconds();
    // 259200 seconds is 3 x 24 x 3600, three days. The last argument is the id, and reusing 0
    // makes a new reminder replace the one before it.
    NotificationController::instance->ScheduleNotification("Vurble misses you!", 0, 259200, 0);
  }
};

// Shared by the plain start scene and the age gate test. Without the hub nothing cancels stored
// reminders at start, which a test needs when it looks at one left by an earlier run.
void BuildStart(Engine& e, bool withHub) {
  GameObject* cam = e.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->localPosition = {0, 0, -10};
  cam->AddComponent<Camera>();
  e.CreateObject("Pozadina")->AddComponent<SpriteRenderer>("services/gate_bg.svg")->size = {7.2f,
                                                                                            12.8f};
  if (withHub) e.CreateObject("Komunikacija")->AddComponent<ReminderHub>();
  BuildNotificationObjects(e);
}

HeadlessGame::Registration StartScene(bool withHub = true) {
  return [withHub](Engine& e) {
    e.RegisterScene(0, "Pocetna", [withHub](Engine& e) { BuildStart(e, withHub); });
  };
}

TEST(Notifications, TwoReturnsWithinAMinuteLeaveOneReminderThreeDaysAfterTheSecond) {
  HeadlessGame g({"--date", "2025-06-01"}, StartScene());
  g.Start();
  // Script lines are a time in seconds and an action. The returns at 5 and 40 both schedule id 0,
  // so only the reminder from second 40 is left.
  g.RunScript("1 background\n5 foreground\n20 background\n40 foreground\n41 quit\n");
  auto* hub = g.Find("Komunikacija")->GetComponent<ReminderHub>();
  auto all = LocalNotificationService::Get().All();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].id, 0);
  EXPECT_EQ(all[0].channel, "vurble");
  EXPECT_EQ(all[0].title, "Vurble");
  EXPECT_EQ(all[0].text, "Vurble misses you!");
  int64_t noon;
  ASSERT_TRUE(DeviceClock::ParseDate("2025-06-01", noon));
  // The run's clock starts at the parsed date and the second return comes 40 seconds in. Asking
  // for 39 leaves a second for rounding, and still rules out the return at second 5.
  EXPECT_GE(hub->lastScheduledAt, noon + 39);
  EXPECT_EQ(all[0].fireTime, hub->lastScheduledAt + 259200);
  EXPECT_EQ(g.LogCount("NotificationTag  VRACA SE ili ULAZU U IGRU"),
            3);  // start-up and two returns
  EXPECT_TRUE(g.LogContains("NotificationTag, ScheduleNotification: Vurble misses you! t: 259200"));
  EXPECT_TRUE(g.LogContains("NotificationTag, Send Notif : 0"));
}

TEST(Notifications, ALaunchWithoutAReturnLeavesNothingPending) {
  HeadlessGame g({"--date", "2025-06-01"}, StartScene());
  g.Start();
  // The only resume notice in this run is the start-up one, which the hub ignores.
  g.RunSeconds(2);
  EXPECT_TRUE(LocalNotificationService::Get().All().empty());
  EXPECT_TRUE(g.LogContains("NotificationTag, no received notification found!!!"));
}

// Schedules one reminder in a first run, then starts a second run on the same data folder.
void ScheduleInFirstRun(const std::string& dir, int64_t seconds) {
  HeadlessGame g({"--data-dir", dir, "--date", "2025-06-01"}, StartScene());
  g.Start();
  // Lets the hub's Start run first. Its CancelAllNotif would otherwise wipe the reminder scheduled
  // on the next line.
  g.RunFrames(2);
  NotificationController::instance->ScheduleNotification("Come and play!", 0, seconds, 0);
  g.RunFrames(2);
}

TEST(Notifications, AReminderDueWhileTheGameWasClosedIsDeliveredAtStartUp) {
  const std::string dir = testkit::MakeTempDir();
  ScheduleInFirstRun(dir, 259200);
  // Four days after the first run, so the three-day reminder fell due a day earlier.
  HeadlessGame g({"--data-dir", dir, "--date", "2025-06-05"}, StartScene());
  g.Start();
  g.RunFrames(3);
  EXPECT_TRUE(g.LogContains("LocalNotifications, delivered 0: Vurble - Come and play!"));
  ASSERT_NE(g.engine().Find("NotificationBanner"), nullptr);
  g.RunSeconds(1);
  g.ExpectDrawn(g.Screenshot("notification_banner"),
                {"NotificationBanner", "Icon", "Title", "Text"});
  // The hub's start cleared it.
  EXPECT_TRUE(LocalNotificationService::Get().All().empty());
}

TEST(Notifications, AReminderNotYetDueStaysScheduledAcrossRuns) {
  const std::string dir = testkit::MakeTempDir();
  ScheduleInFirstRun(dir, 259200);
  // Two days later the reminder still has a day to go. The hub is left out because its Start would
  // cancel it.
  HeadlessGame g({"--data-dir", dir, "--date", "2025-06-03"}, StartScene(false));
  g.Start();
  g.RunFrames(3);
  EXPECT_TRUE(g.LogContains("NotificationTag, sa ID: 0 je Scheduled"));
  // No reminder was scheduled under id 1, so its status is Unknown, in contrast to id 0 above.
  EXPECT_TRUE(g.LogContains("NotificationTag, sa ID: 1 je Unknown"));
  EXPECT_EQ(g.engine().Find("NotificationBanner"), nullptr);
}

TEST(Notifications, OpeningTheAppFromTheReminderLogsItAndClearsIt) {
  const std::string dir = testkit::MakeTempDir();
  ScheduleInFirstRun(dir, 259200);
  // The 0 is the id that ScheduleInFirstRun used.
  HeadlessGame g({"--data-dir", dir, "--date", "2025-06-05", "--opened-from-notification", "0"},
                 StartScene());
  g.Start();
  g.RunFrames(3);
  EXPECT_TRUE(g.LogContains("- - - Notification title: Vurble"));
  EXPECT_TRUE(g.LogContains("- - - Notification text: Come and play!"));
  EXPECT_FALSE(g.LogContains("NotificationTag, no received notification found!!!"));
  // The hub's Start has cleared the reminder, yet its title and text were still there to be
  // logged.
  EXPECT_TRUE(LocalNotificationService::Get().All().empty());
}

// Behind the age gate the notification objects are made in the start scene's second build, after
// the start-up resume notice has gone out: opened from the reminder, the start logs it all the
// same, once.
TEST(Notifications, OpenedFromTheReminderBehindTheAgeGateIsLoggedAtStart) {
  const std::string dir = testkit::MakeTempDir();
  ScheduleInFirstRun(dir, 259200);
  HeadlessGame g({"--data-dir", dir, "--date", "2025-06-05", "--opened-from-notification", "0"},
                 [](Engine& e) {
                   e.RegisterScene(0, "Pocetna", [](Engine& e) {
                     // BuildConsentGate returns true while the gate has to be shown, and then
                     // nothing else is built. Once the age is confirmed the scene is built again,
                     // and this time the start objects are made.
                     if (!BuildConsentGate(e)) BuildStart(e, true);
                   });
                 });
  g.Start();
  g.RunFrames(3);
  g.TapObject("AgeDownDugme");
  g.RunSeconds(1);
  g.TapObject("AgeConfirmDugme");
  // A set instance is the sign that the second build has happened, as the first one made only the
  // gate.
  g.RunUntil([&] { return NotificationController::instance != nullptr; }, 6);
  g.RunFrames(3);
  // Counted rather than just searched for, so that logging the notification twice would fail too.
  EXPECT_EQ(g.LogCount("- - - Notification title: Vurble"), 1);
  EXPECT_FALSE(g.LogContains("NotificationTag, no received notification found!!!"));
}

TEST(Notifications, ABadOpenedFromIdIsLoggedAndTheGameGoesOn) {
  HeadlessGame g({"--opened-from-notification", "seven"}, StartScene());
  g.Start();
  g.RunFrames(3);
  EXPECT_TRUE(g.LogContains(
      "LocalNotifications, --opened-from-notification: not a notification id: \"seven\""));
  // After the bad id the start carries on as if no notification had opened the game.
  EXPECT_TRUE(g.LogContains("NotificationTag, no received notification found!!!"));
}

TEST(Notifications, ANotificationFallingDueWhileRunningShowsTheBanner) {
  HeadlessGame g({"--date", "2025-06-01"}, StartScene());
  g.Start();
  g.RunFrames(2);
  // Due in 3 seconds under id 5. The checks fall on both sides of that: no banner after 1 second,
  // a banner after 4.5.
  NotificationController::instance->ScheduleNotification("Snack time!", 0, 3, 5);
  g.RunSeconds(1);
  EXPECT_EQ(g.engine().Find("NotificationBanner"), nullptr);
  g.RunSeconds(3.5);
  EXPECT_NE(g.engine().Find("NotificationBanner"), nullptr);
  // The status is only logged, so the result is read from the log line below.
  NotificationController::instance->CheckStatus(5);
  EXPECT_TRUE(g.LogContains("NotificationTag, sa ID: 5 je Delivered"));
  g.RunSeconds(5);
  EXPECT_EQ(g.engine().Find("NotificationBanner"), nullptr);  // it went away by itself
}

TEST(Notifications, TheNotificationPermissionRequestWaitsForTheAnswer) {
  HeadlessGame g({}, StartScene());
  g.Start();
  g.RunFrames(2);
  NotificationController::instance->RequestPermission();
  // The request runs as a named routine that stays alive until the answer comes, so it is still
  // running right after the call and finished a second later.
  EXPECT_TRUE(NotificationController::instance->IsRoutineRunning("RequestPermission"));
  g.RunSeconds(1);
  EXPECT_FALSE(NotificationController::instance->IsRoutineRunning("RequestPermission"));
  EXPECT_TRUE(g.LogContains("NotificationTag, RequestPermission: Allowed"));
}

// ---- permissions

struct MicCase {
  // Command-line flags for the run; --no-mic makes it behave as a device without a microphone.
  std::vector<std::string> args;
  bool granted;
};
void PrintTo(const MicCase& c, std::ostream* os) {
  *os << "flags " << ::testing::PrintToString(c.args) << (c.granted ? ": granted" : ": refused");
}

class MicrophonePermission : public ::testing::TestWithParam<MicCase> {};

TEST_P(MicrophonePermission, FollowsTheCaptureDevice) {
  HeadlessGame g(GetParam().args, StartScene());
  g.Start();
  g.RunFrames(2);
  EXPECT_EQ(PermissionsController::CheckMicrophone(), GetParam().granted);
  // The log spells the result "True" or "False" with a capital, so the expected text is written
  // out here.
  EXPECT_TRUE(g.LogContains(std::string("PermissionLogTag, CheckIfUserPermmisionGranted : ") +
                            (GetParam().granted ? "True" : "False")));
}

// The suffixes give test names such as
// Notifications/MicrophonePermission.FollowsTheCaptureDevice/NoMic.
INSTANTIATE_TEST_SUITE_P(Notifications, MicrophonePermission,
                         ::testing::Values(MicCase{{}, true}, MicCase{{"--no-mic"}, false}),
                         [](const auto& info) { return info.param.granted ? "Device" : "NoMic"; });

TEST(Notifications, ARefusedPermissionAskedTwiceStoresTheRefusal) {
  HeadlessGame g({"--no-mic"}, StartScene());
  g.Start();
  g.RunFrames(2);
  auto* p = PermissionsController::_instance;
  const std::string mic = PermissionsController::kRecordAudio;
  p->RequestUserPermission(mic);
  EXPECT_TRUE(g.LogContains("PermissionLogTag, RequestUserPermission : " + mic));
  // The answer comes through a callback, so frames have to run before it can be checked.
  g.RunFrames(2);
  EXPECT_TRUE(g.LogContains("PermissionLogTag, PermissionCallback : PermissionDenied : " + mic));
  // A first refusal is only logged. The key is written on the second, so finding it here would
  // mean the player was written off too early.
  EXPECT_FALSE(Store::HasKey("SP_KEY_USER_REFUSED_PERMISSION_ONCE_PREFIX" + mic));
  p->RequestUserPermission(mic);
  g.RunFrames(2);
  EXPECT_TRUE(g.LogContains("PermissionLogTag, PermissionCallback : DontAskAgain : " + mic));
  // The key ends in the permission's own name, so a refusal is remembered for that permission
  // alone.
  EXPECT_EQ(Store::GetString("SP_KEY_USER_REFUSED_PERMISSION_ONCE_PREFIX" + mic), "sss");
  // A different permission is still granted in the same run: neither --no-mic nor the stored
  // refusal touches it.
  p->RequestUserPermission("android.permission.POST_NOTIFICATIONS");
  g.RunFrames(2);
  EXPECT_TRUE(
      g.LogContains("PermissionLogTag, PermissionCallback : PermissionGranted : "
                    "android.permission.POST_NOTIFICATIONS"));
}

}  // namespace
}  // namespace vurble
