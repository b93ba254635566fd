/*
 * Fills the text slots of a scene from the file of the current language. PromeniJezik does the
 * work for every loader here, and the subclasses differ in the table their config returns and, for
 * the start scene, in when it runs and where the language comes from. It sets fonts, loads the
 * file, writes the entries and then fixes Arabic, in that order. Calling it again repeats all of
 * this for the language then current.
 */
#include "localization/SceneLoaders.h"

#include "localization/LocalizationKeys.h"
#include "localization/XMLParser.h"
#include "platform/core/Store.h"
#include "platform/render/ArabicFix.h"

namespace vurble {

void SceneTextLoader::Awake() {
  PromeniJezik();
}

std::string SceneTextLoader::Jezik() const {
  // These loaders take the language from XMLParser's static, so it must be set before they wake;
  // the others read the store on each call.
  if (config().izvor == Izvor::StaticJezik) return XMLParser::jezik;
  return Store::GetString(keys::Jezik, "Engleski");
}

void SceneTextLoader::SetSlot(int i, TextRenderer* t) {
  if (i < 0) return;
  // Slots may be set in any order: slot 8 on an empty list makes nine, with 0 to 7 left unset
  // until their turn.
  if (static_cast<int>(Tekstovi.size()) <= i) Tekstovi.resize(i + 1);
  Tekstovi[i] = t;
}

TextRenderer* SceneTextLoader::Slot(int i) const {
  return i >= 0 && i < static_cast<int>(Tekstovi.size()) ? Tekstovi[i].get() : nullptr;
}

void SceneTextLoader::PromeniJezik() {
  const Config& c = config();
  const std::string jezik = Jezik();
  const bool thai = jezik == "Tajlandski";
  // Goes over the whole list, including slots the table does not name, and also puts the normal
  // font back when the language is no longer Thai.
  for (auto& t : Tekstovi) Apply(t.get(), thai);
  aset.Load(c.prefix + jezik + c.suffix);
  // Slot gives null for a number past the list and UpisiUnos ignores null, so the table may name
  // slots the scene has not set.
  for (auto [slot, entry] : c.mapa) UpisiUnos(Slot(slot), aset, entry);
  if (jezik == "Arapski") {
    // Must follow the filling, since the fix rewrites the text already in the slot. A limit of 5
    // covers slots 0 to 4; one beyond the list does no harm, as Slot returns null there.
    const int n = c.arapskiDo < 0 ? static_cast<int>(Tekstovi.size()) : c.arapskiDo;
    for (int i = 0; i < n; ++i)
      if (auto* t = Slot(i)) t->text = ArabicFix(t->text);
  }
}

namespace {
using Mapa = std::vector<std::pair<int, int>>;
}

const SceneTextLoader::Config& XMLWatchOut::config() const {
  static const Config c{
      Izvor::StaticJezik, "Lokalizacija/", "Interfejs",
      Mapa{{0, 39}, {1, 35}, {2, 36}, {3, 37}, {4, 57}, {5, 58}, {6, 59}, {7, 54}}, 8};
  return c;
}
const SceneTextLoader::Config& XMLMini::config() const {
  static const Config c{Izvor::StaticJezik, "Lokalizacija/", "Interfejs",
                        Mapa{{0, 39}, {1, 35}, {2, 36}, {3, 37}}, -1};
  return c;
}
const SceneTextLoader::Config& XMLJump::config() const {
  static const Config c{
      Izvor::Store, "Lokalizacija/", "Interfejs",
      Mapa{{0, 39}, {1, 35}, {2, 36}, {3, 37}, {4, 61}, {5, 96}, {6, 97}, {7, 98}}, -1};
  return c;
}
const SceneTextLoader::Config& XMLSpikes::config() const {
  static const Config c{Izvor::Store, "Lokalizacija/", "Interfejs",
                        Mapa{{0, 39}, {1, 35}, {2, 36}, {3, 81}, {4, 53}}, 5};
  return c;
}
const SceneTextLoader::Config& IksOksXML::config() const {
  // Entries 107 and 108 each fill two slots, so their numbers repeat on purpose in the table.
  static const Config c{
      Izvor::Store, "Lokalizacija/", "",
      Mapa{
          {0, 103}, {1, 104}, {2, 105}, {3, 106}, {4, 107}, {5, 107}, {6, 108}, {7, 108}, {8, 109}},
      9};
  return c;
}
const SceneTextLoader::Config& XMLMastermind::config() const {
  static const Config c = [] {
    Mapa m{{0, 77}, {1, 77}, {2, 77}, {3, 78}, {4, 78}, {5, 79}, {6, 81}, {7, 82}};
    // A straight run of entries: slot 8 takes 84 and slot 26 takes 102. Slot 27 breaks the run
    // with 110, and the limit 28 takes it into the Arabic fix.
    for (int n = 8; n <= 26; ++n) m.push_back({n, n + 76});
    m.push_back({27, 110});
    return Config{Izvor::Store, "Lokalizacija/", "", m, 28};
  }();
  return c;
}
const SceneTextLoader::Config& XMLMastermind2::config() const {
  // Reads from another folder, for example "MiniGames/SrpskiInterfejs", so these entry numbers are
  // not those of the "Lokalizacija/" files.
  static const Config c{Izvor::Store, "MiniGames/", "Interfejs",
                        Mapa{{0, 35}, {1, 35}, {2, 36}, {3, 36}, {4, 37}}, 5};
  return c;
}
const SceneTextLoader::Config& xmlPrvaScenaNovo::config() const {
  // The title screen's Play label gets the Arabic fix like every other screen's texts.
  static const Config c{Izvor::Store, "Lokalizacija/", "", Mapa{{0, 78}}, -1};
  return c;
}

void xmlPrvaScenaNovo::Start() {
  // Writes the default on a first run so that the key exists from then on. The member is then
  // refreshed before PromeniJezik, because this class's Jezik() returns the member and not the
  // store.
  if (!Store::HasKey(keys::Jezik)) Store::SetString(keys::Jezik, "Engleski");
  jezik = Store::GetString(keys::Jezik, "Engleski");
  PromeniJezik();
}

}  // namespace vurble
