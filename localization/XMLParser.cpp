/*
 * Fills numbered text slots from three files whose paths are built from the stored language name.
 * Awake settles that name, records each slot's starting scale and runs PromeniJezik, which can be
 * run again once another language is stored. A run sets fonts, writes entries, copies between
 * slots, and only then shapes Arabic or sets scales, so the later steps work on finished texts.
 */
#include "localization/XMLParser.h"

#include "localization/LocalizationKeys.h"
#include "localization/UklopiTekst.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Store.h"
#include "platform/render/ArabicFix.h"

namespace vurble {

std::string XMLParser::jezik = "Engleski";

namespace {
[[maybe_unused]] const bool kReset =
    StaticReset::Add("XMLParser", [] { XMLParser::jezik = "Engleski"; });
}  // namespace

void XMLParser::SetSlot(int i, TextRenderer* t) {
  if (i < 0) return;
  // Slots skipped over stay empty: setting slot 5 on an empty list makes six.
  if (static_cast<int>(Tekstovi.size()) <= i) Tekstovi.resize(i + 1);
  Tekstovi[i] = t;
}

TextRenderer* XMLParser::Slot(int i) const {
  return i >= 0 && i < static_cast<int>(Tekstovi.size()) ? Tekstovi[i].get() : nullptr;
}

void XMLParser::Awake() {
  if (Store::HasKey(keys::Jezik)) {
    jezik = Store::GetString(keys::Jezik, "Engleski");
  } else {
    Store::SetString(keys::Jezik, "Engleski");
    jezik = "Engleski";
  }
  // Scales are recorded before PromeniJezik overwrites them. Later runs multiply the recorded
  // value, so 0.5 at 0.85 gives 0.425 each time instead of shrinking further. An empty slot
  // records 1 to keep the indices aligned.
  Velicine.clear();
  for (auto& t : Tekstovi) Velicine.push_back(t ? t->gameObject()->localScale.x : 1.f);
  PromeniJezik();
}

void XMLParser::PromeniJezik() {
  jezik = Store::GetString(keys::Jezik, "Engleski");
  const bool thai = jezik == "Tajlandski";
  for (auto& t : Tekstovi) Apply(t.get(), thai);
  Apply(NaslovJezika.get(), thai);
  Apply(NaslovJezika2.get(), thai);

  // Takes the text the source slot holds at that moment, so the source must be written first.
  auto copy = [this](int to, int from) {
    if (auto* d = Slot(to))
      if (auto* s = Slot(from)) d->text = s->text;
  };
  aset.Load("Lokalizacija/" + jezik + "Interfejs");
  // Slots 17, 20, 21 and 22 are written again below and end up with other texts than their own
  // entries.
  for (int i = 0; i <= 31; ++i) UpisiUnos(Slot(i), aset, i);
  copy(20, 4);
  UpisiUnos(Slot(21), aset, 23);
  UpisiUnos(Slot(22), aset, 23);
  UpisiUnos(Slot(32), aset, 18);
  UpisiUnos(Slot(36), aset, 22);
  copy(33, 1);
  copy(34, 2);
  copy(35, 4);
  copy(37, 0);
  UpisiUnos(Slot(38), aset, 33);
  UpisiUnos(Slot(39), aset, 38);
  UpisiUnos(Slot(40), aset, 44);
  UpisiUnos(Slot(41), aset, 40);
  UpisiUnos(Slot(42), aset, 43);
  UpisiUnos(Slot(44), aset, 71);
  UpisiUnos(Slot(17), aset, 45);
  copy(43, 14);
  UpisiUnos(Slot(58), aset, 99);
  UpisiUnos(Slot(59), aset, 100);

  aset2.Load("Lokalizacija/" + jezik);
  aset3.Load("Mini2Lokalizacija/" + jezik + "Mini2");
  UpisiUnos(Slot(45), aset2, 48);
  UpisiUnos(Slot(46), aset3, 9);
  UpisiUnos(Slot(47), aset3, 10);
  UpisiUnos(Slot(48), aset3, 7);
  UpisiUnos(Slot(49), aset3, 11);
  UpisiUnos(Slot(50), aset2, 47);
  UpisiUnos(Slot(51), aset3, 6);
  UpisiUnos(Slot(52), aset2, 59);
  UpisiUnos(Slot(53), aset2, 49);
  UpisiUnos(Slot(54), aset2, 44);
  UpisiUnos(Slot(55), aset2, 121);
  UpisiUnos(Slot(56), aset2, 120);
  UpisiUnos(Slot(57), aset2, 119);
  UpisiUnos(Slot(60), aset2, 122);
  UpisiUnos(Slot(65), aset, 102);

  auto scaleAll = [this](float k) {
    for (size_t i = 0; i < Tekstovi.size(); ++i) {
      auto* t = Tekstovi[i].get();
      if (!t) continue;
      // A slot added after Awake has no recorded scale and counts as 1.
      const float v = i < Velicine.size() ? Velicine[i] : 1.f;
      t->gameObject()->localScale = {k * v, k * v, 1};
      // The fitter multiplies by this scale when it judges how small the text reads.
      if (auto* f = t->gameObject()->GetComponent<UklopiTekst>()) f->jezickaSkala = k;
    }
    for (auto* n : {NaslovJezika.get(), NaslovJezika2.get()})
      if (n) {
        n->gameObject()->localScale = {k * velicinaNaslov, k * velicinaNaslov, 1};
        if (auto* f = n->gameObject()->GetComponent<UklopiTekst>()) f->jezickaSkala = k;
      }
  };
  if (jezik == "Arapski") {
    for (auto& t : Tekstovi)
      if (t) t->text = ArabicFix(t->text);
    // Slot 32 got entry 18 above; in Arabic it shows slot 31's text instead, already shaped by the
    // loop.
    copy(32, 31);
  } else if (jezik == "Ruski" || jezik == "Grcki" || jezik == "Tajlandski") {
    scaleAll(0.85f);
  } else {
    scaleAll(1.f);
  }
}

}  // namespace vurble
