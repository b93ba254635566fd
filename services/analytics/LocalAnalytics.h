#pragma once
// Our local analytics and remote-configuration service, standing in for the published package.
// Events (with their parameters) and user properties are appended to a SQLite database in the
// data folder ("analytics.db"). Remote values are fetched from "remote_config.txt" in the data
// folder: one "key = value" a line, '#' starts a comment; a missing file fetches no values.
//
// The dependency check completes on the service worker thread; the remote-config continuations
// (defaults, fetch, activation) are scheduled onto the main thread, as the package does.
// Runner flags: --offline (fetches fail), --remote-config ok|error|throttled|pending.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Engine.h"

namespace vurble {
class LocalDatabase;
}

namespace vurble::localanalytics {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus s);

struct Parameter {
  std::string name;
  std::variant<std::string, double> value;
  Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
  Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
  Parameter(std::string n, double v) : name(std::move(n)), value(v) {}
  bool operator==(const Parameter&) const = default;
};
// The package's standard parameter names.
inline constexpr const char* ParameterValue = "value";
inline constexpr const char* ParameterCurrency = "currency";

// The end of an asynchronous operation.
enum class TaskStatus { RanToCompletion, Canceled, Faulted };
struct Task {
  TaskStatus status = TaskStatus::RanToCompletion;
  std::string what;  // the operation
  bool IsCanceled() const { return status == TaskStatus::Canceled; }
  bool IsFaulted() const { return status == TaskStatus::Faulted; }
  bool IsCompleted() const { return status == TaskStatus::RanToCompletion; }
  std::string Describe() const;
};

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::string throttledEndTime;
  std::string fetchTime;
};

enum class RemoteMode { Ok, Error, Throttled, Pending };

struct EventRecord {
  int64_t id = 0;
  std::string name;
  std::vector<Parameter> params;
};

class Analytics : public System {
 public:
  explicit Analytics(Engine& e);
  ~Analytics() override;
  // The service of the running engine, installed on first use.
  static Analytics& Get();

  // The continuation comes on the worker thread.
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  // The default app of the package; its name.
  std::string DefaultInstance() const { return "[DEFAULT]"; }

  // Remote configuration; the continuations run on the main thread.
  void SetDefaultsAsync(std::map<std::string, std::string> defaults,
                        std::function<void(const Task&)> done);
  void FetchAsync(std::function<void(const Task&)> done);
  void ActivateAsync(std::function<void(const Task&)> done);
  const ConfigInfo& Info() const { return info_; }
  // The active value of a key (or its default) read as a bool; false when neither exists or
  // the text is not a truth value.
  bool GetBooleanValue(const std::string& key) const;

  // Analytics.
  void LogEvent(const std::string& name);
  void LogEvent(const std::string& name, const std::vector<Parameter>& params);
  void SetUserProperty(const std::string& name, const std::string& value);

  // What has been recorded (tools and tests).
  std::vector<EventRecord> Events() const;
  std::vector<std::pair<std::string, std::string>> UserProperties() const;
  std::vector<std::string> EventNames() const;

  // Settings; the flags set them, tests may change them.
  bool offline = false;
  RemoteMode remoteMode = RemoteMode::Ok;
  double fetchSeconds = 0.3;
  std::string dbPath, remoteFilePath;

 private:
  bool OpenDb();
  void Record(const std::string& name, const std::vector<Parameter>& params);

  [[maybe_unused]] Engine& engine_;
  std::unique_ptr<LocalDatabase> db_;  // opened on first use
  std::map<std::string, std::string> defaults_, fetched_, active_;
  ConfigInfo info_;
};

}  // namespace vurble::localanalytics
