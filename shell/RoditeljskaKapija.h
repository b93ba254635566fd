#pragma once
// Child mode's gate in front of every way out of the game (store and rating links, e-mail, the
// privacy page, sharing, more games, the maker's apps): a sum of two two-digit numbers, typed
// with number keys, that a young child cannot solve. With child mode off the way out opens at
// once. The gate is an overlay above every scene and takes all input while it is shown; its
// close button and the back key close it without going anywhere.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace vurble {

class TextRenderer;

class RoditeljskaKapija : public Behaviour {
 public:
  VURBLE_COMPONENT(RoditeljskaKapija)
  static constexpr const char* kIme = "RoditeljskaKapija";

  // Runs `izlaz` at once when child mode is off; otherwise shows the gate and runs `izlaz` only
  // when a grown-up answers the sum. `sta` names the way out in the log. While a gate is shown
  // another request replaces the waiting one.
  static void Pitaj(const std::string& sta, std::function<void()> izlaz);
  // The gate on screen, or null.
  static RoditeljskaKapija* Otvorena();

  int a = 0, b = 0;  // the sum asked
  std::string unos;  // the digits typed so far
  std::string sta;   // what waits behind the gate (for the log)
  int pogresni = 0;  // wrong answers so far
  // Seconds the wrong answer stays up (in red, the answer box shaking) before the new sum; the
  // keys wait meanwhile.
  float pogresnoJos = 0;
  static constexpr float kPogresnoSekundi = 0.9f;
  std::function<void()> izlaz;
  Ref<TextRenderer> Zadatak, Odgovor, Uputstvo;
  Ref<GameObject> Polje;  // the answer box
  std::string uputstvo;   // the instruction, shown again when typing starts

  int resenje() const { return a + b; }
  void Update() override;
  void OnDestroy() override;
  void Cifra(int c);
  void Obrisi();
  void Zatvori();
  void NoviZadatak();
};

}  // namespace vurble
