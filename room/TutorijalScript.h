#pragma once
// The tutorial (scene 1): a hand shows one gesture at a time, the player repeats it on the pet,
// which reacts; after the fifth gesture the room is loaded. A skip button leaves at once.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace vurble {

class Animation;
class Animator;
class AudioSource;
class Font;
class Material;
class TextRenderer;

class TutorijalScript : public Behaviour {
 public:
  VURBLE_COMPONENT(TutorijalScript)
  TutorijalScript();

  std::vector<Ref<AudioSource>> Zvuci;
  std::shared_ptr<Font> Normalan, thaiFont;
  std::shared_ptr<Material> NormalanMat, ThaiMat;
  Ref<TextRenderer> SkipText;
  Ref<GameObject> NogeColl1, NogeColl2;
  int stanje = 1;
  Ref<Animator> MackaAnim;
  Ref<Animator> Ruka;
  std::vector<std::string> TrigeriRuka, TrigeriMacka;
  Ref<Animation> Skaliranje;
  std::array<std::string, 4> AnimSkaliranje;
  Vec3 PozicijaMis;
  std::string rez;
  bool poceoSwipe = false;
  bool poceoSamar = false;
  std::string aset;

  void Start() override;
  void Update() override;

  void Swipe(Vec3 PozMish);
  void PustiAnimaciju(int brojka);
  void PustiAnimacijuRuka(int brojka);
  void PromeniJezik();
  void RaycastFunct(std::string& tach) const;

  Routine Korak1();
  Routine Korak2();
  Routine Korak3();
  Routine Korak4();
  Routine Korak5();
  Routine Ispunio1();
  Routine Ispunio2();
  Routine Ispunio3();
  Routine Ispunio4();
  Routine Ispunio5();
  Routine CeoTutorijal();

 private:
  void Zvuk(int i);
  void Skala(int i);
};

}  // namespace vurble
