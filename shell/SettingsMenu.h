#pragma once
// The settings screen of the pet room (room screen 1): language cycle, child-mode and slap
// (violence) sliders, games-service sign-in and out, privacy policy, consent form, contact,
// how-to and tutorial buttons. A mode is stored as soon as the player changes it; turning child
// mode off waits for a grown-up to answer the parental gate.
#include <memory>
#include <string>
#include <vector>

#include "localization/XMLParser.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/render/Tap.h"

namespace vurble {

class SettingsMenu : public Behaviour {
 public:
  VURBLE_COMPONENT(SettingsMenu)
  Ref<GameObject> SignInDugme, SignOutDugme;
  std::shared_ptr<Material> Odelo = Material::Get("Odelo");
  Ref<Camera> HudCamera;
  std::vector<std::string> Imena = ImenaJezika();
  std::vector<std::string> ImenaLok = JeziciPoRedu();
  std::vector<Ref<GameObject>> IkoniceJezici;
  Ref<TextRenderer> ImeJezika;
  Ref<XMLParser> JezikSkripta;
  int BrojJezik = 0;
  Tap tap;  // its rez is the name under the press
  int Sta = 0;
  bool kliknuto = false;
  bool pushteno = false;
  float vremezaklik = 0;
  float PocetnaMisX = 0;
  float PocetnaSliderChild = 0;
  Ref<GameObject> SliderPravi;
  bool PoceoChild = false;
  static bool ChildMode;
  Ref<GameObject> SliderChild, ZelenoChild, CrvenoChild;
  bool PoceoViolence = false;
  static bool ViolenceMode;
  Ref<GameObject> SliderViolence, ZelenoViolence, CrvenoViolence;
  Ref<GameObject> manageObj;

  void OnEnable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void ProveriStanje();
  void PrikaziNalog();  // shows the one of sign in and sign out that applies
  void PrikaziJezik();
  void PromeniJezik();
  void SacuvajPodesavanja();
  // The player asks for child mode on or off: on at once, off only through the parental gate.
  void ZatraziChild(bool Ukljuci);
  void ToggleChildMode();
  void ToggleViolence();
  void PostaviChild(bool Ukljuci);
  void PostaviViolence(bool Ukljuci);
  bool VratiTrenutni() const;

 private:
  void Dugme(const std::string& ime);
  void PokaziIme(int index);
  float MisX() const;
};

}  // namespace vurble
