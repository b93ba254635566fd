#pragma once
// A no-network gate: activates its start object at once when the device is online; otherwise
// shows a two-button dialog (texts: entries 7, 8 and 9 of the consent text file) and checks the
// connection every second until it is online. The start scene does not use it (the consent
// request has its own 5 s limit); it is kept for scenes that need the network.
#include "platform/core/Behaviour.h"

namespace vurble {

// Whether the device has a network connection: false with the runner's --offline.
class NetworkReachability {
 public:
  static bool Online();
  static void SetOverride(int online);  // 1 online, 0 offline, -1 back to the flag
};

class OnlineConnectionController : public Behaviour {
 public:
  VURBLE_COMPONENT(OnlineConnectionController)
  Ref<GameObject> startObject;
  bool declined = false;
  Ref<GameObject> dialog;  // the dialog drawn when offline (built by BuildOnlineGateDialog)

  void Start() override;
  void Confirm();  // opens the device's network settings
  void Decline();  // quits the app

 private:
  Routine CheckConnection();
};

// Builds the dialog's objects under `parent` for an OnlineConnectionController.
GameObject* BuildOnlineGateDialog(Engine& e, OnlineConnectionController* controller);

}  // namespace vurble
