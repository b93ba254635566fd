#pragma once
// Taps on named buttons: a press remembers the name of the collider under the pointer, and a
// release over that same name acts. Every screen reads its buttons through one of these.
//
//   Tap tap;                                      // a field of the screen's behaviour
//   void Update() override {
//     const std::string& b = tap.Read(HudCamera);  // once a frame
//     if (b == "Restart") ...
//   }
//
// A press of an object whose name contains "Dugme" plays its press animation (AnimateButton).
// While a button is held its pictures are shown darker (the pressed look), and the press plays
// the soft click the game sets in Tap::pressSound.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"

namespace vurble {

class Camera;

class Tap {
 public:
  Tap() = default;
  Tap(const Tap&) = delete;
  Tap& operator=(const Tap&) = delete;
  ~Tap();

  // Reads this frame's pointer through `cam` with a ray of `length` (no camera: nothing is hit).
  // Returns the pressed name on the release over that same name, otherwise an empty text.
  const std::string& Read(const Camera* cam, float length = 30);
  // The same with the pointer given (an overlay that reads the input it has captured).
  const std::string& Read(const Camera* cam, bool down, bool up, Vec2 pointer, float length = 30);

  // The name under the last press (empty when the press hit nothing), kept until its release.
  const std::string& pressed() const { return rez; }
  // This frame's read saw a press go down / come up.
  bool wentDown() const { return wentDown_; }
  bool wentUp() const { return wentUp_; }
  // Forgets the press: its release acts on nothing, and the pressed look goes.
  void Cancel();

  bool animate = true;   // play the press animation of "...Dugme" objects
  bool feedback = true;  // the pressed look and the click of buttons
  // Names that are buttons besides the "...Dugme" ones (the games list's cards).
  std::function<bool(const std::string&)> isButton;
  std::string rez;  // the name under the press

  // Played on the press of a button (the game sets a soft click; empty: silent).
  static inline void (*pressSound)() = nullptr;
  // How much darker a held button is drawn (multiplies its pictures' colour).
  static constexpr float kPressedShade = 0.8f;

  bool IsButton(const std::string& name) const;
  // The pressed look is on now.
  bool showingPressed() const { return !shaded_.empty(); }

 private:
  void ShowPressed(GameObject* button);
  void ClearPressed();

  std::string acted_;
  bool wentDown_ = false;
  bool wentUp_ = false;
  std::vector<Ref<SpriteRenderer>> shaded_;
};

}  // namespace vurble
