/*
 * Applies one language's interface file to a list of text records, giving each its font, material,
 * text and scale. Start and later enablings go through RefreshLanguage, which reads the stored
 * language, while ChangeLanguageByIndex picks from the language list; both end in ChangeLanguage.
 * VratiVelicinu goes by the stored language, not by the one last passed to ChangeLanguage.
 */
#include "localization/uniqueLocalization.h"

#include "localization/LocalizationKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Store.h"
#include "platform/render/ArabicFix.h"

namespace vurble {

const std::string uniqueLocalization::putanjaInterfejs = "Lokalizacija/Interfejs/";
const std::string uniqueLocalization::putanjaImenaItema = "Lokalizacija/ImenaItema/";
const std::string uniqueLocalization::putanjaSubscription = "Lokalizacija/Subscription/";
const std::string uniqueLocalization::putanjaNotifikacije = "Lokalizacija/Notifikacije/";

namespace {
// The factor of one entry: its first attribute, read with "." as the decimal point; an entry
// without one or with a value that does not parse counts as 1.
float Faktor(const TextFile& f, int i) {
  auto a = f.FirstAttribute(i);
  if (!a) {
    Log::Error("Localization, " + f.path() + " entry " + std::to_string(i) + " has no scale");
    return 1.f;
  }
  auto v = ParseScale(*a);
  if (!v) {
    Log::Error("Localization, " + f.path() + " entry " + std::to_string(i) + " has scale \"" + *a +
               "\" that is not a number; using 1");
    return 1.f;
  }
  return *v;
}
}  // namespace

void uniqueLocalization::Start() {
  started_ = true;
  RefreshLanguage();
}

// Enabling again re-reads the store, so a language stored while the object was disabled is picked
// up.
void uniqueLocalization::OnEnable() {
  // The first enabling comes before Start; Start does the first run.
  if (started_) RefreshLanguage();
}

void uniqueLocalization::RefreshLanguage() {
  const std::string lang = Store::GetString(keys::Jezik, "Engleski");
  Log::Info("zapamceni jezik je : " + lang);
  ChangeLanguage(lang);
}

// The index follows the order of languages: 0 is Engleski, 14 is Tajlandski.
void uniqueLocalization::ChangeLanguageByIndex(int index) {
  Store::SetInt(keys::SetovanIndeksJezika, index);
  if (index < 0 || index >= static_cast<int>(languages.size())) {
    Log::Error("uniqueLocalization, no language at index " + std::to_string(index));
    return;
  }
  ChangeLanguage(languages[index]);
}

void uniqueLocalization::ChangeLanguage(const std::string& language) {
  if (E().currentScene() != 1 && gameObject()->childCount() > 0)
    Log::Info("Jezik je : " + language);
  // Loaded before any record is touched, so a failed load leaves fonts and scales alone too.
  TextFile f(putanjaInterfejs + language);
  if (!f.ok()) return;  // the texts stay as they are
  for (auto& r : texts)
    if (auto* t = r.textTransform.get()) r.basicPos = t->gameObject()->localPosition;
  // Scales are taken only once, because the loop below overwrites them: taken again, a factor of
  // 0.8 would compound to 0.64 on the second change.
  if (!basicPosAndScalesSet) {
    for (auto& r : texts)
      if (auto* t = r.textTransform.get()) r.basicScale = t->gameObject()->localScale;
    basicPosAndScalesSet = true;
  }
  const bool thai = language == "Tajlandski";
  for (auto& r : texts) {
    auto* t = r.textTransform.get();
    if (!t) continue;
    // Font and material change even when the entry turns out to be missing.
    t->font = thai ? thaiFont : StandardFont;
    t->material = thai ? ThaiMat : StandardFontMat;
    auto s = f.Entry(r.xmlIndex);
    if (!s) continue;
    std::string text = *s;
    // Entries 104 to 111 are shown without their line breaks, each replaced by a space.
    if (r.xmlIndex >= 104 && r.xmlIndex <= 111)
      for (auto& c : text)
        if (c == '\n') c = ' ';
    t->text = text;
    r.textScale = Faktor(f, r.xmlIndex);
    // Always worked out from the first-seen scale: 0.5 with a factor of 0.8 gives 0.4, and a
    // factor of 1 restores 0.5.
    t->gameObject()->localScale = {r.basicScale.x * r.textScale, r.basicScale.y * r.textScale,
                                   r.basicScale.z * r.textScale};
    // Shaping comes after the line breaks are replaced, so it works on the final text.
    if (language == "Arapski") t->text = ArabicFix(t->text);
  }
}

// Builds its own TextFile on each call, and gives 1 when that file does not load.
float uniqueLocalization::VratiVelicinu(int index) const {
  TextFile f(putanjaInterfejs + Store::GetString(keys::Jezik, "Engleski"));
  if (!f.ok()) return 1.f;
  return Faktor(f, index);
}

}  // namespace vurble
