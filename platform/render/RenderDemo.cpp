/*
 * Registers a scene that shows sprites, text and animation working together. The callback given to
 * RegisterScene creates the objects, mostly through two helpers that add a renderer, set its
 * sorting layer and return it, so the caller can adjust the rest. Two behaviours then keep the
 * scene moving with endless routines begun in Start: one presses the button it sits on, the other
 * sends triggers and parameters to the blob's Animator and copies the Animator's state into a
 * label every frame.
 */
#include "platform/render/RenderDemo.h"

#include <cmath>

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/render/Animation.h"
#include "platform/render/Animator.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/ButtonAnimation.h"
#include "platform/render/Sprite.h"
#include "platform/render/Text.h"

namespace vurble::msg {
// The top of the blob's jump: an event of demo/demo.anim.
inline constexpr const char* Vrh = "Vrh";
}  // namespace vurble::msg

namespace vurble {
namespace {
constexpr unsigned kInk = 0x2B2140;

// Presses the demo button every 1.2 s.
class DemoPritiskac : public Behaviour {
 public:
  VURBLE_COMPONENT(DemoPritiskac)
  void Start() override { StartRoutine("Pritiskaj", Pritiskaj()); }
  // Presses fall at 0.3 s, 1.5 s, 2.7 s and so on. The waits are also what hands control back to
  // the engine: without them the loop would never leave the frame.
  Routine Pritiskaj() {
    while (true) {
      co_await Wait(0.3f);
      AnimateButton(gameObject(), 1);
      co_await Wait(0.9f);
    }
  }
};

// Drives the blob's animator through its states and shows the state in a label.
class DemoBlob : public Behaviour {
 public:
  VURBLE_COMPONENT(DemoBlob)
  Ref<TextRenderer> label;
  // This and label are assigned after AddComponent has returned, so Awake must not rely on either.
  Ref<Animator> anim;
  int skokova = 0;
  void Awake() override {
    On(msg::Vrh, [this] { ++skokova; });
  }
  void Start() override { StartRoutine("Menjaj", Menjaj()); }
  void Update() override {
    // Otvor moves only while Prica is on. The sine swings it between 0 and 0.8, and the factor 9
    // gives a cycle of about 0.7 s of engine time.
    if (anim && anim->GetBool("Prica"))
      anim->SetFloat("Otvor", 0.4f + 0.4f * std::sin(static_cast<float>(E().time) * 9));
    if (label && anim) label->text = "animator: " + anim->currentState();
  }
  // One round lasts 5 s: Skoci at 0.5, Vrti at 2.0, Prica on at 3.5 and off at 5.0, then Skoci
  // again at 5.5. anim must be set before the first wait ends.
  Routine Menjaj() {
    while (true) {
      co_await Wait(0.5f);
      anim->SetTrigger("Skoci");
      co_await Wait(1.5f);
      anim->SetTrigger("Vrti");
      co_await Wait(1.5f);
      anim->SetBool("Prica", true);
      co_await Wait(1.5f);
      anim->SetBool("Prica", false);
    }
  }
};

// The order counts only between renderers of the same layer, since drawing sorts by layer first.
// Size and pivot are left to the caller.
SpriteRenderer* Sprite(GameObject* go, const char* pic, const char* layer, int order) {
  auto* s = go->AddComponent<SpriteRenderer>(pic);
  s->sortingLayer = layer;
  s->sortingOrder = order;
  return s;
}

// With a parent, `at` is relative to that parent. Ink colour and the bold font are starting values
// that callers replace where needed.
TextRenderer* Label(Engine& e, const char* name, const std::string& text, Vec2 at, float size,
                    GameObject* parent = nullptr) {
  GameObject* go = e.CreateObject(name, parent);
  go->localPosition = at;
  auto* t = go->AddComponent<TextRenderer>(text);
  t->size = size;
  t->font = Font::Get("NotoSansBold");
  t->color = Color::Hex(kInk);
  t->sortingLayer = "TextMeni";
  return t;
}
}  // namespace

void RegisterRenderDemo(Engine& engine, int index) {
  engine.RegisterScene(index, "RenderDemo", [](Engine& e) {
    GameObject* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 5;
    c->backgroundColor = Color::Hex(0xBFE9FF);

    // The height of 10 is twice the camera's orthographicSize, and 5.625 to 10 is a 9:16 shape;
    // the hills are made slightly wider than the sky.
    Sprite(e.CreateObject("Nebo"), "demo/sky.svg", "IzaSvega", 0)->size = {5.625f, 10};
    GameObject* hills = e.CreateObject("Brda");
    hills->localPosition = {0, -2.75f};
    Sprite(hills, "demo/hills.svg", "Zadnji", 0)->size = {5.7f, 4.5f};

    // The blob: shadow, body and mouth in one layer, ordered; a star in front of everything.
    GameObject* senka = e.CreateObject("Senka");
    senka->localPosition = {0, 0.72f};
    Sprite(senka, "demo/shadow.svg", "Default", 0)->size = {1.9f, 0.45f};
    // The clips key the blob's local position, so it stands inside a holder.
    GameObject* holder = e.CreateObject("BlobMesto");
    holder->localPosition = {0, 1.93f};
    GameObject* blob = e.CreateObject("Blob", holder);
    auto* body = Sprite(blob, "demo/blob.svg", "Default", 1);
    body->size = {2.3f, 2.3f};
    body->pivot = {0.5f, 0.54f};  // turns about its middle
    // A child of the blob, so the mouth follows the body when the clips move it.
    GameObject* usta = e.CreateObject("Usta", blob);
    usta->localPosition = {0, -0.37f};
    auto* us = Sprite(usta, "demo/mouth.svg", "Default", 2);
    us->size = {0.62f, 0.46f};
    us->pivot = {0.5f, 0.9f};
    auto* anim = blob->AddComponent<Animator>();
    anim->Load("demo/demo.anim", "Blob");
    auto* demo = blob->AddComponent<DemoBlob>();
    demo->anim = anim;
    demo->label = Label(e, "AnimatorTekst", "animator:", {0, 0.38f}, 0.34f);

    GameObject* star = e.CreateObject("Zvezda");
    star->localPosition = {-1.95f, 1.35f};
    Sprite(star, "demo/star.svg", "ispred", 0)->size = {0.9f, 0.9f};
    auto* sa = star->AddComponent<Animation>();
    // The clips are added before Play, which picks one of them by name.
    sa->AddClipsFrom("demo/demo.anim");
    sa->Play("zvezda");

    auto* title = Label(e, "Naslov", "Vurble", {0, 4.25f}, 0.95f);
    title->color = Color::Hex(0xFFD23F);
    title->outlineWidth = 9;
    title->outlineColor = Color::Hex(kInk);

    // Texts of six scripts on a panel.
    GameObject* panel = e.CreateObject("Panel");
    panel->localPosition = {0, -1.95f};
    // Order 5 puts the panel above the blob's parts (0 to 2) in the same layer, and the button's
    // 10 goes above both.
    Sprite(panel, "demo/panel.svg", "Default", 5)->size = {5.2f, 4.2f};
    const std::pair<const char*, std::string> lines[] = {
        {"Latin", "Hello, friend! 123"},
        {"Thai", "ภาษาไทย สวัสดีครับ 123"},
        {"Arabic", ArabicFix("العربية")},
        {"ArabicSentence", ArabicFix("مرحبا بك في Vurble 2024!")},
        {"Cyrillic", "Привет, друг!"},
        {"Greek", "Γειά σου, φίλε!"},
        {"Vietnamese", "Xin chào, Tiếng Việt!"},
    };
    // Measured from the panel's own position: seven lines, 0.52 apart, run from 1.55 down to
    // -1.57.
    float y = 1.55f;
    for (auto& [name, text] : lines) {
      auto* t = Label(e, name, text, {0, y}, 0.42f, panel);
      // Wrapped in a std::string so that the characters are compared, not the pointers.
      if (std::string(name) == "Thai") t->font = Font::Get("ThaiBold");
      y -= 0.52f;
    }

    GameObject* btn = e.CreateObject("IgrajDugme");
    btn->localPosition = {0, -4.4f};
    Sprite(btn, "demo/dugme_igraj.svg", "Default", 10)->size = {2.4f, 0.93f};
    AddButtonAnimation(btn);
    // DemoPritiskac animates its own object, so it belongs on the button itself.
    btn->AddComponent<DemoPritiskac>();
    auto* bl = Label(e, "IgrajTekst", "Igraj!", {0, 0.06f}, 0.5f, btn);
    bl->color = Color::Hex(0xFFFFFF);
    bl->outlineWidth = 6;
    bl->outlineColor = Color::Hex(kInk);
    bl->sortingLayer = "TextMeni";
  });
}

}  // namespace vurble
