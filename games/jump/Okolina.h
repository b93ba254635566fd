#pragma once
// Jump around the jumper: the camera that only rises (`Prati`), the kill zone that stays 6 units
// below it (`PratiKameruEnd`), recycled cloud and background groups, the overlay with its pause
// button (`HudSkripta`) and its numbers (`SirinaBroja`), the pause screen (`PauzaJump`), the
// first-run and tap-move hints (`TutorijalJump`, `SkloniUputstvo`, `SkloniPosle`), screen-edge
// pins and sorting.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/render/Tap.h"

namespace vurble {

class Camera;

class Prati : public Behaviour {
 public:
  VURBLE_COMPONENT(Prati)
  Ref<GameObject> Kuche;
  Ref<GameObject> Paralax;
  float prethodnaPoz = 0;
  void Start() override;
  void LateUpdate() override;
};

class PratiKameruEnd : public Behaviour {
 public:
  VURBLE_COMPONENT(PratiKameruEnd)
  Ref<GameObject> Kamera;
  void LateUpdate() override;
};

// A cloud or background group: "IdiGore" moves it 100 units up.
class Oblak : public Behaviour {
 public:
  VURBLE_COMPONENT(Oblak)
  Oblak();
  void IdiGore();
};

// On a cloud's picture: once it has left the view below the camera (and the game is not
// frozen), its group goes up.
class OblakSprite : public Behaviour {
 public:
  VURBLE_COMPONENT(OblakSprite)
  void Update() override;
};

// On a picture of the far layer: the same, also while the game is frozen.
class PozadinskiDelovi : public Behaviour {
 public:
  VURBLE_COMPONENT(PozadinskiDelovi)
  void Update() override;
};

class HudSkripta : public Behaviour {
 public:
  VURBLE_COMPONENT(HudSkripta)
  Tap tap;  // tap.rez: the name under the press
  void Update() override;
};

class PauzaJump : public Behaviour {
 public:
  VURBLE_COMPONENT(PauzaJump)
  Tap tap;
  Ref<GameObject> HUD;
  void OnEnable() override;
  void Update() override;
  void Nastavi();

 private:
  Routine Ucitaj(int scena);
  long prikazanOd_ = -1;  // frame in which the screen came on
};

class Crop : public Behaviour {
 public:
  VURBLE_COMPONENT(Crop)
  std::string pom = "ispred";
  void Start() override;
};

class izaSvega : public Behaviour {
 public:
  VURBLE_COMPONENT(izaSvega)
  void Start() override;
};

class ZalepiDole : public Behaviour {
 public:
  VURBLE_COMPONENT(ZalepiDole)
  Ref<Camera> GlavnaKameran;
  void Start() override;
};

class ZalepiGore : public Behaviour {
 public:
  VURBLE_COMPONENT(ZalepiGore)
  Ref<Camera> GlavnaKameran;
  void Start() override;
};

class Pudla;

// The first-run hint: the run waits (the jumper hangs still) until a tap takes it away.
class SkloniUputstvo : public Behaviour {
 public:
  VURBLE_COMPONENT(SkloniUputstvo)
  Ref<Pudla> Pudlica;
  void OnEnable() override;
  void Update() override;
};

// The instruction object: showing it shows the hint that rides with the camera.
class TutorijalJump : public Behaviour {
 public:
  VURBLE_COMPONENT(TutorijalJump)
  Ref<GameObject> Uputstvo;
  void OnEnable() override;
};

// Keeps a number of the overlay inside its badge: the more digits, the smaller the text (a
// digit of the bold font is about 0.62 of the text size wide). Measures nothing, so a score that
// changes every few frames costs nothing.
class SirinaBroja : public Behaviour {
 public:
  VURBLE_COMPONENT(SirinaBroja)
  float sirina = 1.5f;
  float osnovna = 0.5f;
  void LateUpdate() override;

 private:
  size_t znakova_ = 0;
};

// Hides its object a while after it was shown (the tap-move hint).
class SkloniPosle : public Behaviour {
 public:
  VURBLE_COMPONENT(SkloniPosle)
  SkloniPosle();
  float sekunde = 3;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vurble
