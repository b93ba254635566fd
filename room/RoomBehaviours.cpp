/*
 * Drives the room's small props and interface parts, most of which work alone on their own object.
 * The timed ones start a named routine from an engine callback, and the routine waits before it
 * changes the object. The edge anchors share one helper that moves an object along x, and the
 * delayed pair then asks the main screen for a layout. The follow cameras ease x a little on each
 * update, and one of them keeps its speed between calls to SmoothDamp.
 */
#include "room/RoomBehaviours.h"

#include <cmath>
#include <ctime>
#include <filesystem>

#include "platform/audio/AudioSource.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Renderer.h"
#include "room/listen/ListenMessages.h"
#include "services/common/DeviceClock.h"
#include "shell/ServiceLinks.h"
#include "shell/ShellMessages.h"

namespace vurble {

// ---------------------------------------------------------------- ZvuciSve
ZvuciSve::ZvuciSve() {
  On(msg::PustiZvuk, [this](int zvuk) { PustiZvuk(zvuk); });
  On(msg::ZaustaviZvuk, [this](int zvuk) { ZaustaviZvuk(zvuk); });
}

// A bad index or an empty slot is ignored silently here, while PustiZvuk logs a warning for it.
void ZvuciSve::ZaustaviZvuk(int zvuk) {
  if (zvuk >= 0 && zvuk < static_cast<int>(Zvuci.size()) && Zvuci[zvuk]) Zvuci[zvuk]->Stop();
}

void ZvuciSve::PustiZvuk(int zvuk) {
  if (zvuk < 0 || zvuk >= static_cast<int>(Zvuci.size()) || !Zvuci[zvuk]) {
    Log::Warning("ZvuciSve, no sound " + std::to_string(zvuk));
    return;
  }
  Zvuci[zvuk]->Play();
}

// ---------------------------------------------------------------- grebanje
void grebanje::OnEnable() {
  StartRoutine("Greb", Greb());
}

// Stopping the routine keeps a pending wait from showing a mark after the holder is hidden. Hiding
// the marks lets the next show start with clear glass.
void grebanje::OnDisable() {
  StopRoutine("Greb");
  for (auto& g : Grebovi)
    if (g) g->SetActive(false);
}

Routine grebanje::Greb() {
  // Each wait counts from the previous mark, so the marks appear at about 0.8, 1.0, 1.2 and 1.4 s.
  // An empty slot still uses up its wait, and marks after the fourth are not shown.
  const double waits[4] = {0.8, 0.2, 0.2, 0.2};
  for (size_t i = 0; i < Grebovi.size() && i < 4; ++i) {
    co_await Wait(waits[i]);
    if (Grebovi[i]) Grebovi[i]->SetActive(true);
  }
}

// ---------------------------------------------------------------- UgasiSe, DeaktivirajSe
void UgasiSe::OnEnable() {
  StartRoutine("Ugasi", Ugasi());
}

Routine UgasiSe::Ugasi() {
  co_await Wait(0.55);
  gameObject()->SetActive(false);
}

void DeaktivirajSe::OnEnable() {
  StartRoutine("Deaktiviraj", Deaktiviraj());
}

Routine DeaktivirajSe::Deaktiviraj() {
  // The duration is read as the wait begins, so set it before the object is shown.
  co_await Wait(VremeTrajanja);
  gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- DeteSat
void DeteSat::OnBecameInvisible() {
  StartRoutine("VratiSkalu", VratiSkalu());
}

Routine DeteSat::VratiSkalu() {
  // Visibility is not checked again after the wait: the scale is reset even if the object has come
  // back into view.
  co_await Wait(4);
  gameObject()->localScale = {1, 1, 1};
}

// ---------------------------------------------------------------- edge anchors
namespace {

// World x of the left (0) or right (screen width) edge as the camera sees it.
void NaIvicu(GameObject* go, const Camera* cam, bool desno) {
  // The anchor's own camera comes first, with the main camera as the fallback.
  if (!cam) cam = Camera::main();
  if (!cam) {
    Log::Warning("edge anchor " + go->name + ": no camera");
    return;
  }
  const float sx = desno ? static_cast<float>(E().screenWidth) : 0.f;
  Vec3 p = go->position();
  // Just x is replaced, so the object keeps its height and depth.
  p.x = cam->ScreenToWorld({sx, 0}).x;
  go->SetPosition(p);
}

}  // namespace

void ZalepiLevo::Awake() {
  Log::Info("ZalepiLevo, screen orientation portrait");
}
void ZalepiLevo::Start() {
  StartRoutine("Zakasni", Zakasni());
}
Routine ZalepiLevo::Zakasni() {
  co_await Wait(0.04);
  NaIvicu(gameObject(), HudKamera, false);
  // Sent after the move, so the object is already at the edge when the layout is asked for.
  if (E().currentScene() == 2) E().SendMessage(obj::Glavni1, msg::SrediLevo);
}

void ZalepiDesno::Awake() {
  Log::Info("ZalepiDesno, screen orientation portrait");
}
void ZalepiDesno::Start() {
  StartRoutine("Zakasni", Zakasni());
}
Routine ZalepiDesno::Zakasni() {
  co_await Wait(0.04);
  NaIvicu(gameObject(), HudKamera, true);
  if (E().currentScene() == 2) E().SendMessage(obj::Glavni1, msg::SrediDesno);
}

void LevoNew::Start() {
  NaIvicu(gameObject(), HudKamera, false);
}
void DesnoNew::Awake() {
  NaIvicu(gameObject(), HudKamera, true);
}

// ---------------------------------------------------------------- IzaSvegaPoz
void IzaSvegaPoz::Start() {
  if (auto* r = gameObject()->GetComponent<Renderer>())
    r->sortingLayer = "IzaSvega";
  else
    Log::Warning("IzaSvegaPoz on " + gameObject()->name + ": no renderer");
}

// ---------------------------------------------------------------- cameras
void kameraPomeraj::Start() {
  // Replaces any object assigned to pom earlier.
  pom = gameObject();
}

void kameraPomeraj::FixedUpdate() {
  if (!igrac || !pom) return;
  Vec3 p = pom->position();
  // Each fixed step covers a fifth of the remaining distance. With the followed object at 10 the
  // goal is 11.5, so a camera at 0 goes to 2.3, then 4.14.
  p.x += (igrac->position().x + 1.5f - p.x) * 0.2f;
  pom->SetPosition(p);
}

// The caller must pass the same velocity variable every time, since it carries the motion from one
// call to the next. From 0 towards 1 at rest, with smoothTime 0.3 and dt 0.02, the first call
// returns about 0.008 and leaves the velocity near 0.78.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps the division below from dividing by zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  const float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    // As out now equals target, this sets the velocity to 0 and the motion ends there; the dt test
    // avoids 0 / 0.
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

void SmoothFollowCTaraba::Start() {
  thisTransform = gameObject();
}

void SmoothFollowCTaraba::Update() {
  if (!targetTransform || !thisTransform) return;
  Vec3 p = thisTransform->position();
  // Settles pomeraj units to the left of the target: a target at 10 with an offset of 2 gives 8.
  p.x =
      SmoothDamp(p.x, targetTransform->position().x - pomeraj, velocity, smoothTime, E().deltaTime);
  thisTransform->SetPosition(p);
}

// ---------------------------------------------------------------- RotirajSe
void RotirajSe::Update() {
  // Scaling by deltaTime makes this 30 degrees per second at any frame rate.
  gameObject()->localEuler.y += 0.5f * E().deltaTime * 60;  // half a degree per 60 Hz frame
}

// ---------------------------------------------------------------- Slikanje
void Slikanje::Start() {
  // Keeps the object through scene changes, so the key goes on working in the next scene.
  E().DontDestroyOnLoad(gameObject());
}

std::string Slikanje::PutanjaSlike() {
  // The device clock: a recorded session's replay names its pictures as the session did.
  std::time_t now = static_cast<std::time_t>(DeviceClock::NowEpochSeconds());
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
  // A second picture within the same second (or a file or link planted under the name) gets a
  // name of its own: the picture never replaces a file, nor goes through a link.
  const std::string stem = E().dataDir + "/" + buf + links::CurrentLanguage();
  std::string path = stem + ".png";
  std::error_code ec;
  // symlink_status looks at the link itself, so a link with a missing target still counts as
  // taken. The second picture gets the suffix "-2", the third "-3".
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(path, ec)); ++n)
    path = stem + "-" + std::to_string(n) + ".png";
  return path;
}

void Slikanje::Update() {
  if (!Input::GetKeyUp('s')) return;
  // Worked out once and reused, because another call could return a different name once the second
  // has passed or the file exists.
  const std::string path = PutanjaSlike();
  if (!E().Screenshot(path, 2)) Log::Warning("Slikanje, the screenshot could not be written");
  Log::Info(path);
}

}  // namespace vurble
