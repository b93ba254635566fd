#pragma once
// What the settings and info screens need from other subsystems, as hooks the app wires up
// (app/GameScenes.cpp), so this subsystem does not include their internals. Every hook has a
// safe default: no advert covers the game, the consent form is not available, messages go to
// the objects by name.
#include <functional>
#include <string>

namespace vurble {

struct Veze {
  // GPlaySkripta.ReklamaNaEkranu: a full-screen advert covers the game (back key ignored).
  static std::function<bool()> reklamaNaEkranu;
  // GDPRController.isFormAvailable.
  static std::function<bool()> formaDostupna;
  // GDPRController.ShowFormFromSettings(); default: message "ShowFormFromSettings" to the
  // object "GDPRController".
  static std::function<void()> prikaziFormu;
  // GlavniEkran.izIgrica = true (the room opens on the games list).
  static std::function<void()> otvoriListuIgara;
  // Whether an app of the maker (by its store id) is installed on the device.
  static std::function<bool(const std::string&)> instalirano;
  // Name of the games-service object ("LogujSe", "IzlogujSe").
  static std::string gameServiceObjekat;
};

}  // namespace vurble
