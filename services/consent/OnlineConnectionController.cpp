/*
 * Holds a scene back until there is a network. Start asks NetworkReachability once and either
 * activates startObject or shows the dialog and leaves a routine to poll. BuildOnlineGateDialog
 * makes that dialog and stores it in the controller, so it has to be called before Start for the
 * dialog to appear.
 */
#include "services/consent/OnlineConnectionController.h"

#include "localization/LocalizationManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/render/Text.h"
#include "services/common/Offline.h"
#include "services/common/ServiceUi.h"

namespace vurble {

namespace {
int gOnlineOverride = -1;
[[maybe_unused]] const bool kReset =
    StaticReset::Add("NetworkReachability", [] { gOnlineOverride = -1; });
}  // namespace

bool NetworkReachability::Online() {
  // A forced state wins over the flag; 1 means online and any other value from 0 up means offline.
  if (gOnlineOverride >= 0) return gOnlineOverride == 1;
  return !Offline(E());
}

void NetworkReachability::SetOverride(int online) {
  gOnlineOverride = online;
}

void OnlineConnectionController::Start() {
  if (NetworkReachability::Online()) {
    if (startObject) startObject->SetActive(true);
    return;
  }
  if (dialog) dialog->SetActive(true);
  StartRoutine("CheckConnection", CheckConnection());
}

Routine OnlineConnectionController::CheckConnection() {
  while (true) {
    // Start has just found no connection, so the routine waits before it asks again.
    co_await WaitReal(1.0);
    if (NetworkReachability::Online()) break;
  }
  if (startObject) startObject->SetActive(true);
  if (dialog) dialog->SetActive(false);
}

void OnlineConnectionController::Confirm() {
  Log::Info("OnlineConnectionController, opening the network settings");
}

void OnlineConnectionController::Decline() {
  declined = true;
  E().Quit();
}

GameObject* BuildOnlineGateDialog(Engine& e, OnlineConnectionController* controller) {
  const Color ink = Color::Hex(0x2B2140);
  GameObject* root = e.CreateObject("NemaInternetaDijalog", controller->gameObject());
  root->localPosition = {0, 0, -1};
  GameObject* dim = e.CreateObject("Zatamnjenje", root);
  AddPicture(dim, "services/overlay_dim.svg", {12, 12}, "ispred", 0);
  PokrijCeoPogled(dim);
  GameObject* panel = e.CreateObject("Prozor", root);
  AddPicture(panel, "services/offline_panel.svg", {5.0f, 4.4f}, "ispred", 1);
  GameObject* title = e.CreateObject("Naslov", root);
  title->localPosition = {0, 0.05f, 0};
  AddLabel(title, "", 0.36f, ink, "ispred", 3)->outlineWidth = 0;
  // The label is made empty; the text entry with this index fills it.
  title->AddComponent<LocalizationObjectController>()->indexInXml = 7;
  // The button callbacks hold a Ref and test it, so a click after the controller is gone does
  // nothing.
  Ref<OnlineConnectionController> c(controller);
  struct B {
    const char* name;
    const char* pic;
    float x;
    int entry;
    bool confirm;
  };
  for (const B& b : {B{"WifiDugme", "services/consent_button_yes.svg", -1.15f, 8, true},
                     B{"IzlazDugme", "services/consent_button_no.svg", 1.15f, 9, false}}) {
    ServiceButton* btn =
        MakeButton(e, root, b.name, b.pic, {2.1f, 0.8f}, {b.x, -1.05f}, "ispred", 4);
    GameObject* label = e.CreateObject("Text", btn->gameObject());
    auto* l = AddLabel(label, "", 0.26f, Color::Hex(0xFFFFFF), "ispred", 5);
    l->outlineWidth = 4;
    l->outlineColor = ink;
    label->AddComponent<LocalizationObjectController>()->indexInXml = b.entry;
    // Copied because the handler runs long after b, an element of the temporary list, is gone.
    const bool confirm = b.confirm;
    btn->onClick = [c, confirm] {
      if (!c) return;
      if (confirm)
        c->Confirm();
      else
        c->Decline();
    };
  }
  // Built hidden; Start shows it when the device is offline.
  root->SetActive(false);
  controller->dialog = root;
  return root;
}

}  // namespace vurble
