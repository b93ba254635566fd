/*
 * Passes revenue events, user properties and plain events on to Analytics once the platform is
 * ready and the player's age allows it. The check is made afresh at every call. A call that comes
 * too early is dropped, not queued, so callers must not count on events sent before AnalitikaSve
 * has finished its dependency check.
 */
#include "services/analytics/EventLoggingController.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "services/analytics/AnalitikaSve.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/consent/GDPRController.h"

namespace vurble {

using localanalytics::Analytics;

EventLoggingController* EventLoggingController::instance = nullptr;

namespace {
[[maybe_unused]] const bool kReset =
    StaticReset::Add("EventLoggingController", [] { EventLoggingController::instance = nullptr; });
}  // namespace

EventLoggingController::EventLoggingController() {
  // The first object keeps the slot, unlike AnalitikaSve, where the newest takes it.
  if (!instance) instance = this;
}

EventLoggingController::~EventLoggingController() {
  // Destroying a duplicate leaves the registered object in place.
  if (instance == this) instance = nullptr;
}

bool EventLoggingController::MaySend() {
  return AnalitikaSve::platformInitialized && !GDPRController::IsUserUnderAge();
}

void EventLoggingController::LogEventForUserEarningsFloors(const std::string& eventName) {
  // Logged ahead of the gate, so the name shows up even when nothing is sent.
  Log::Error(eventName);
  if (!MaySend()) return;
  Analytics::Get().LogEvent(eventName);
}

void EventLoggingController::LogEventForCurrentSessionEarnings(float currentSessionRevenue) {
  if (!MaySend()) return;
  // The cast to double makes the amount a numeric parameter: 0.5 goes to real_value, while "USD"
  // goes to text_value.
  Analytics::Get().LogEvent("ltv_total",
                            {{localanalytics::ParameterValue, double(currentSessionRevenue)},
                             {localanalytics::ParameterCurrency, "USD"}});
}

void EventLoggingController::LogEventForCurrentSessionEarningsForAds(
    float currentSessionRevenueForAds) {
  if (!MaySend()) return;
  Analytics::Get().LogEvent("ltv_adrevenue",
                            {{localanalytics::ParameterValue, double(currentSessionRevenueForAds)},
                             {localanalytics::ParameterCurrency, "USD"}});
}

void EventLoggingController::SetUserProperty(const std::string& revPropertyName,
                                             const std::string& prop_value) {
  if (!MaySend()) return;
  Analytics::Get().SetUserProperty(revPropertyName, prop_value);
}

void EventLoggingController::LogSimpleEvent(const std::string& eventName) {
  // MaySend is split in two here: before initialisation nothing is even logged, while for an
  // under-age player the name is logged but no event is sent.
  if (!AnalitikaSve::platformInitialized) return;
  Log::Error(eventName);
  if (GDPRController::IsUserUnderAge()) return;
  Analytics::Get().LogEvent(eventName);
}

}  // namespace vurble
