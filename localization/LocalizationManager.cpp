/*
 * Turns the device locale into a language, a text file and a font, and keeps the consent texts in
 * step with them. The language and the file are made on first use and cached in variables that the
 * static methods share, so a change of language has to drop the file before it raises the event.
 * Controllers subscribe while enabled and, when called, pull their text and font from the statics.
 */
#include "localization/LocalizationManager.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/render/ArabicFix.h"

namespace vurble {

namespace {
// Indexed by the value of LaguageEnums, so the two must keep the same order: sr is 5 and so is
// "sr". A new language needs the enum, this table and kLaguageEnumsCount changed together.
const char* kCodes[kLaguageEnumsCount] = {
    "NotDefined", "en", "ar", "ja", "ko", "sr", "zh", "da", "de", "es", "fr", "pt", "it",
    "ru",         "tr", "vi", "nb", "sv", "nl", "th", "el", "pl", "ms", "id", "hr"};
std::optional<LaguageEnums> g_device;
std::unique_ptr<TextFile> g_file;
std::map<int, std::function<void()>> g_subs;
// Ids count up from 1, which leaves the controller's -1 free to mean "not subscribed".
int g_nextSub = 1;

std::shared_ptr<Font> CjkFont(const std::string& name) {
  // Droid Sans Fallback carries the Japanese, Korean and Chinese letters; Noto Sans the rest.
  return Font::Define(name, {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                             "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"});
}

const TextFile& File() {
  if (!g_file) {
    const std::string code = LanguageCode(LocalizationManager::DeviceLanguage());
    g_file = std::make_unique<TextFile>();
    // Looks whether the language has a file before loading it, so that a missing one ends in a
    // warning and the English texts instead of an unusable TextFile.
    if (!Resources::LoadText("GdprLocalizations/" + code)) {
      Log::Warning("LocalizationManager, no consent texts for " + code + ", using en");
      g_file->Load("GdprLocalizations/en");
    } else {
      g_file->Load("GdprLocalizations/" + code);
    }
  }
  return *g_file;
}
}  // namespace

std::string LanguageCode(LaguageEnums l) {
  const int i = static_cast<int>(l);
  // A value outside the table, such as 25, reads as "en" instead of indexing past its end.
  return i >= 0 && i < kLaguageEnumsCount ? kCodes[i] : "en";
}

// Set up by the consent scene; the defaults are made on first use.
std::shared_ptr<Font> LocalizationManager::universalFont, LocalizationManager::arabicFont,
    LocalizationManager::japanFont, LocalizationManager::koreanFont,
    LocalizationManager::chineseFont, LocalizationManager::thaiFont;

LaguageEnums LocalizationManager::DeviceLanguage() {
  if (!g_device) {
    // Without an engine the language is taken as "en", and that answer is cached like any other
    // until Reset or the development keys replace it.
    std::string code = Engine::TryGet() ? E().deviceLanguage : "en";
    // "PT-br" becomes "PT" here and "pt" below; a code shorter than two letters passes through
    // whole.
    code = code.substr(0, 2);
    // The unsigned char parameter matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (code == "in") code = "id";  // Indonesian's old code, still reported by some devices
    if (code == "sh") code = "sr";  // Serbo-Croatian: the game speaks Serbian to it too
    // English is set first and stays when no code matches; the search starts at 1 so that
    // "NotDefined" is never compared.
    g_device = LaguageEnums::en;
    for (int i = 1; i < kLaguageEnumsCount; ++i)
      if (code == kCodes[i]) g_device = static_cast<LaguageEnums>(i);
  }
  return *g_device;
}

std::string LocalizationManager::ReturnLocalizedText(int indexInXml) {
  // A missing entry becomes an empty string, so the label goes blank rather than keeping the
  // previous language's words.
  return File().Entry(indexInXml).value_or("");
}

std::shared_ptr<Font> LocalizationManager::ReturnAppropriateFont() {
  // Only empty fonts get a default, so those assigned earlier are kept. All six are filled
  // whichever one is returned.
  if (!universalFont) universalFont = Font::Get("NotoSans");
  if (!arabicFont) arabicFont = Font::Get("DejaVuSans");
  if (!japanFont) japanFont = CjkFont("ConsentJapanese");
  if (!koreanFont) koreanFont = CjkFont("ConsentKorean");
  if (!chineseFont) chineseFont = CjkFont("ConsentChinese");
  if (!thaiFont) thaiFont = Font::Get("Thai");
  switch (DeviceLanguage()) {
    case LaguageEnums::th:
      return thaiFont;
    case LaguageEnums::ar:
      return arabicFont;
    case LaguageEnums::ja:
      return japanFont;
    case LaguageEnums::ko:
      return koreanFont;
    case LaguageEnums::zh:
      return chineseFont;
    default:
      return universalFont;
  }
}

void LocalizationManager::SetupLocalization() {
  g_file.reset();
  RaiseLocalizeUITexts();
}

int LocalizationManager::SubscribeLocalizeUITexts(std::function<void()> fn) {
  g_subs[g_nextSub] = std::move(fn);
  return g_nextSub++;
}
void LocalizationManager::UnsubscribeLocalizeUITexts(int id) {
  g_subs.erase(id);
}
void LocalizationManager::RaiseLocalizeUITexts() {
  // The loop walks the copy while the check looks at the live map: a handler removed by an earlier
  // one is skipped, and one added during the raise waits for the next.
  auto copy = g_subs;  // a handler may unsubscribe
  for (auto& [id, fn] : copy)
    if (g_subs.count(id)) fn();
}

void LocalizationManager::Reset() {
  // Subscriptions and fonts stay; the next DeviceLanguage call reads the engine's language again.
  g_device.reset();
  g_file.reset();
}

namespace {
// Each engine reads its own device language; the fonts are set up again by its consent scene.
[[maybe_unused]] const bool kReset = StaticReset::Add("LocalizationManager", [] {
  LocalizationManager::Reset();
  g_subs.clear();
  g_nextSub = 1;
  LocalizationManager::universalFont = LocalizationManager::arabicFont =
      LocalizationManager::japanFont = LocalizationManager::koreanFont =
          LocalizationManager::chineseFont = LocalizationManager::thaiFont = nullptr;
});
}  // namespace

void LocalizationManager::Update() {
  int step = 0;
  if (Input::GetKeyUp('z')) step = 1;
  if (Input::GetKeyUp('x')) step = -1;
  if (!step) return;
  // Steps through 1 to 24 and wraps, skipping NotDefined: from the initial 0, Z gives 1 (en) and X
  // gives -1, which becomes 24 (hr). When both keys are released together, X wins.
  testLanguage += step;
  if (step > 0 && testLanguage >= kLaguageEnumsCount) testLanguage = 1;
  if (step < 0 && testLanguage <= 0) testLanguage = kLaguageEnumsCount - 1;
  // The file and the language must both be replaced before the raise, because the handlers read
  // them at once.
  g_file.reset();
  g_device = static_cast<LaguageEnums>(testLanguage);
  RaiseLocalizeUITexts();
  Log::Error("Test localization invoked for ---> " + LanguageCode(*g_device));
}

void LocalizationObjectController::Awake() {
  text_ = gameObject()->GetComponent<TextRenderer>();
  // Kept before Localize can set Right for Arabic, so that a later change to another language can
  // put it back.
  if (text_) baseAlignment_ = text_->alignment;
}

void LocalizationObjectController::OnEnable() {
  // The check on sub_ prevents a second subscription when already subscribed. The direct Localize
  // call catches up with a language change raised while the object was disabled.
  if (sub_ < 0) sub_ = LocalizationManager::SubscribeLocalizeUITexts([this] { Localize(); });
  Localize();
}

void LocalizationObjectController::OnDisable() {
  if (sub_ >= 0) LocalizationManager::UnsubscribeLocalizeUITexts(sub_);
  sub_ = -1;
}

void LocalizationObjectController::Localize() {
  const LaguageEnums lang = LocalizationManager::DeviceLanguage();
  // An object already in this language is left alone, so enabling it again costs little. A new
  // indexInXml by itself therefore does not change the shown text.
  if (lang == lastTextLocalizationLanguage) return;
  auto* t = text_.get();
  // Covers a renderer that Awake did not find; baseAlignment_ is then still its default, Center.
  if (!t) t = gameObject()->GetComponent<TextRenderer>();
  rightToLeft = lang == LaguageEnums::ar;
  if (t) {
    const std::string s = LocalizationManager::ReturnLocalizedText(indexInXml);
    // The renderer draws left to right: Arabic goes through the shaping fix, aligned right.
    t->text = rightToLeft ? ArabicFix(s) : s;
    t->font = LocalizationManager::ReturnAppropriateFont();
    t->alignment = rightToLeft ? TextAlignment::Right : baseAlignment_;
  }
  lastTextLocalizationLanguage = lang;
}

}  // namespace vurble
