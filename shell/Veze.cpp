#include "shell/Veze.h"

#include "platform/core/Engine.h"
#include "services/consent/GDPRController.h"
#include "services/gamesservice/GPlaySkripta.h"
#include "shell/GlavniEkran.h"

namespace vurble {

std::function<bool()> Veze::reklamaNaEkranu = [] { return GPlaySkripta::ReklamaNaEkranu; };
std::function<bool()> Veze::formaDostupna = [] { return GDPRController::isFormAvailable; };
std::function<void()> Veze::prikaziFormu = [] {
  if (GDPRController::instance)
    GDPRController::instance->ShowFormFromSettings();
  else
    E().SendMessage("GDPRController", "ShowFormFromSettings");
};
std::function<void()> Veze::otvoriListuIgara = [] { GlavniEkran::izIgrica = true; };
std::function<bool(const std::string&)> Veze::instalirano = [](const std::string& id) {
  // Development: --installed-apps a,b lists the apps a headless run treats as installed.
  const std::string list = "," + E().Flag("--installed-apps") + ",";
  return list.find("," + id + ",") != std::string::npos;
};
std::function<bool()> Veze::prijavljen = [] {
  return GPlaySkripta::instance && GPlaySkripta::instance->Logovan;
};
std::string Veze::gameServiceObjekat = kGamesServiceObject;

}  // namespace vurble
