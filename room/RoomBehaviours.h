#pragma once
// Small behaviours of the pet room's props and interface parts: the sound bank by index, the
// scratch marks, props that switch themselves off, edge anchoring, drawing order, follow
// cameras, a turning prop and the screenshot key.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace vurble {

class AudioSource;
class Camera;

// The sound bank: "PustiZvuk" with an index plays that source.
class ZvuciSve : public Behaviour {
 public:
  VURBLE_COMPONENT(ZvuciSve)
  ZvuciSve();
  std::vector<Ref<AudioSource>> Zvuci;
  void PustiZvuk(int zvuk);
  void ZaustaviZvuk(int zvuk);  // stops a sound that is playing (a yawn cut short)
};

// Scratch marks that appear one after another each time the holder is shown.
class grebanje : public Behaviour {
 public:
  VURBLE_COMPONENT(grebanje)
  std::vector<Ref<GameObject>> Grebovi;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Greb();
};

// Switches its object off 0.55 s after it is shown.
class UgasiSe : public Behaviour {
 public:
  VURBLE_COMPONENT(UgasiSe)
  void OnEnable() override;

 private:
  Routine Ugasi();
};

// Switches its object off VremeTrajanja seconds after it is shown.
class DeaktivirajSe : public Behaviour {
 public:
  VURBLE_COMPONENT(DeaktivirajSe)
  float VremeTrajanja = 1;
  void OnEnable() override;

 private:
  Routine Deaktiviraj();
};

// Once no camera sees the object any more, its scale returns to (1, 1, 1) 4 s later.
class DeteSat : public Behaviour {
 public:
  VURBLE_COMPONENT(DeteSat)
  void OnBecameInvisible() override;

 private:
  Routine VratiSkalu();
};

// Anchors to the screen's left / right edge 0.04 s after the start; in the room they then ask
// the main screen to lay out its bottom row.
class ZalepiLevo : public Behaviour {
 public:
  VURBLE_COMPONENT(ZalepiLevo)
  Ref<Camera> HudKamera;
  void Awake() override;
  void Start() override;

 private:
  Routine Zakasni();
};

class ZalepiDesno : public Behaviour {
 public:
  VURBLE_COMPONENT(ZalepiDesno)
  Ref<Camera> HudKamera;
  void Awake() override;
  void Start() override;

 private:
  Routine Zakasni();
};

// The same anchoring at once, without a message: LevoNew when it starts, DesnoNew when it wakes.
class LevoNew : public Behaviour {
 public:
  VURBLE_COMPONENT(LevoNew)
  Ref<Camera> HudKamera;
  void Start() override;
};

class DesnoNew : public Behaviour {
 public:
  VURBLE_COMPONENT(DesnoNew)
  Ref<Camera> HudKamera;
  void Awake() override;
};

// Puts its renderer on the sorting layer "IzaSvega" (behind everything).
class IzaSvegaPoz : public Behaviour {
 public:
  VURBLE_COMPONENT(IzaSvegaPoz)
  void Start() override;
};

// A camera that eases towards a point 1.5 units ahead of the followed object, on x only.
class kameraPomeraj : public Behaviour {
 public:
  VURBLE_COMPONENT(kameraPomeraj)
  Ref<GameObject> igrac;
  Ref<GameObject> pom;
  void Start() override;
  void FixedUpdate() override;
};

// Writes a double-size screenshot when the key S is released (for store pictures).
class Slikanje : public Behaviour {
 public:
  VURBLE_COMPONENT(Slikanje)
  void Start() override;
  void Update() override;
  // The file the next screenshot goes to: "<data dir>/<time><language>.png".
  static std::string PutanjaSlike();
};

// Turns by 0.5 degrees a frame about its local y axis.
class RotirajSe : public Behaviour {
 public:
  VURBLE_COMPONENT(RotirajSe)
  void Update() override;
};

// Follows the target's x less an offset with critically damped smoothing.
class SmoothFollowCTaraba : public Behaviour {
 public:
  VURBLE_COMPONENT(SmoothFollowCTaraba)
  Ref<GameObject> targetTransform;
  float smoothTime = 0.3f;
  float pomeraj = 2;
  float velocity = 0;
  Ref<GameObject> thisTransform;
  void Start() override;
  void Update() override;
};

// Critically damped smoothing towards a target (the usual SmoothDamp), no speed limit.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace vurble
