#pragma once
// What the settings and info screens need from other subsystems, as hooks. The defaults read
// the services' statics (GPlaySkripta::ReklamaNaEkranu, GDPRController::isFormAvailable and
// ShowFormFromSettings) and the room's flag GlavniEkran::izIgrica; tests and other front ends
// may replace them.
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
  // GPlaySkripta.Logovan: the player is signed in to the games service.
  static std::function<bool()> prijavljen;
  // Name of the games-service object ("LogujSe", "IzlogujSe").
  static std::string gameServiceObjekat;
};

}  // namespace vurble
