#include "localization/Veze.h"

#include "platform/core/Engine.h"

namespace vurble {

std::function<bool()> Veze::reklamaNaEkranu = [] { return false; };
std::function<bool()> Veze::formaDostupna = [] { return false; };
std::function<void()> Veze::prikaziFormu = [] {
  E().SendMessage("GDPRController", "ShowFormFromSettings");
};
std::function<void()> Veze::otvoriListuIgara = [] {};
std::function<bool(const std::string&)> Veze::instalirano = [](const std::string& id) {
  // Development: --installed-apps a,b lists the apps a headless run treats as installed.
  const std::string list = "," + E().Flag("--installed-apps") + ",";
  return list.find("," + id + ",") != std::string::npos;
};
std::string Veze::gameServiceObjekat = "GPlaySkripta";

}  // namespace vurble
