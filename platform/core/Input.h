#pragma once
// Input of the current frame: the pointer (mouse or touch; pixels, x right, y UP from the
// bottom of the screen), keys, the back key and device acceleration in g.
#include <array>

#include "platform/core/Math.h"

namespace vurble {

// Letters and digits are their lowercase ASCII codes ('q', '7'); the rest follow.
enum class Key : int {
  Back = 256,  // Escape, Backspace and the platform's back button
  Space,
  Left,
  Right,
  Up,
  Down,
  Enter,
  F11,
  Count
};
constexpr int KeyCode(char c) {
  return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

class Input {
 public:
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static Vec3 mousePosition();
  // Real time since start-up at which the pointer's latest press or release happened, by the
  // input event's own clock: a slow frame that reads a quick tap late does not make it longer.
  // Read it in the frame that sees the press or the release.
  static double pointerTime();
  static bool GetKeyDown(Key k);
  static bool GetKey(Key k);
  static bool GetKeyUp(Key k);
  static bool GetKeyDown(char c) { return GetKeyDown(static_cast<Key>(KeyCode(c))); }
  static bool GetKey(char c) { return GetKey(static_cast<Key>(KeyCode(c))); }
  static bool GetKeyUp(char c) { return GetKeyUp(static_cast<Key>(KeyCode(c))); }
  static Vec3 acceleration();
};

// Written by the front ends (window events, the script), read through Input.
struct InputState {
  static constexpr int kKeys = static_cast<int>(Key::Count);
  bool pointerHeld = false, pointerDown = false, pointerUp = false;
  Vec2 pointer;  // y up
  // When the latest press or release happened (real time since start-up). An event that comes
  // without a time of its own (kFrameTime) takes the time of the frame that first sees it.
  static constexpr double kFrameTime = -1;
  double pointerTime = 0;
  bool pointerTimeFromFrame = false;
  std::array<bool, kKeys> held{}, down{}, up{};
  Vec3 acceleration{0, 0, -1};
  Vec3 baseAcceleration{0, 0, -1};  // tilt that stays; shakes add to it for a frame
  // A full-screen overlay (the house advert) takes all input: while set, the Input reads see no
  // pointer, no keys and a level device; the overlay itself reads this state directly.
  bool captured = false;
  // Real time (since start-up) of the frame the events now arriving go into; the runner sets it.
  double now = 0;
  // A press that begins before this moment (an advert closed just now: the press was meant for
  // it) is not the game's: its press, hold and release read as nothing, wherever it lands.
  double ignorePressesUntil = -1;
  bool pressIgnored = false;  // the press in progress is one of those
  // Presses that begin in the next `seconds`, and the one held now, are ignored.
  void IgnorePressesFor(double seconds) {
    ignorePressesUntil = now + seconds;
    if (pointerHeld || pointerDown) pressIgnored = true;
  }
  // Clears the edges once a frame has seen them; what the front ends set between two frames
  // is seen by the next one.
  void EndFrame();
  // A frame at `frameTime` starts: an edge without a time of its own takes the frame's, and
  // none is later than the frame that sees it.
  void StartFrame(double frameTime);
  void PointerDown(Vec2 p, double when = kFrameTime);
  void PointerMove(Vec2 p);
  void PointerUp(Vec2 p, double when = kFrameTime);
  void KeyDown(int code);
  void KeyUp(int code);
  void Shake();
  void Tilt(float x);
  static bool ValidKey(int code) { return code >= 0 && code < kKeys; }
};

}  // namespace vurble
