#pragma once
// The local consent service: the game's stand-in for an ad platform's consent service. It
// answers on a thread of its own, a moment after each request, as the runner's flags say:
//   --eea                      the player is in the European Economic Area
//   --consent not-required     (default) no form for this player
//   --consent required         a form must be shown; once the player chose, it is obtained
//   --consent obtained         consent was given before; the form can be reopened
//   --consent error            every request fails
//   --consent silent           requests are never answered
//   --offline                  no network: requests are never answered
// Without --consent, a player in the EEA (by --eea or the request's debug geography) needs a
// form until a choice is kept. The choice made on the form is kept in the data folder
// (consent.db). A request tagged under the age of consent never gets a form.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vurble::consent {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class DebugGeography { Disabled, EEA, NotEEA };

struct FormError {
  int code = 0;
  std::string message;  // empty: no error
  bool IsError() const { return !message.empty(); }
};

struct DebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct RequestParameters {
  bool tagForUnderAgeOfConsent = false;
  std::optional<DebugSettings> debugSettings;
};

// A form drawn in the game over everything else; the player's choice is kept.
class ConsentForm {
 public:
  // Main thread. onDismissed runs on the main thread once the player chose.
  void Show(std::function<void(const FormError&)> onDismissed);
  bool showing() const;
};

// Consent information of this player. Callbacks run on the service's thread.
class ConsentInformation {
 public:
  static void RequestConsentInfoUpdate(const RequestParameters& params,
                                       std::function<void(const FormError&)> onUpdated);
  static bool IsConsentFormAvailable();
  static ConsentStatus GetConsentStatus();
  // The parameters of the last request (tests, diagnostics).
  static std::optional<RequestParameters> LastRequest();
  // The choice kept in the data folder: "consent", "no-consent" or "" when none.
  static std::string StoredChoice();
};

class ConsentFormLoader {
 public:
  // The callback runs on the service's thread.
  static void LoadConsentForm(
      std::function<void(std::shared_ptr<ConsentForm>, const FormError&)> onLoaded);
};

const char* StatusName(ConsentStatus s);

}  // namespace vurble::consent
