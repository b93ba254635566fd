#pragma once
// Jump around the jumper: the camera that only rises (`Prati`), the kill zone that stays 6 units
// below it (`PratiKameruEnd`), recycled cloud and background groups, the overlay with its pause
// button (`HudSkripta`), the pause screen (`PauzaJump`), screen-edge pins and sorting.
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

}  // namespace vurble
