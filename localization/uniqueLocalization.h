#pragma once
// The list-driven loader: each record names a text object and an entry of the scaled interface
// file ("Lokalizacija/Interfejs/" + language); the entry's first attribute scales the text
// against its size when first seen.
#include <string>
#include <vector>

#include "localization/TextFile.h"
#include "platform/core/Behaviour.h"

namespace vurble {

class uniqueLocalization : public Behaviour {
 public:
  VURBLE_COMPONENT(uniqueLocalization)
  struct Texts {
    std::string description;
    Ref<TextRenderer> textTransform;
    int xmlIndex = 0;
    float textScale = 1;
    Vec3 basicScale{1, 1, 1};
    Vec3 basicPos{0, 0, 0};
  };

  int counter = 0;
  std::vector<std::string> languages = {
      "Engleski",   "Francuski",    "Spanski",    "Ruski",    "Portugalski", "Nemacki",
      "Arapski",    "Holandski",    "Turski",     "Danski",   "Italijanski", "Vietnamski",
      "Malezijski", "Indonezanski", "Tajlandski", "Poljski",  "Srpski",      "Hrvatski",
      "Kineski",    "Norveski",     "Svedski",    "Japanski", "Ceski",       "Koreanski",
      "Madjarski",  "Rumunski"};
  static const std::string putanjaInterfejs, putanjaImenaItema, putanjaSubscription,
      putanjaNotifikacije;
  bool basicPosAndScalesSet = false;
  std::shared_ptr<Font> StandardFont = Font::Get("NotoSansBold");
  std::shared_ptr<Font> thaiFont = Font::Get("ThaiBold");
  std::shared_ptr<Material> StandardFontMat = Material::Get("TekstNormalan");
  std::shared_ptr<Material> ThaiMat = Material::Get("TekstThai");
  std::vector<Texts> texts;

  void Start() override;
  void OnEnable() override;
  void RefreshLanguage();
  void ChangeLanguageByIndex(int index);
  void ChangeLanguage(const std::string& language);
  float VratiVelicinu(int index) const;

 private:
  bool started_ = false;
};

}  // namespace vurble
