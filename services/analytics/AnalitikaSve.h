#pragma once
// Analytics start-up in the start scene: checks the analytics package's dependencies (on the
// worker thread), sets the remote-config defaults, fetches and activates the remote values, and
// logs the paid-ad-impression event. The continuation of the dependency check only sets flags;
// the per-frame step consumes them, so every later step runs on the main thread.
#include <atomic>
#include <string>

#include "platform/core/Behaviour.h"
#include "services/analytics/LocalAnalytics.h"

namespace vurble {

class AnalitikaSve : public Behaviour {
 public:
  VURBLE_COMPONENT(AnalitikaSve)
  AnalitikaSve();
  ~AnalitikaSve() override;

  static AnalitikaSve* _instanca;
  std::string json;
  // The remote value of that name, once fetched and activated.
  static bool revoke_consent_settings_required;
  static bool highLtvDevice;
  static std::string countryType;
  std::string app;  // the package's default app
  // True once the package's dependencies resolved (set on the worker thread).
  static std::atomic<bool> platformInitialized;
  localanalytics::DependencyStatus dependencyStatus =
      localanalytics::DependencyStatus::UnavailableOther;
  // Requests for the next frame.
  std::atomic<bool> fetchDataAsync{false}, initializeRemoteConfig{false},
      fetchRemoteConfigData{false};

  // One paid ad impression (the ad layer calls it on the main thread).
  static void LogRoasEvent(const std::string& valuemicros, const std::string& currency,
                           const std::string& precision, const std::string& adunitid,
                           const std::string& adapterClassName);

  void Start() override;
  void Update() override;

 private:
  void InitializeRemoteConfig();  // step 2: defaults
  void FetchDataAsync();          // step 3: fetch, then activate
  void FetchRemoteConfigData();   // step 4: read the value
  void FetchComplete(const localanalytics::Task& task);
};

}  // namespace vurble
