#pragma once
// Start-up objects: the room's screen switcher and its first-run rules (KontrolaSve), the launch
// counter and first language (PrvoSve), the tic-tac-toe screen switcher (GlavnaSve), the
// letterboxing of tall screens (FixIphoneXCamera), the orientation setters and the small scene
// picker (LoadPortrait, Prva) and the empty kontrolaEkrana.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Tap.h"

namespace vurble {

class Camera;

// Shows exactly one of a list of screens: element i is active exactly when i == index.
void UkljuciJedan(const std::vector<Ref<GameObject>>& ekrani, const std::string& koji);

// On the object "KontrolaSve" of the pet room. Other scripts send it "UkljuciEkran" with the
// index as text: "0" room, "1" settings, "2" contact, "3" how-to, "4" unused, "5" sound reminder.
class KontrolaSve : public Behaviour {
 public:
  VURBLE_COMPONENT(KontrolaSve)
  KontrolaSve();
  std::vector<Ref<GameObject>> Ekrani;
  static bool Otkljucano;
  Ref<GameObject> RateEkran;
  Ref<GameObject> ObjashnjenjeEkran;
  static bool pokazaoPump;
  // Names of the screens, resolved when the scene has been built (other subsystems add some).
  std::vector<std::string> imenaEkrana;

  void UkljuciEkran(const std::string& koji);
  void Awake() override;
  void Start() override;
};

// In the start scene, before every text loader: counts the launch, settles the language and
// switches the scene's text loader on.
class PrvoSve : public Behaviour {
 public:
  VURBLE_COMPONENT(PrvoSve)
  Ref<GameObject> parseObj;
  std::string parseObjName;  // found by name when not set directly

  void PromeniJezik(const std::string& jezik);
  // Device language code ("en", "sr", "pt-BR", ...) to a language name; "Engleski" if unknown.
  static std::string LanguageName(const std::string& deviceLanguage);
  void Awake() override;
};

// The tic-tac-toe scene's screen switcher, on the object "GLAVNI".
class GlavnaSve : public Behaviour {
 public:
  VURBLE_COMPONENT(GlavnaSve)
  GlavnaSve();
  std::vector<Ref<GameObject>> Ekrani;
  void UkljuciEkran(const std::string& pom);
  void Start() override;
};

// Letterboxes a camera on screens taller than 0.55 : 1 to a centred 9:16 picture.
class FixIphoneXCamera : public Behaviour {
 public:
  VURBLE_COMPONENT(FixIphoneXCamera)
  static bool pomerioKameru;
  static int width;
  static int height;
  static bool procitao;
  bool enableFix = true;
  void Awake() override;
};

class LoadPortrait : public Behaviour {
 public:
  VURBLE_COMPONENT(LoadPortrait)
  void Start() override;
};

// Portrait orientation, and a five-button scene picker: "Quad1" to "Quad5" load scenes 1 to 5.
class Prva : public Behaviour {
 public:
  VURBLE_COMPONENT(Prva)
  Tap tap;  // its rez is the name under the press
  void Start() override;
  void Update() override;
};

class kontrolaEkrana : public Behaviour {
 public:
  VURBLE_COMPONENT(kontrolaEkrana)
  static bool izIgrica;
};

}  // namespace vurble
