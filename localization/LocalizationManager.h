#pragma once
// Texts of the consent and age screens. They follow the device language, not the player's
// choice: the language part of the device locale, cut to two letters, picks the file
// GdprLocalizations/<code> (English when the code is not one of LaguageEnums or its file is
// missing; "in", the old code of Indonesian, reads as "id", Serbo-Croatian "sh" as "sr"). Thai
// has the game's Thai font. Text
// objects with a LocalizationObjectController show one entry each.
#include <functional>
#include <memory>
#include <string>

#include "localization/TextFile.h"
#include "platform/core/Behaviour.h"

namespace vurble {

enum class LaguageEnums {
  NotDefined,
  en,
  ar,
  ja,
  ko,
  sr,
  zh,
  da,
  de,
  es,
  fr,
  pt,
  it,
  ru,
  tr,
  vi,
  nb,
  sv,
  nl,
  // The game's own languages the list above lacks, so the first screens speak the game's
  // language on every device the game has texts for.
  th,
  el,
  pl,
  ms,
  id,
  hr
};
constexpr int kLaguageEnumsCount = 25;
std::string LanguageCode(LaguageEnums l);

// Lives on an object of the start-up scene; its statics serve the whole run. Update reads the
// development keys Z and X.
class LocalizationManager : public Behaviour {
 public:
  VURBLE_COMPONENT(LocalizationManager)
  static std::shared_ptr<Font> universalFont, arabicFont, japanFont, koreanFont, chineseFont,
      thaiFont;

  // The cached device language (taken once from the engine's device language).
  static LaguageEnums DeviceLanguage();
  static std::string ReturnLocalizedText(int indexInXml);
  static std::shared_ptr<Font> ReturnAppropriateFont();
  // Drops the kept file and tells every controller to localize again.
  static void SetupLocalization();
  // The event LocalizeUITexts.
  static int SubscribeLocalizeUITexts(std::function<void()> fn);
  static void UnsubscribeLocalizeUITexts(int id);
  static void RaiseLocalizeUITexts();
  // Forgets the cached language and file (every new engine does).
  static void Reset();

  int testLanguage = 0;  // the value the development keys step
  void Update() override;
};

class LocalizationObjectController : public Behaviour {
 public:
  VURBLE_COMPONENT(LocalizationObjectController)
  LaguageEnums lastTextLocalizationLanguage = LaguageEnums::NotDefined;
  int indexInXml = 0;
  bool rightToLeft = false;  // the text reads right to left (Arabic)

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Localize();

 private:
  Ref<TextRenderer> text_;
  TextAlignment baseAlignment_ = TextAlignment::Center;
  int sub_ = -1;
};

}  // namespace vurble
