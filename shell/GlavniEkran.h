#pragma once
// The pet room's main screen (room screen "0", object "1Glavni"): the five special-action
// buttons, the drop-down menu (settings, more games), the games button and the hidden chest.
// Games set GlavniEkran::izIgrica before they return to the room, so the room opens on the
// games list.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Tap.h"

namespace vurble {

class Camera;

// The pet controller as the room's main screen sees it: the pet room's KontrolaMacke, handed to
// the screen by the room's builder.
class Ljubimac : public Behaviour {
 public:
  // The five special actions of the buttons (0 milk .. 4 wink).
  virtual void PremiumAnimacije(int Animacija) = 0;
};

class GlavniEkran : public Behaviour {
 public:
  VURBLE_COMPONENT(GlavniEkran)
  GlavniEkran();

  static bool izIgrica;
  // 0..4: the five special-action buttons; 4..8: the bottom row spread over the screen width.
  std::vector<Ref<GameObject>> DugmiciAnimacije;
  Ref<GameObject> StandardniEkran;
  Ref<GameObject> DressUpEkran;
  Ref<Ljubimac> SkriptaMacka;  // the pet controller; none in a room without the pet
  Ref<Camera> HudCamera;
  Ref<GameObject> Drop1;
  Ref<GameObject> DropMenu;
  Ref<GameObject> GameMenu;
  Tap tap;  // its rez is the name under the press
  bool Spusteno = false;
  bool prekrivenoProsli = false;  // a screen lay over the room at the end of the last frame
  static bool PrviPut;

  void SrediDugmice();
  void IzlazIzAplikacije();
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  // Screens shown over the room that take the back key (the first session's explanation, the
  // rating screens).
  std::vector<Ref<GameObject>> Prekrivaci;
  bool Prekriveno() const;
  // The room itself is on screen: its standard screen shows, and no screen, overlay or
  // full-screen advert lies over it.
  bool SobaNaEkranu() const;

 private:
  void Dugme(const std::string& name);
  void PremiumAnimacije(int a);
  void OtvoriListuAkoTreba();
};

class StandardniEkran : public Behaviour {
 public:
  VURBLE_COMPONENT(StandardniEkran)
  StandardniEkran();
  Ref<GameObject> kovceg;
  void Proveri();
  void ProverioVideo(const std::string& pom);
  void Odgledao();
  void OnEnable() override;
  void OnDisable() override;
};

// Keeps its text in front of the menus.
class IspredText : public Behaviour {
 public:
  VURBLE_COMPONENT(IspredText)
  IspredText();
  void Refresh();
  void Start() override;
};

}  // namespace vurble
