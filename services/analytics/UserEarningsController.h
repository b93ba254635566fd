#pragma once
// Revenue tracking: accumulates the revenue across runs in the settings store, sends each
// revenue milestone ("ltv_0005" ... "ltv_1000") once per install, and reports the session's
// revenue ("ltv_total", "ltv_adrevenue") when the app goes to the background. One per run; it
// survives scene changes.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "services/analytics/ServiceEvent.h"
#include "services/common/ServiceKeys.h"

namespace vurble {

struct UserEarningsFloors {
  float user_floor_value = 0;  // US dollars
  std::string event_name;
  static constexpr const char* logFloorPrefsKeyPrefix = keys::LogFloorPrefix;
  std::string LogFloorPrefsKey() const { return logFloorPrefsKeyPrefix + event_name; }
};

class UserEarningsController : public Behaviour {
 public:
  VURBLE_COMPONENT(UserEarningsController)
  UserEarningsController();
  ~UserEarningsController() override;

  static constexpr const char* USER_TOTAL_EARNINGS_PREFS_KEY = keys::UserTotalEarnings;
  static constexpr const char* USER_ADS_EARNINGS_PREFS_KEY = keys::UserAdsEarnings;
  static constexpr const char* totalRevPropertyName = "total_rev_property";

  static UserEarningsController* instance;
  // Amount in US dollars, and whether it came from an ad.
  static ServiceEvent<float, bool> addNewUserEarningsEvent;
  std::vector<UserEarningsFloors> _userEarningsFloorList = {
      {0.05f, "ltv_0005"}, {0.10f, "ltv_0010"}, {0.5f, "ltv_0050"},
      {1.0f, "ltv_0100"},  {5.0f, "ltv_0500"},  {10.0f, "ltv_1000"},
  };
  float currentSessionRevenue = 0;
  float currentSessionRevenueForAds = 0;

  void AddNewUserEarningsHandler(float amount, bool isAd);

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool duplicate_ = false;
  int subscription_ = 0;
};

}  // namespace vurble
