/*
 * Builds the scene that asks for the player's age and waits for the consent answer.
 * BuildConsentGate makes a camera and a background, then the age screen and the hidden waiting
 * indicator, and last the GDPRController, which is handed both. The age screen's arrows pass press
 * and release on to NeutralAgeScreenController, which also receives the rows of the wheel and the
 * confirm button. GDPRController::instance and its didContinueToApp decide whether any of this is
 * built.
 */
#include "services/consent/ConsentGate.h"

#include "localization/LocalizationManager.h"
#include "localization/UklopiTekst.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/render/Text.h"
#include "services/common/ServiceMessages.h"
#include "services/common/ServiceUi.h"
#include "services/consent/GDPRController.h"
#include "services/consent/NeutralAgeScreenController.h"

namespace vurble {

namespace {

constexpr int kWheelElements = 7;
constexpr float kWheelSpacing = 0.5f;
constexpr float kWheelY = 0.0f;
const Color kInk = Color::Hex(0x2B2140);

// The waiting indicator turns while it is shown.
class GdprLoader : public Behaviour {
 public:
  VURBLE_COMPONENT(GdprLoader)
  Ref<GameObject> spinner;
  void Update() override {
    // Unscaled time keeps it turning while the game's time is stopped; 300 degrees a second is one
    // turn in 1.2 s.
    if (spinner) spinner->localEuler.z -= 300.f * E().unscaledDeltaTime;
  }
};

// A text of the consent texts kept inside its box of w x h in every language.
GameObject* LocalizedLabel(Engine& e, GameObject* parent, const std::string& name, int entry,
                           Vec2 pos, float size, Color color, Vec2 box, bool bold = true,
                           bool dveLinije = false) {
  GameObject* go = e.CreateObject(name, parent);
  go->localPosition = {pos.x, pos.y, 0};
  // Order 20 puts labels above the wheel and the buttons. A label that has to lie higher must be
  // raised afterwards, as BuildLoader does.
  AddLabel(go, "", size, color, "Default", 20, bold);
  go->AddComponent<LocalizationObjectController>()->indexInXml = entry;
  auto* f = go->AddComponent<UklopiTekst>();
  f->sirina = box.x;
  f->visina = box.y;
  f->osnovnaVelicina = size;
  f->dveLinije = dveLinije;
  return go;
}

NeutralAgeScreenController* BuildAgeScreen(Engine& e) {
  GameObject* screen = e.CreateObject("NeutralAgeScreen");
  auto* age = screen->AddComponent<NeutralAgeScreenController>();

  GameObject* panel = e.CreateObject("Panel", screen);
  panel->localPosition = {0, -0.05f, 0};
  AddPicture(panel, "services/age_panel.svg", {5.3f, 8.6f}, "Default", 5);
  LocalizedLabel(e, screen, "Naslov", 0, {0, 3.72f}, 0.46f, Color::Hex(0xFFFFFF), {4.3f, 0.62f})
      ->GetComponent<TextRenderer>()
      ->outlineWidth = 6;
  // Between the title ribbon and the wheel's arrow, with room for the tall Arabic letters.
  LocalizedLabel(e, screen, "Podnaslov", 1, {0, 2.985f}, 0.26f, kInk, {4.4f, 0.3f});

  GameObject* wheel = e.CreateObject("Tocak", screen);
  wheel->localPosition = {0, kWheelY, 0};
  AddPicture(wheel, "services/age_wheel.svg", {3.2f, 3.7f}, "Default", 8);
  for (int i = 0; i < kWheelElements; ++i) {
    GameObject* y = e.CreateObject("Godina" + std::to_string(i), wheel);
    // Rows run from top to bottom: 7 / 2 is 3 in whole numbers, so i = 0 stands at 1.5, i = 3 in
    // the centre at 0 and i = 6 at -1.5. The count has to stay odd for the rows to lie evenly
    // around the centre.
    y->localPosition = {0, (kWheelElements / 2 - i) * kWheelSpacing, 0};
    AddLabel(y, "", 0.44f, kInk, "Default", 12);
    age->TransformsArray.push_back(y);
  }
  GameObject* glass = e.CreateObject("Staklo", wheel);
  AddPicture(glass, "services/age_wheel_glass.svg", {3.2f, 3.7f}, "Default", 14);

  Ref<NeutralAgeScreenController> ref(age);
  ServiceButton* up = MakeButton(e, screen, "AgeUpDugme", "services/age_arrow_up.svg", {1.0f, 0.8f},
                                 {0, kWheelY + 2.42f}, "Default", 16);
  // The callbacks hold a Ref and test it, so a press or release that comes after the age screen is
  // gone does nothing.
  up->onPress = [ref] {
    if (ref) ref->UpArrowPressed();
  };
  up->onRelease = [ref] {
    if (ref) ref->UpArrowReleased();
  };
  ServiceButton* down = MakeButton(e, screen, "AgeDownDugme", "services/age_arrow_down.svg",
                                   {1.0f, 0.8f}, {0, kWheelY - 2.33f}, "Default", 16);
  down->onPress = [ref] {
    if (ref) ref->DownArrowPressed();
  };
  down->onRelease = [ref] {
    if (ref) ref->DownArrowReleased();
  };
  LocalizedLabel(e, screen, "Objasnjenje", 3, {0, -3.05f}, 0.22f, Color::Hex(0x4A4060),
                 {4.4f, 0.5f}, false, true);
  ServiceButton* confirm = MakeButton(e, screen, "AgeConfirmDugme", "services/age_confirm.svg",
                                      {3.4f, 0.95f}, {0, -3.78f}, "Default", 16);
  // Grey and flat while the wheel stands on the placeholder: plainly not yet to be pressed.
  confirm->disabledPicture = "services/age_confirm_off.svg";
  // A direct child of the button, so that ShowLook finds it among the labels to grey out.
  LocalizedLabel(e, confirm->gameObject(), "Text", 2, {0, 0.04f}, 0.38f, Color::Hex(0xFFFFFF),
                 {2.9f, 0.55f})
      ->GetComponent<TextRenderer>()
      ->outlineWidth = 5;
  age->confirmBtn = confirm;
  return age;
}

GameObject* BuildLoader(Engine& e) {
  GameObject* loader = e.CreateObject("GdprLoader");
  auto* l = loader->AddComponent<GdprLoader>();
  GameObject* plate = e.CreateObject("Podloga", loader);
  AddPicture(plate, "services/gdpr_loader_plate.svg", {2.6f, 2.6f}, "Default", 30);
  GameObject* spin = e.CreateObject("Krug", loader);
  spin->localPosition = {0, 0.22f, 0};
  AddPicture(spin, "services/gdpr_loader.svg", {1.3f, 1.3f}, "Default", 31);
  l->spinner = spin;
  LocalizedLabel(e, loader, "Tekst", 4, {0, -0.8f}, 0.3f, kInk, {4.4f, 0.45f});
  // LocalizedLabel gives order 20, which would lie behind the plate at 30.
  for (auto* c : loader->children())
    if (auto* t = c->GetComponent<TextRenderer>()) t->sortingOrder = 32;
  loader->SetActive(false);
  return loader;
}

}  // namespace

bool ConsentGatePending() {
  // Also pending when no controller exists yet, which is the state at launch.
  return !(GDPRController::instance && GDPRController::instance->didContinueToApp);
}

bool BuildConsentGate(Engine& e) {
  if (!ConsentGatePending()) return false;
  if (GDPRController::instance) {
    Log::Error("GDPR_TAG the consent gate is still running; not built twice");
    // True although nothing is built, so that the caller does not go on to build the start scene
    // while the gate runs. didContinueToApp therefore has to be set before scene 0 is loaded
    // again.
    return true;
  }
  GameObject* camGo = e.CreateObject("Main Camera");
  camGo->tag = "MainCamera";
  camGo->localPosition = {0, 0, -10};
  auto* cam = camGo->AddComponent<Camera>();
  cam->orthographicSize = 5;
  cam->backgroundColor = Color::Hex(0x7FD1E8);

  GameObject* bg = e.CreateObject("GdprPozadina");
  // Taller than the view of 10 units; a view wider than 7.2 units shows the camera's colour at the
  // sides.
  AddPicture(bg, "services/gate_bg.svg", {7.2f, 12.8f}, "Zadnji", 0);

  NeutralAgeScreenController* age = BuildAgeScreen(e);
  GameObject* loader = BuildLoader(e);

  GameObject* flow = e.CreateObject(obj::GDPRController);
  auto* g = flow->AddComponent<GDPRController>();
  g->_neutralAgeScreenController = age;
  g->_loader = loader;
  g->useNeutralAgeScreen = true;
  g->testGDPR = false;
  g->testDevices = {"333422B3F7088CEC57E7E9C24342C760"};
  g->sceneToLoadIndex = 0;
  return true;
}

}  // namespace vurble
