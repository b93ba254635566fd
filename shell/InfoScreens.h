#pragma once
// The rating prompt (two screens), the contact screen, the how-to screen with its scrolling
// content, and the panel of download icons for the maker's other apps. A button acts when the
// finger goes down and up on the same object; the back key acts as the close button.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/render/Tap.h"

namespace vurble {

// Shared press-and-release reading through a camera.
class DugmeEkran : public Behaviour {
 public:
  Tap tap;  // its rez is the name under the press

 protected:
  // Returns the button released this frame over the object it went down on, or "".
  const std::string& Procitaj(Camera* cam);
  static bool Nazad();  // back key released with no full-screen advert over the game
};

class Rate1Ekran : public DugmeEkran {
 public:
  VURBLE_COMPONENT(Rate1Ekran)
  Ref<GameObject> EkranRate2;
  Ref<Camera> HUDCamera;
  void Update() override;
};

class Rate2Ekran : public DugmeEkran {
 public:
  VURBLE_COMPONENT(Rate2Ekran)
  static bool Rate;
  Ref<Camera> HUDCamera;
  void Update() override;
};

class DownloadIcons;

class ContactEkran : public DugmeEkran {
 public:
  VURBLE_COMPONENT(ContactEkran)
  Ref<Camera> HudCamera;
  Ref<DownloadIcons> Preuzimanja;  // the maker's apps: a tap opens the app's store page
  static std::string Odakle;
  void Update() override;
};

class HowToEkran : public DugmeEkran {
 public:
  VURBLE_COMPONENT(HowToEkran)
  Ref<Camera> HudCamera;
  bool PoceoScroll = false;
  Ref<GameObject> HolderSlider;
  float PocetnaMis = 0, PocetnaSlider = 0;
  float GranicaGore = 0.1f, granicaDole = 0.1f;
  static bool Every;
  Ref<GameObject> EveryHolder, DoleHolder;
  // The hint that more of the panel lies below: shown, bobbing, until the end is in view.
  Ref<GameObject> StrelicaDole;
  float strelicaY = 0;
  bool ImaJosDole() const;
  void Start() override;
  void Update() override;
};

// Shows the icon of every listed app that is not installed, hides the installed ones; checked
// when shown and whenever the app is paused or resumed.
class DownloadIcons : public Behaviour {
 public:
  VURBLE_COMPONENT(DownloadIcons)
  struct App {
    std::string id;  // the app's store id
    Ref<GameObject> ikonica;
  };
  std::vector<App> aplikacije;
  void OnEnable() override { Proveri(); }
  void OnApplicationPause(bool) override { Proveri(); }
  void Proveri();
};

// Both social rows (contact and how-to) forward these buttons to the hub.
bool DrustvenoDugme(const std::string& ime);

}  // namespace vurble
