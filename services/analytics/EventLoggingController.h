#pragma once
// The single gate of revenue events and user properties: nothing is sent while the analytics
// package is not initialised, nor for a player whose stored age is under 13.
#include <string>

#include "platform/core/Behaviour.h"

namespace vurble {

class EventLoggingController : public Behaviour {
 public:
  VURBLE_COMPONENT(EventLoggingController)
  EventLoggingController();
  ~EventLoggingController() override;

  static EventLoggingController* instance;

  void LogEventForUserEarningsFloors(const std::string& eventName);
  void LogEventForCurrentSessionEarnings(float currentSessionRevenue);
  void LogEventForCurrentSessionEarningsForAds(float currentSessionRevenueForAds);
  void SetUserProperty(const std::string& revPropertyName, const std::string& prop_value);
  void LogSimpleEvent(const std::string& eventName);

  // Platform initialised and the player not under age.
  static bool MaySend();
};

}  // namespace vurble
