#pragma once
// The consent and age gate.
//
//   GDPRController::IsUserUnderAge()        // an age is stored and it is below 13
//   GDPRController::UserAge()               // the stored age, 19 when none
//   GDPRController::isFormAvailable         // the settings screen may reopen the form
//   GDPRController::instance->ShowFormFromSettings();
//
// The gate runs once per launch as the first build of the start scene (ConsentGate.h): the age
// screen when no age is stored, then the consent request (never more than 5 s), then the start
// scene is loaded again, this time with the game's own start-up content.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "services/consent/ConsentService.h"

namespace vurble {

class NeutralAgeScreenController;

class GDPRController : public Behaviour {
 public:
  VURBLE_COMPONENT(GDPRController)
  GDPRController();

  Ref<NeutralAgeScreenController> _neutralAgeScreenController;
  Ref<GameObject> _loader;
  static GDPRController* instance;  // set when the object is created (wakes)
  std::vector<std::string> testDevices;
  bool testGDPR = false;
  bool useNeutralAgeScreen = true;
  int sceneToLoadIndex = -1;  // -1: stay in the current scene
  bool alreadyReturned = false;
  bool timedOut = false;
  std::shared_ptr<consent::ConsentForm> _consentForm;
  static bool isFormAvailable;
  static const std::string userAgePrefsKey;  // keys::UserAge
  static int age_gate;
  static bool wasGdprOrNeutralAgeScreenShown;
  bool didContinueToApp = false;

  static int UserAge();
  static void UserAge(int age);
  static bool IsUserUnderAge();

  void UserAgeChoosen(int userAge);
  void ShowFormFromSettings();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RequestGdprStatus();
  void OnConsentInfoUpdated(const consent::FormError& error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::shared_ptr<consent::ConsentForm> form,
                         const consent::FormError& error);
  void OnShowForm(const consent::FormError& error);
  void TimedOut();
  void ContinueToApp();
  Routine ContinueAtEndOfFrame();
};

}  // namespace vurble
