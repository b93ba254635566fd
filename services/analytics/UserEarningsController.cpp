/*
 * Turns revenue amounts raised through a static event into stored totals, a user property and
 * milestone events. Awake subscribes the first instance; its handler updates the stored totals and
 * the session sums, which OnApplicationPause reports and clears. Without an EventLoggingController
 * the analytics calls are skipped, but the totals are still kept.
 */
#include "services/analytics/UserEarningsController.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Store.h"
#include "services/analytics/EventLoggingController.h"
#include "services/analytics/Format.h"

namespace vurble {

UserEarningsController* UserEarningsController::instance = nullptr;
ServiceEvent<float, bool> UserEarningsController::addNewUserEarningsEvent;

namespace {
[[maybe_unused]] const bool kReset = StaticReset::Add("UserEarningsController", [] {
  UserEarningsController::instance = nullptr;
  UserEarningsController::addNewUserEarningsEvent.Clear();  // handlers of the last run
});
}  // namespace

UserEarningsController::UserEarningsController() {
  if (!instance)
    instance = this;
  else
    duplicate_ = true;
}

UserEarningsController::~UserEarningsController() {
  if (instance == this) instance = nullptr;
}

void UserEarningsController::Awake() {
  // A second instance leaves before it subscribes, so no amount is counted twice. Its
  // subscription_ stays 0, which is no valid id (ids start at 1), so OnDestroy has nothing to
  // unsubscribe.
  if (duplicate_) {
    E().Destroy(gameObject());
    return;
  }
  E().DontDestroyOnLoad(gameObject());
  subscription_ = addNewUserEarningsEvent.Subscribe(
      [this](float amount, bool isAd) { AddNewUserEarningsHandler(amount, isAd); });
}

void UserEarningsController::OnDestroy() {
  if (subscription_) addNewUserEarningsEvent.Unsubscribe(subscription_);
  subscription_ = 0;
}

void UserEarningsController::AddNewUserEarningsHandler(float amount, bool isAd) {
  // Added to the stored total: another copy of the game may have added to it since.
  const float total = Store::AddFloat(USER_TOTAL_EARNINGS_PREFS_KEY, amount);
  currentSessionRevenue += amount;
  EventLoggingController* gate = EventLoggingController::instance;
  if (gate) gate->SetUserProperty(totalRevPropertyName, FormatDecimal(total));
  for (const auto& floor : _userEarningsFloorList) {
    // The list must stay in ascending order, since the first floor not exceeded ends the loop. A
    // total of 0.60 passes 0.05, 0.10 and 0.5 and stops at 1.0; a total equal to a floor does not
    // reach it.
    if (!(total > floor.user_floor_value)) break;
    const std::string key = floor.LogFloorPrefsKey();
    if (Store::HasKey(key)) continue;
    if (gate) gate->LogEventForUserEarningsFloors(floor.event_name);
    Store::SetInt(key, 1);
    Store::Save();
  }
  if (isAd) {
    currentSessionRevenueForAds += amount;
    Store::AddFloat(USER_ADS_EARNINGS_PREFS_KEY, amount);
    Store::Save();
  }
}

void UserEarningsController::OnApplicationPause(bool paused) {
  if (!paused) return;
  Log::Info("EFLOGS currentSessionRevenue: " + FormatNumber(currentSessionRevenue));
  Log::Info("EFLOGS currentSessionRevenueForAds: " + FormatNumber(currentSessionRevenueForAds));
  if (EventLoggingController* gate = EventLoggingController::instance) {
    gate->LogEventForCurrentSessionEarnings(currentSessionRevenue);
    gate->LogEventForCurrentSessionEarningsForAds(currentSessionRevenueForAds);
  }
  // Zeroed after the report, so the next pause sends only what was earned since this one.
  currentSessionRevenue = 0;
  currentSessionRevenueForAds = 0;
}

}  // namespace vurble
