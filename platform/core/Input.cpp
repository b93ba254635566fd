/*
 * Keeps the pointer, key and tilt state that events write and that the game reads through Input.
 * Events set lasting held states plus edges for a single frame; StartFrame settles the pointer's
 * time and EndFrame clears the edges. Capture and ignored presses are applied when reading, so the
 * state itself goes on being updated.
 */
#include "platform/core/Input.h"

#include "platform/core/Engine.h"

namespace vurble {

static const InputState& St() {
  return Engine::Get().input;
}
static int Idx(Key k) {
  return static_cast<int>(k);
}

// While an overlay has captured the input, the game's reads see nothing.
static bool Open() {
  return !St().captured;
}
// The range check must come first in the callers' conditions, as it keeps a bad code from indexing
// the key arrays.
static bool KeyOk(Key k) {
  return Open() && InputState::ValidKey(Idx(k));
}

// Only button 0 has any state; other buttons read as false.
bool Input::GetMouseButtonDown(int b) {
  return Open() && !St().pressIgnored && b == 0 && St().pointerDown;
}
bool Input::GetMouseButton(int b) {
  return Open() && !St().pressIgnored && b == 0 && St().pointerHeld;
}
bool Input::GetMouseButtonUp(int b) {
  return Open() && !St().pressIgnored && b == 0 && St().pointerUp;
}
Vec3 Input::mousePosition() {
  return Vec3(St().pointer);
}
double Input::pointerTime() {
  return St().pointerTime;
}
bool Input::GetKeyDown(Key k) {
  return KeyOk(k) && St().down[Idx(k)];
}
bool Input::GetKey(Key k) {
  return KeyOk(k) && St().held[Idx(k)];
}
bool Input::GetKeyUp(Key k) {
  return KeyOk(k) && St().up[Idx(k)];
}
Vec3 Input::acceleration() {
  // While captured, the device reads as level: 1 g along negative z.
  return Open() ? St().acceleration : Vec3(0, 0, -1);
}

void InputState::EndFrame() {
  // An ignored press is over once the frame that saw its release has run.
  if (pressIgnored && !pointerHeld) pressIgnored = false;
  pointerDown = pointerUp = false;
  down.fill(false);
  up.fill(false);
  // After Tilt(0.3) and Shake, x reads 2.0 for this frame and returns to 0.3 here.
  acceleration = baseAcceleration;
}

void InputState::StartFrame(double frameTime) {
  // In a frame at 10.00 an event stamped 10.02 becomes 10.00, while one stamped 9.95 keeps its
  // time.
  if (pointerTimeFromFrame || pointerTime > frameTime) pointerTime = frameTime;
  pointerTimeFromFrame = false;
}

static void Stamp(InputState& s, double when) {
  s.pointerTimeFromFrame = when < 0;
  if (when >= 0) s.pointerTime = when;
}

void InputState::PointerDown(Vec2 p, double when) {
  // IgnorePressesFor(0.5) at now = 12 covers a press at 12.4 but not one at 12.5.
  pressIgnored = now < ignorePressesUntil;
  pointer = p;
  pointerDown = true;
  pointerHeld = true;
  Stamp(*this, when);
}
void InputState::PointerMove(Vec2 p) {
  pointer = p;
}
void InputState::PointerUp(Vec2 p, double when) {
  pointer = p;
  // A release without a press makes no edge. The down edge is left set, so a tap that fits between
  // two frames shows both edges with held already false.
  if (pointerHeld) {
    pointerUp = true;
    Stamp(*this, when);
  }
  pointerHeld = false;
}
void InputState::KeyDown(int code) {
  if (!ValidKey(code)) return;
  // Repeated key-down events while the key is held make no new edge.
  if (!held[code]) down[code] = true;
  held[code] = true;
}
void InputState::KeyUp(int code) {
  if (!ValidKey(code)) return;
  if (held[code]) up[code] = true;
  held[code] = false;
}
void InputState::Shake() {
  acceleration.x = 2.0f;
}
void InputState::Tilt(float x) {
  baseAcceleration.x = x;
  acceleration.x = x;
}

}  // namespace vurble
