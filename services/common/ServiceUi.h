#pragma once
// Small pieces shared by the services' own screens: buttons that act on press and release of
// the same object, and the overlay layer that the forms, the leaderboard, the toast and the
// notification banner are drawn on, above every scene.
//
// Overlays live far to the side of the game's world (x = kOverlayX) and are seen only by the
// overlay camera, which draws after every scene camera without clearing, so no scene camera
// sees them and they need no knowledge of the scene below.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/render/Tap.h"

namespace vurble {

class TextRenderer;
class SpriteRenderer;

inline constexpr float kOverlayX = 1000.f;
// A press that begins this soon after a full-screen advert closed (the house advert or one of
// the native layer) was meant for the advert: nothing of the game hears it.
inline constexpr double kAfterAdvertSeconds = 0.4;
inline constexpr const char* kOverlayLayer = "ServisiIspred";

// A button by hit test: the press and the release must hit this object's collider. With
// `overlay` set it reads the input even while an overlay has captured it, through the overlay
// camera; otherwise through the main camera (ray length 30).
class ServiceButton : public Behaviour {
 public:
  VURBLE_COMPONENT(ServiceButton)
  // Only the button's own press is animated (in Update): every button of the overlay hears it.
  ServiceButton() { tap_.animate = tap_.feedback = false; }
  std::function<void()> onPress, onRelease, onClick;
  bool interactable = true;
  bool overlay = false;
  bool pressed() const { return pressed_; }
  void SetInteractable(bool on);
  // The tint of the button's picture while not interactable.
  Color disabledTint = Color::Hex(0xB8B2C4);
  // When set, the picture shown instead while not interactable (drawn as it is, untinted), and
  // the button's labels turn a muted grey without their outline: a button that plainly cannot
  // be pressed.
  std::string disabledPicture;

  void Update() override;
  void OnDisable() override;

 private:
  void Unshade();   // back from the pressed look
  void ShowLook();  // the picture and labels for `interactable`
  bool pressed_ = false;
  std::string picture_;  // the picture while interactable
  struct Label {
    Ref<TextRenderer> text;
    Color color, outline;
    float outlineWidth;
  };
  std::vector<Label> labels_;  // as they were while interactable
  Tap tap_;
};

// A veil behind a panel that covers the whole view of its camera, whatever the screen's shape
// (the sides of a wide screen too): its picture, and its collider when it has one, follow the
// view. `strana` -1 or +1 covers only the half left or right of the parent's origin.
class PokrijPogled : public Behaviour {
 public:
  VURBLE_COMPONENT(PokrijPogled)
  Ref<Camera> kamera;  // none: the main camera
  int strana = 0;
  float rub = 0.5f;  // world units beyond the view's edges
  void OnEnable() override { Prilagodi(); }
  void LateUpdate() override { Prilagodi(); }
  void Prilagodi();

 private:
  Rect poslednji_{};
};
// Puts a PokrijPogled on the object (seen through `kamera`, the main camera when null).
GameObject* PokrijCeoPogled(GameObject* veo, Camera* kamera = nullptr, int strana = 0);

// The overlay camera (created on first use, survives scene changes).
Camera* OverlayCamera();
// A new surviving overlay root at the overlay's origin.
GameObject* NewOverlayRoot(Engine& e, const std::string& name);

// A text of the interface file in the game's current language ("{0}" replaced by `arg`),
// shaped when it is Arabic; `english` when the file has no such entry.
std::string InterfaceText(int entry, const char* english, const std::string& arg = "");

// Helpers for building screens.
SpriteRenderer* AddPicture(GameObject* go, const std::string& picture, Vec2 size,
                           const std::string& layer, int order);
TextRenderer* AddLabel(GameObject* go, const std::string& text, float size, Color color,
                       const std::string& layer, int order, bool bold = true);
// A button object: picture, collider of the picture's size, the press animation and a
// ServiceButton. Optional label on a child "Text".
ServiceButton* MakeButton(Engine& e, GameObject* parent, const std::string& name,
                          const std::string& picture, Vec2 size, Vec2 pos, const std::string& layer,
                          int order);

// A small note "ServisPoruka" along the bottom edge, below every screen's buttons: an icon (a
// picture under assets/) and a text (in the Thai font when the game speaks Thai, fitted to the
// note, on two lines when long), sliding up from below the screen and back down after `stay`
// seconds of real time. A new note replaces the one showing.
GameObject* ShowToast(Engine& e, const std::string& text, const std::string& icon,
                      float stay = 2.5f);

}  // namespace vurble
