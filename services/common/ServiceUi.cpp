/*
 * Builds and runs the widgets that the services' screens share. Buttons poll the input each frame,
 * ask a Tap what the pointer hit and turn the answer into press, release and click callbacks.
 * Overlay pieces hang from roots made by NewOverlayRoot, which first makes sure that the overlay
 * camera and its sorting layer exist, so pictures can go on that layer straight away. The toast
 * and the veil place themselves again each frame from the view of their camera.
 */
#include "services/common/ServiceUi.h"

#include <algorithm>
#include <cmath>

#include "localization/SceneKit.h"
#include "localization/TextFile.h"
#include "localization/UklopiTekst.h"
#include "localization/XMLParser.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/ButtonAnimation.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"

namespace vurble {

namespace {
constexpr const char* kOverlayCameraName = "ServisiKamera";
constexpr const char* kToastName = "ServisPoruka";

std::string TekuciJezik() {
  return XMLParser::jezik.empty() ? std::string("Engleski") : XMLParser::jezik;
}

class ServiceToast : public Behaviour {
 public:
  VURBLE_COMPONENT(ServiceToast)
  float shown = 0;
  float stay = 2.5f;
  void Update() override {
    shown += E().unscaledDeltaTime;
    // Both factors run from 0 to 1 in 0.2 s. With a camera half height of 5 the note starts at y =
    // -5.66, passes -5.16 after 0.1 s and rests at -4.66; from `stay` on, `out` takes it down by
    // the same unit.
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

std::string InterfaceText(int entry, const char* english, const std::string& arg) {
  const std::string jezik = TekuciJezik();
  std::string t = TextFile("Lokalizacija/" + jezik + "Interfejs").Entry(entry).value_or(english);
  // Only the first {0} is replaced. This comes before the Arabic shaping, so that the argument is
  // shaped together with the words around it.
  if (const size_t at = t.find("{0}"); at != std::string::npos) t.replace(at, 3, arg);
  return jezik == "Arapski" ? ArabicFix(t) : t;
}

GameObject* ShowToast(Engine& e, const std::string& text, const std::string& icon, float stay) {
  for (auto& o : e.objects())
    if (!o->destroyed() && o->name == kToastName) e.Destroy(o.get());
  GameObject* root = NewOverlayRoot(e, kToastName);
  root->AddComponent<ServiceToast>()->stay = stay;
  // One unit below the edge is out of sight for a note 0.6 high, so nothing flashes up before the
  // first Update sets the position.
  root->localPosition = {kOverlayX, -OverlayCamera()->orthographicSize - 1, 0};
  AddPicture(root, "services/toast.svg", {3.5f, 0.6f}, kOverlayLayer, 50);
  GameObject* ikona = e.CreateObject("Ikona", root);
  ikona->localPosition = {-1.43f, 0.03f, 0};
  AddPicture(ikona, icon, {0.44f, 0.44f}, kOverlayLayer, 51);
  GameObject* label = e.CreateObject("Tekst", root);
  label->localPosition = {0.15f, 0.03f, 0};
  auto* t = AddLabel(label, text, 0.22f, Color::Hex(0x2B2140), kOverlayLayer, 52);
  if (TekuciJezik() == "Tajlandski") LoaderFonts{}.Apply(t, true);
  // Fitted last, since the width of the text depends on the font chosen just above.
  Uklopi(t, 2.6f, 0.5f, true);
  return root;
}

void ServiceButton::SetInteractable(bool on) {
  interactable = on;
  ShowLook();
  // A press in progress is dropped: the release that follows calls neither onRelease nor onClick.
  if (!on) pressed_ = false;
}

void ServiceButton::ShowLook() {
  auto* s = gameObject()->GetComponent<SpriteRenderer>();
  if (disabledPicture.empty()) {
    if (s) s->color = interactable ? Color{} : disabledTint;
    return;
  }
  if (s) {
    // Remembered at the first call, before the swap below can overwrite it, so the first ShowLook
    // with a disabledPicture must find the normal picture on the sprite.
    if (picture_.empty()) picture_ = s->sprite;
    s->sprite = interactable ? picture_ : disabledPicture;
    s->color = Color{};
  }
  // Direct children only. Once a label has been recorded the list is not built again, so labels
  // added later keep their look.
  if (labels_.empty())
    for (GameObject* c : gameObject()->children())
      if (auto* t = c->GetComponent<TextRenderer>())
        labels_.push_back({t, t->color, t->outlineColor, t->outlineWidth});
  for (Label& l : labels_)
    if (TextRenderer* t = l.text.get()) {
      t->color = interactable ? l.color : Color::Hex(0x8E86A0);
      t->outlineWidth = interactable ? l.outlineWidth : 0;
    }
}

void ServiceButton::Update() {
  const InputState& in = E().input;
  Camera* cam = overlay ? OverlayCamera() : Camera::main();
  if (!cam) return;
  // An overlay reads the input even while it has captured it; scene buttons read it through
  // Input, which sees nothing while an overlay is up.
  const bool down = overlay ? in.pointerDown && !in.pressIgnored : Input::GetMouseButtonDown(0);
  const bool up = overlay ? in.pointerUp && !in.pressIgnored : Input::GetMouseButtonUp(0);
  if (!down && !up) return;
  const Vec2 p = overlay ? in.pointer : Input::mousePosition().xy();
  const std::string& b = tap_.Read(cam, down, up, p);
  // Hits are compared by object name, so buttons that can be hit through the same camera need
  // different names.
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
  // Handled after the press, so a tap that goes down and up within one frame still gives press,
  // release and click.
  if (up && pressed_) {
    pressed_ = false;
    Unshade();
    AnimateButton(gameObject(), 2);
    if (onRelease) onRelease();
    // `interactable` is tested again because onRelease may have switched the button off. A release
    // elsewhere ends the press but is no click.
    if (b == me && interactable && onClick) onClick();
  }
}

void ServiceButton::OnDisable() {
  // A disabled button no longer sees the pointer go up, so the release is given here; a hold
  // action that waits for onRelease would otherwise run on.
  if (pressed_ && onRelease) onRelease();
  if (pressed_) Unshade();
  pressed_ = false;
}

void ServiceButton::Unshade() {
  ShowLook();
}

void PokrijPogled::Prilagodi() {
  Camera* cam = kamera ? kamera.get() : Camera::main();
  GameObject* go = gameObject();
  if (!cam) return;
  Rect v = cam->WorldRect();
  v = {v.x - rub, v.y - rub, v.w + 2 * rub, v.h + 2 * rub};
  if (strana != 0) {
    const float sredina = go->parent() ? go->parent()->position().x : 0.f;
    // With a view from x = -3.5 to 3.5 and the parent at 1, -1 gives a width of 4.5, and +1 starts
    // at 1 with a width of 2.5. An origin beyond the edge of the covered side gives 0, not a
    // negative width.
    if (strana < 0) v.w = std::max(0.f, sredina - v.x);
    if (strana > 0) v = {sredina, v.y, std::max(0.f, v.x + v.w - sredina), v.h};
  }
  if (v.x == poslednji_.x && v.y == poslednji_.y && v.w == poslednji_.w && v.h == poslednji_.h)
    return;
  poslednji_ = v;
  const Vec3 ls = go->lossyScale();
  // Sizes are local, so the world size is divided by the scale: 11 units at scale 2 become 5.5.
  // The small floor avoids a division by zero.
  const Vec2 size{v.w / std::max(1e-6f, std::fabs(ls.x)), v.h / std::max(1e-6f, std::fabs(ls.y))};
  go->SetPosition({v.x + v.w / 2, v.y + v.h / 2, go->position().z});
  if (auto* sp = go->GetComponent<SpriteRenderer>()) {
    sp->size = size;
    sp->pivot = {0.5f, 0.5f};
  }
  if (auto* c = go->GetComponent<Collider>()) {
    c->size = size;
    c->offset = {};
  }
}

GameObject* PokrijCeoPogled(GameObject* veo, Camera* kamera, int strana) {
  if (!veo) return veo;
  auto* p = veo->AddComponent<PokrijPogled>();
  p->kamera = kamera;
  p->strana = strana;
  return veo;
}

Camera* OverlayCamera() {
  Engine& e = E();
  // Inactive objects count too, so a camera that is switched off is found again instead of a
  // second one being made.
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
  return kit::PictureOn(go, {.picture = picture, .size = size, .layer = layer, .order = order});
}

TextRenderer* AddLabel(GameObject* go, const std::string& text, float size, Color color,
                       const std::string& layer, int order, bool bold) {
  return kit::TextOn(go, {.text = text,
                          .size = size,
                          .color = color,
                          .outline = 0,
                          .font = bold ? "NotoSansBold" : "NotoSans",
                          .layer = layer,
                          .order = order});
}

ServiceButton* MakeButton(Engine& e, GameObject* parent, const std::string& name,
                          const std::string& picture, Vec2 size, Vec2 pos, const std::string& layer,
                          int order) {
  return kit::Button(parent, {.name = name,
                              .shape = kit::ButtonShape::Picture,
                              .picture = picture,
                              .pos = {pos.x, pos.y, -0.5f},
                              .box = size,
                              .layer = layer,
                              .order = order})
      ->AddComponent<ServiceButton>();
}

}  // namespace vurble
