/*
 * Gives each hook of Veze a default that reads or drives the live services, and registers the same
 * defaults for StaticReset. Callers go through the std::function members, so a replaced hook takes
 * effect at the next call and lasts until the reset.
 */
#include "shell/Veze.h"

#include "platform/core/Engine.h"
#include "platform/core/StaticReset.h"
#include "platform/runner/Flags.h"
#include "services/common/ServiceMessages.h"
#include "services/consent/GDPRController.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "shell/GlavniEkran.h"

namespace vurble {

namespace {
// The download icons hide the maker's apps listed here.
[[maybe_unused]] const bool kFlags = RegisterFlags({
    {"--installed-apps", true,
     "comma-separated store ids of the maker's apps treated as installed"},
});

bool ReklamaNaEkranu() {
  return GPlaySkripta::ReklamaNaEkranu;
}
bool FormaDostupna() {
  return GDPRController::isFormAvailable;
}
void PrikaziFormu() {
  // Without a live controller the request goes out as a message to the object of that name.
  if (GDPRController::instance)
    GDPRController::instance->ShowFormFromSettings();
  else
    E().SendMessage(obj::GDPRController, msg::ShowFormFromSettings);
}
void OtvoriListuIgara() {
  GlavniEkran::izIgrica = true;
}
bool Instalirano(const std::string& id) {
  // Development: --installed-apps a,b lists the apps a headless run treats as installed.
  const std::string list = "," + E().Flag("--installed-apps") + ",";
  // The commas around both sides make only whole ids match: with "abc,d" the id "d" is found and
  // "ab" is not. Spaces in the list are not trimmed.
  return list.find("," + id + ",") != std::string::npos;
}
bool Prijavljen() {
  return GPlaySkripta::instance && GPlaySkripta::instance->Logovan;
}
}  // namespace

std::function<bool()> Veze::reklamaNaEkranu = ReklamaNaEkranu;
std::function<bool()> Veze::formaDostupna = FormaDostupna;
std::function<void()> Veze::prikaziFormu = PrikaziFormu;
std::function<void()> Veze::otvoriListuIgara = OtvoriListuIgara;
std::function<bool(const std::string&)> Veze::instalirano = Instalirano;
std::function<bool()> Veze::prijavljen = Prijavljen;
std::string Veze::gameServiceObjekat = obj::GPlaySkripta;

namespace {
// Hooks a test or another front end replaced go back to the defaults.
[[maybe_unused]] const bool kReset = StaticReset::Add("Veze", [] {
  // A new hook needs its default here as well as in the definitions above, or a replacement would
  // survive the reset.
  Veze::reklamaNaEkranu = ReklamaNaEkranu;
  Veze::formaDostupna = FormaDostupna;
  Veze::prikaziFormu = PrikaziFormu;
  Veze::otvoriListuIgara = OtvoriListuIgara;
  Veze::instalirano = Instalirano;
  Veze::prijavljen = Prijavljen;
  Veze::gameServiceObjekat = obj::GPlaySkripta;
});
}  // namespace

}  // namespace vurble
