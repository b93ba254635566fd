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

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/render/Tap.h"

namespace vurble {

class TextRenderer;
class SpriteRenderer;

inline constexpr float kOverlayX = 1000.f;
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

  void Update() override;
  void OnDisable() override;

 private:
  void Unshade();  // back from the pressed look
  bool pressed_ = false;
  Tap tap_;
};

// The overlay camera (created on first use, survives scene changes).
Camera* OverlayCamera();
// A new surviving overlay root at the overlay's origin.
GameObject* NewOverlayRoot(Engine& e, const std::string& name);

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

// A small note "ServisPoruka" along the bottom edge, below every screen's buttons: an icon and a
// text (in the Thai font when the game speaks Thai), sliding up from below the screen and back
// down after `stay` seconds of real time. A new note replaces the one showing.
GameObject* ShowToast(Engine& e, const std::string& text, const std::string& icon,
                      float stay = 2.5f);

}  // namespace vurble
