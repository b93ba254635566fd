#include "shell/RedOSamaru.h"

#include "localization/TextFile.h"
#include "localization/UklopiTekst.h"
#include "platform/render/ArabicFix.h"
#include "platform/render/Text.h"
#include "shell/ServiceLinks.h"

namespace vurble {

void RedOSamaru::Update() {
  auto* t = gameObject()->GetComponent<TextRenderer>();
  if (!t) return;
  const std::string jezik = links::CurrentLanguage();
  // The fitter may have put the replacement on two lines: that is still the replacement.
  const bool zamenjen = !zamena_.empty() && (t->text == zamena_ || t->text == UDveLinije(zamena_));
  if (links::ViolenceMode()) {
    if (zamenjen) t->text = original_;
    return;
  }
  if (jezik != jezikZamene_) {
    jezikZamene_ = jezik;
    const std::string s = TextFile("Lokalizacija/" + jezik + "Interfejs")
                              .Entry(kUnos)
                              .value_or("Pat it, it wags its tail!");
    zamena_ = jezik == "Arapski" ? ArabicFix(s) : s;
  }
  // The loader writes the row again on a change of language: keep what it wrote for later.
  if (!zamenjen) {
    original_ = t->text;
    t->text = zamena_;
  }
}

}  // namespace vurble
