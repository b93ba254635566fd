/*
 * Runs analytics start-up as a chain: a finished step raises an atomic flag, and Update starts the
 * step that flag asks for. The dependency check leads to the defaults, then the fetch, then
 * activation, and last the read of the consent setting into a static. Only a resolved dependency
 * check and a successful fetch carry the chain on; otherwise it stops with a log line.
 * LogRoasEvent stands apart from the chain but needs the platformInitialized flag that its first
 * step sets.
 */
#include "services/analytics/AnalitikaSve.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "services/analytics/EventLoggingController.h"
#include "services/analytics/Format.h"
#include "services/consent/GDPRController.h"

namespace vurble {

using namespace localanalytics;

AnalitikaSve* AnalitikaSve::_instanca = nullptr;
bool AnalitikaSve::revoke_consent_settings_required = false;
bool AnalitikaSve::highLtvDevice = false;
std::string AnalitikaSve::countryType = "low_country";
std::atomic<bool> AnalitikaSve::platformInitialized{false};

namespace {
// Puts back the same values as the definitions above, so a static added there needs a line here
// too.
[[maybe_unused]] const bool kReset = StaticReset::Add("AnalitikaSve", [] {
  AnalitikaSve::_instanca = nullptr;
  AnalitikaSve::revoke_consent_settings_required = false;
  AnalitikaSve::highLtvDevice = false;
  AnalitikaSve::countryType = "low_country";
  AnalitikaSve::platformInitialized = false;
});
}  // namespace

// The newest object takes over _instanca, even when another one is alive.
AnalitikaSve::AnalitikaSve() {
  _instanca = this;
}

AnalitikaSve::~AnalitikaSve() {
  // Cleared only by the object it points to: if B replaced A, destroying A leaves B in place.
  if (_instanca == this) _instanca = nullptr;
}

void AnalitikaSve::Start() {
  Analytics& analytics = Analytics::Get();
  // The continuation runs on the worker thread: it only logs, sets the flag and a request. (The
  // main thread waits while the worker runs, so the object cannot go away under it.)
  Ref<AnalitikaSve> self(this);
  analytics.CheckAndFixDependenciesAsync([self, &analytics](DependencyStatus status) {
    if (!self) return;
    self->dependencyStatus = status;
    // Returning here leaves platformInitialized false, so no remote configuration is requested and
    // the event gates stay shut.
    if (status != DependencyStatus::Available) {
      Log::Error(std::string("Could not resolve all analytics dependencies: ") +
                 DependencyStatusName(status));
      return;
    }
    Log::Info("AnalitikaSve, getting the default app");
    self->app = analytics.DefaultInstance();
    Log::Info("AnalitikaSve, default app " + self->app + " ready");
    platformInitialized = true;
    // Raised last, after app and dependencyStatus are written, so the main thread finds both
    // filled in once it sees the flag.
    self->initializeRemoteConfig = true;
  });
}

void AnalitikaSve::Update() {
  // exchange reads and clears the flag in one step. A separate test and reset could wipe out a
  // request that the worker thread raises in between.
  if (initializeRemoteConfig.exchange(false)) InitializeRemoteConfig();
  if (fetchDataAsync.exchange(false)) FetchDataAsync();
  if (fetchRemoteConfigData.exchange(false)) FetchRemoteConfigData();
}

void AnalitikaSve::InitializeRemoteConfig() {
  Ref<AnalitikaSve> self(this);
  // The default is text, which GetBooleanValue parses; it counts only while no activated value has
  // this key.
  Analytics::Get().SetDefaultsAsync({{"revoke_consent_settings_required", "true"}},
                                    [self](const Task&) {
                                      if (self) self->fetchDataAsync = true;
                                    });
}

void AnalitikaSve::FetchDataAsync() {
  Log::Info("Fetching data...");
  Ref<AnalitikaSve> self(this);
  Analytics::Get().FetchAsync([self](const Task& task) {
    if (self) self->FetchComplete(task);
  });
}

void AnalitikaSve::FetchComplete(const Task& task) {
  // The task's outcome is only logged; the fetch status below decides what happens next. The two
  // can differ: a pending fetch logs "Fetch completed successfully!" and then "Latest Fetch call
  // still pending."
  if (task.IsCanceled())
    Log::Info("Fetch canceled.");
  else if (task.IsFaulted())
    Log::Info("Fetch encountered an error.");
  else
    Log::Info("Fetch completed successfully!");

  Analytics& analytics = Analytics::Get();
  // FetchAsync stores the new info before it calls back, so this already describes the fetch that
  // just ended.
  const ConfigInfo& info = analytics.Info();
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success: {
      Ref<AnalitikaSve> self(this);
      // Copied into the callback because activation completes after this function has returned.
      std::string fetchTime = info.fetchTime;
      analytics.ActivateAsync([self, fetchTime](const Task& activation) {
        Log::Info("<color=red>Remote data loaded and ready (last fetch time " + fetchTime +
                  " status: " + activation.Describe() + ").</color>");
        // The read has to wait for this point: fetched values are invisible to GetBooleanValue
        // until activation merges them.
        if (self) self->fetchRemoteConfigData = true;
      });
      break;
    }
    case LastFetchStatus::Failure:
      if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
        Log::Info("Fetch throttled until " + info.throttledEndTime);
      else if (info.lastFetchFailureReason == FetchFailureReason::Error)
        Log::Info("Fetch failed for unknown reason");
      break;
    case LastFetchStatus::Pending:
      Log::Info("Latest Fetch call still pending.");
      break;
  }
}

void AnalitikaSve::FetchRemoteConfigData() {
  revoke_consent_settings_required =
      Analytics::Get().GetBooleanValue("revoke_consent_settings_required");
  Log::Info(std::string("<color=white>revoke_consent_settings_required ---->> ") +
            FormatBool(revoke_consent_settings_required) + "</color>");
}

void AnalitikaSve::LogRoasEvent(const std::string& valuemicros, const std::string& currency,
                                const std::string& precision, const std::string& adunitid,
                                const std::string& adapterClassName) {
  Log::Info("LogRoasEvent valuemicros: " + valuemicros + " :currency  " + currency +
            " :precision " + precision + " :adunitid " + adunitid + " :adapterClassName " +
            adapterClassName);
  // The log line above is written even when the event is held back here. The condition is the same
  // as in EventLoggingController::MaySend.
  if (!platformInitialized || GDPRController::IsUserUnderAge()) return;
  // The values are all passed as text, valuemicros included, so they are recorded in the text
  // column and not as numbers.
  Analytics::Get().LogEvent("paid_ad_impression", {{"valuemicros", valuemicros},
                                                   {"currency", currency},
                                                   {"precision", precision},
                                                   {"adunitid", adunitid},
                                                   {"network", adapterClassName}});
}

}  // namespace vurble
