#pragma once
// The pet room's text loader. Its 66 slots are the texts of the room's screens; which slot
// shows what is listed in localization/README.md. Runs when created and again whenever the
// settings screen has stored another language.
#include <string>
#include <vector>

#include "localization/TextFile.h"
#include "platform/core/Behaviour.h"

namespace vurble {

class XMLParser : public Behaviour, public LoaderFonts {
 public:
  VURBLE_COMPONENT(XMLParser)
  static constexpr int kSlotova = 66;

  Ref<TextRenderer> NaslovJezika, NaslovJezika2;
  float velicinaNaslov = 0.081618f;
  // Normalan, thaiFont, NormalanMat, ThaiMat: LoaderFonts.
  std::vector<Ref<TextRenderer>> Tekstovi;
  TextFile aset, aset2, aset3;
  static std::string jezik;  // the current language name of the whole run
  std::vector<float> Velicine;

  void Awake() override;
  void PromeniJezik();

  void SetSlot(int i, TextRenderer* t);
  TextRenderer* Slot(int i) const;
};

}  // namespace vurble
