#include "services/common/ServiceUi.h"

#include <algorithm>

#include "localization/TextFile.h"
#include "localization/XMLParser.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/render/ButtonAnimation.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"

namespace vurble {

namespace {
constexpr const char* kOverlayCameraName = "ServisiKamera";
constexpr const char* kToastName = "ServisPoruka";

class ServiceToast : public Behaviour {
 public:
  VURBLE_COMPONENT(ServiceToast)
  float shown = 0;
  float stay = 2.5f;
  void Update() override {
    shown += E().unscaledDeltaTime;
    const float in = std::min(1.f, shown / 0.2f);
    const float out = std::clamp((shown - stay) / 0.2f, 0.f, 1.f);
    // Along the bottom edge, below every screen's buttons, so it covers no title, close button
    // or logo; it slides up from below the screen and back down.
    const float bottom = -OverlayCamera()->orthographicSize;
    gameObject()->localPosition = {kOverlayX, bottom + 0.34f - (1 - in) * 1.0f - out * 1.0f, 0};
    if (shown > stay + 0.25f) E().Destroy(gameObject());
  }
};
}  // namespace

GameObject* ShowToast(Engine& e, const std::string& text, const std::string& icon, float stay) {
  for (auto& o : e.objects())
    if (!o->destroyed() && o->name == kToastName) e.Destroy(o.get());
  GameObject* root = NewOverlayRoot(e, kToastName);
  root->AddComponent<ServiceToast>()->stay = stay;
  root->localPosition = {kOverlayX, -OverlayCamera()->orthographicSize - 1, 0};
  AddPicture(root, "services/toast.svg", {3.5f, 0.6f}, kOverlayLayer, 50);
  GameObject* ikona = e.CreateObject("Ikona", root);
  ikona->localPosition = {-1.43f, 0.03f, 0};
  AddPicture(ikona, icon, {0.44f, 0.44f}, kOverlayLayer, 51);
  GameObject* label = e.CreateObject("Tekst", root);
  label->localPosition = {0.15f, 0.03f, 0};
  auto* t = AddLabel(label, text, 0.22f, Color::Hex(0x2B2140), kOverlayLayer, 52);
  if (XMLParser::jezik == "Tajlandski") LoaderFonts{}.Apply(t, true);
  const float maxW = 2.6f;
  if (t->WorldSize().x > maxW)
    label->localScale = {maxW / t->WorldSize().x, maxW / t->WorldSize().x, 1};
  return root;
}

void ServiceButton::SetInteractable(bool on) {
  interactable = on;
  if (auto* s = gameObject()->GetComponent<SpriteRenderer>())
    s->color = on ? Color{} : disabledTint;
  if (!on) pressed_ = false;
}

void ServiceButton::Update() {
  const InputState& in = E().input;
  Camera* cam = overlay ? OverlayCamera() : Camera::main();
  if (!cam) return;
  // An overlay reads the input even while it has captured it; scene buttons read it through
  // Input, which sees nothing while an overlay is up.
  const bool down = overlay ? in.pointerDown : Input::GetMouseButtonDown(0);
  const bool up = overlay ? in.pointerUp : Input::GetMouseButtonUp(0);
  if (!down && !up) return;
  const Vec2 p = overlay ? in.pointer : Input::mousePosition().xy();
  const std::string& b = tap_.Read(cam, down, up, p);
  const std::string& me = gameObject()->name;
  if (down && tap_.pressed() == me && interactable) {
    pressed_ = true;
    // The pressed look: drawn darker while held, like the scenes' buttons.
    if (auto* s = gameObject()->GetComponent<SpriteRenderer>()) {
      const float k = Tap::kPressedShade;
      s->color = {k, k, k, 1};
    }
    AnimateButton(gameObject(), 1);
    if (onPress) onPress();
  }
  if (up && pressed_) {
    pressed_ = false;
    Unshade();
    AnimateButton(gameObject(), 2);
    if (onRelease) onRelease();
    if (b == me && interactable && onClick) onClick();
  }
}

void ServiceButton::OnDisable() {
  if (pressed_ && onRelease) onRelease();
  if (pressed_) Unshade();
  pressed_ = false;
}

void ServiceButton::Unshade() {
  if (auto* s = gameObject()->GetComponent<SpriteRenderer>())
    s->color = interactable ? Color{} : disabledTint;
}

Camera* OverlayCamera() {
  Engine& e = E();
  if (GameObject* go = e.FindIncludingInactive(kOverlayCameraName))
    if (auto* c = go->GetComponent<Camera>()) return c;
  if (!SortingLayers::Has(kOverlayLayer)) SortingLayers::Add(kOverlayLayer);
  GameObject* go = e.CreateObject(kOverlayCameraName);
  e.DontDestroyOnLoad(go);
  go->localPosition = {kOverlayX, 0, -10};
  auto* c = go->AddComponent<Camera>();
  c->orthographicSize = 5;
  c->depth = 1000;
  c->clearColor = false;
  c->layers = {kOverlayLayer};
  return c;
}

GameObject* NewOverlayRoot(Engine& e, const std::string& name) {
  OverlayCamera();
  GameObject* root = e.CreateObject(name);
  e.DontDestroyOnLoad(root);
  root->localPosition = {kOverlayX, 0, 0};
  return root;
}

SpriteRenderer* AddPicture(GameObject* go, const std::string& picture, Vec2 size,
                           const std::string& layer, int order) {
  auto* s = go->AddComponent<SpriteRenderer>(picture);
  s->size = size;
  s->sortingLayer = layer;
  s->sortingOrder = order;
  return s;
}

TextRenderer* AddLabel(GameObject* go, const std::string& text, float size, Color color,
                       const std::string& layer, int order, bool bold) {
  auto* t = go->AddComponent<TextRenderer>(text);
  t->font = Font::Get(bold ? "NotoSansBold" : "NotoSans");
  t->size = size;
  t->color = color;
  t->sortingLayer = layer;
  t->sortingOrder = order;
  return t;
}

ServiceButton* MakeButton(Engine& e, GameObject* parent, const std::string& name,
                          const std::string& picture, Vec2 size, Vec2 pos, const std::string& layer,
                          int order) {
  GameObject* b = e.CreateObject(name, parent);
  b->localPosition = {pos.x, pos.y, -0.5f};
  AddPicture(b, picture, size, layer, order);
  Collider::Box(b, size);
  AddButtonAnimation(b);
  return b->AddComponent<ServiceButton>();
}

}  // namespace vurble
