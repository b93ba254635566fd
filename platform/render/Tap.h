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
#include <string>

#include "platform/core/Math.h"

namespace vurble {

class Camera;

class Tap {
 public:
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
  // Forgets the press: its release acts on nothing.
  void Cancel();

  bool animate = true;  // play the press animation of "...Dugme" objects
  std::string rez;      // the name under the press

 private:
  std::string acted_;
  bool wentDown_ = false;
  bool wentUp_ = false;
};

}  // namespace vurble
