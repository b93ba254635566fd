/*
 * Runs the start-up gate: takes the player's age, asks the consent service whether a form is due,
 * shows it if so, then loads the next scene. Control passes from Start, through the age screen
 * when needed, to RequestGdprStatus, and on through service answers that are posted to the main
 * thread. A timer runs beside that chain; alreadyReturned, timedOut and didContinueToApp settle
 * which of the two moves the app on, and that it happens once. Reopening the form from the
 * settings is a separate path that leaves these flags alone.
 */
#include "services/consent/GDPRController.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Store.h"
#include "services/common/ServiceKeys.h"
#include "services/common/ServiceMessages.h"
#include "services/consent/NeutralAgeScreenController.h"

namespace vurble {

using consent::ConsentStatus;
using consent::FormError;

GDPRController* GDPRController::instance = nullptr;
bool GDPRController::isFormAvailable = false;
const std::string GDPRController::userAgePrefsKey = keys::UserAge;
int GDPRController::age_gate = 0;
bool GDPRController::wasGdprOrNeutralAgeScreenShown = false;

namespace {
[[maybe_unused]] const bool kReset = StaticReset::Add("GDPRController", [] {
  GDPRController::instance = nullptr;
  GDPRController::isFormAvailable = false;
  GDPRController::age_gate = 0;
  GDPRController::wasGdprOrNeutralAgeScreenShown = false;
});
}  // namespace

GDPRController::GDPRController() {
  On(msg::ShowFormFromSettings, [this] { ShowFormFromSettings(); });
  On(msg::UserAgeChoosen, [this](int age) { UserAgeChoosen(age); });
}

int GDPRController::UserAge() {
  return Store::GetInt(userAgePrefsKey, 19);
}

void GDPRController::UserAge(int age) {
  Store::SetInt(userAgePrefsKey, age);
}

// A player with no stored age does not count as under age; a stored 12 does, a stored 13 does not.
bool GDPRController::IsUserUnderAge() {
  return Store::HasKey(userAgePrefsKey) && Store::GetInt(userAgePrefsKey, 19) < 13;
}

void GDPRController::Awake() {
  // The object has to outlive the scene load that ContinueAtEndOfFrame starts: instance is used
  // from the settings later, and a late service answer still updates isFormAvailable.
  E().DontDestroyOnLoad(gameObject());
  instance = this;
  if (auto* age = _neutralAgeScreenController.get()) {
    Ref<GDPRController> self(this);
    age->acceptBtnAction = [self](int userAge) {
      if (self) self->UserAgeChoosen(userAge);
    };
  }
}

void GDPRController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GDPRController::Start() {
  if (auto* age = _neutralAgeScreenController.get()) age->DeactivateScreen();
  if (!Store::HasKey(userAgePrefsKey) && useNeutralAgeScreen) {
    wasGdprOrNeutralAgeScreenShown = true;
    Log::Error("GDPR_TAG PresentNeutralAgeScreenIfNeeded age still not defined");
    if (auto* age = _neutralAgeScreenController.get()) {
      age->ActivateScreen();
    } else {
      Log::Error("GDPR_TAG no age screen in the scene; asking for consent without an age");
      RequestGdprStatus();
    }
  } else {
    Log::Error("GDPR_TAG PresentNeutralAgeScreenIfNeeded age already defined, request gdor status");
    RequestGdprStatus();
  }
}

void GDPRController::UserAgeChoosen(int userAge) {
  Log::Error("GDPR_TAG UserAgeChoosen---> " + std::to_string(userAge));
  // The age must be stored before RequestGdprStatus below, which reads it back through
  // IsUserUnderAge to tag the request.
  UserAge(userAge);
  Store::Save();
  if (auto* age = _neutralAgeScreenController.get()) age->DeactivateScreen();
  RequestGdprStatus();
}

void GDPRController::RequestGdprStatus() {
  Log::Info("gdpr RequestGdprStatus");
  StopRoutine("TimedOut");
  // The controller is passed as an argument because a coroutine keeps its parameters in its own
  // frame; a captured this would live in the lambda, which is gone after this statement.
  StartRoutine("TimedOut", [](GDPRController* self) -> Routine {
    co_await WaitReal(5.0);
    self->TimedOut();
  }(this));
  if (_loader) _loader->SetActive(true);

  consent::RequestParameters params;
  if (testGDPR && !testDevices.empty()) {
    Log::Info("gdpr testGDPR");
    params.debugSettings = consent::DebugSettings{consent::DebugGeography::EEA, testDevices};
    params.tagForUnderAgeOfConsent = false;
  } else {
    params.tagForUnderAgeOfConsent = IsUserUnderAge();
  }
  // The service answers on its own thread: hand the answer to the main thread first.
  Ref<GDPRController> self(this);
  // The lambdas copy err, since the reference the service passes need not outlive its callback,
  // and test self only on the main thread.
  consent::ConsentInformation::RequestConsentInfoUpdate(params, [self](const FormError& err) {
    E().PostToMainThread([self, err] {
      if (self) self->OnConsentInfoUpdated(err);
    });
  });
}

void GDPRController::OnConsentInfoUpdated(const FormError& error) {
  Log::Info("gdpr OnConsentInfoUpdated");
  if (error.IsError()) {
    Log::Error(error.message);
    Log::Info("gdpr OnConsentInfoUpdated error");
    alreadyReturned = true;
    ContinueToApp();
    return;
  }
  // alreadyReturned stays false on this branch, so the timer started in RequestGdprStatus also
  // covers the loading of the form.
  if (consent::ConsentInformation::IsConsentFormAvailable()) {
    Log::Info("gdpr OnConsentInfoUpdated IsConsentFormAvailable");
    LoadConsentForm();
  } else {
    Log::Info("gdpr OnConsentInfoUpdated ContinueToApp");
    alreadyReturned = true;
    ContinueToApp();
  }
}

void GDPRController::LoadConsentForm() {
  Log::Info("gdpr LoadConsentForm ");
  Ref<GDPRController> self(this);
  consent::ConsentFormLoader::LoadConsentForm(
      [self](std::shared_ptr<consent::ConsentForm> form, const FormError& err) {
        E().PostToMainThread([self, form, err] {
          if (self) self->OnLoadConsentForm(form, err);
        });
      });
}

void GDPRController::OnLoadConsentForm(std::shared_ptr<consent::ConsentForm> form,
                                       const FormError& error) {
  if (error.IsError() || !form) {
    Log::Info("gdpr OnLoadConsentForm error");
    Log::Error(error.message);
    alreadyReturned = true;
    ContinueToApp();
    return;
  }
  _consentForm = form;
  // From here TimedOut does nothing, so the player can take as long as needed over the form.
  alreadyReturned = true;
  const ConsentStatus status = consent::ConsentInformation::GetConsentStatus();
  if (status == ConsentStatus::Required) {
    isFormAvailable = true;
    Log::Info("gdpr OnLoadConsentForm Show");
    // TimedOut has already sent the player on, so a form that arrives late is not put over the
    // game.
    if (timedOut) {
      isFormAvailable = false;
      ContinueToApp();
      return;
    }
    if (_loader) _loader->SetActive(false);
    Ref<GDPRController> self(this);
    _consentForm->Show([self](const FormError& err) {
      if (self) self->OnShowForm(err);
    });
  } else if (status == ConsentStatus::Obtained) {
    Log::Info("gdpr OnLoadConsentForm ContinueToApp2");
    isFormAvailable = true;
    ContinueToApp();
  } else {
    Log::Info("gdpr OnLoadConsentForm ContinueToApp");
    isFormAvailable = false;
    ContinueToApp();
  }
}

void GDPRController::OnShowForm(const FormError& error) {
  if (error.IsError()) {
    Log::Info("gdpr OnShowForm error");
    Log::Error(error.message);
  } else {
    // The choice can change the status; loading again brings OnLoadConsentForm back to refresh
    // isFormAvailable, for example to true on Obtained. Its own ContinueToApp call then finds
    // didContinueToApp set.
    LoadConsentForm();
  }
  ContinueToApp();
}

void GDPRController::TimedOut() {
  if (alreadyReturned) return;
  timedOut = true;
  Log::Info("gdpr TimedOut");
  ContinueToApp();
}

void GDPRController::ContinueToApp() {
  // Several paths can end here, such as a timeout followed by a late answer; the first one counts.
  if (didContinueToApp) return;
  didContinueToApp = true;
  StartRoutine("ContinueToApp", ContinueAtEndOfFrame());
}

Routine GDPRController::ContinueAtEndOfFrame() {
  // Waiting for the end of the frame lets the calling handler finish before the scene changes.
  co_await EndOfFrame();
  if (_loader) _loader->SetActive(false);
  if (sceneToLoadIndex >= 0) E().LoadScene(sceneToLoadIndex);
}

// Loads a fresh form and shows it for both Required and Obtained, so a player who already chose
// can choose again. ContinueToApp is not called here, whatever the log texts say, and an error
// leaves isFormAvailable as it was.
void GDPRController::ShowFormFromSettings() {
  Ref<GDPRController> self(this);
  consent::ConsentFormLoader::LoadConsentForm(
      [self](std::shared_ptr<consent::ConsentForm> form, const FormError& err) {
        E().PostToMainThread([self, form, err] {
          if (!self) return;
          if (err.IsError() || !form) {
            Log::Info("gdpr OnLoadConsentForm error");
            Log::Error(err.message);
            return;
          }
          self->_consentForm = form;
          const ConsentStatus status = consent::ConsentInformation::GetConsentStatus();
          if (status == ConsentStatus::Required) {
            isFormAvailable = true;
            form->Show([](const FormError&) {});
          } else if (status == ConsentStatus::Obtained) {
            Log::Info("gdpr OnLoadConsentForm ContinueToApp2");
            form->Show([](const FormError&) {});
            isFormAvailable = true;
          } else {
            Log::Info("gdpr OnLoadConsentForm ContinueToApp");
            isFormAvailable = false;
          }
        });
      });
}

}  // namespace vurble
