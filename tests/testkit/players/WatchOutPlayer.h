#pragma once
// Watch out's scripted player: once a turn, taps the small figure's side so that its jump peaks
// as the two figures meet.
#include "games/arcade/watchout/WatchOut.h"
#include "tests/testkit/players/Hands.h"

namespace vurble::players {

class WatchOutPlayer {
 public:
  // Points of the two halves of the screen and of the tap prompt, away from the buttons.
  static constexpr float kLevoX = 180, kDesnoX = 540, kTapY = 900;
  static constexpr Vec2 kPrompt{360, 700};
  static constexpr float kPolaSkoka = 0.31f;  // seconds from the take-off to the top of a jump

  explicit WatchOutPlayer(Hands& hands) : h_(hands) {}

  // The game's controller, once the game runs (null before, under the tap prompt).
  KontrolaWatchOut* K() {
    return h_.Shown("Kontrola") ? h_.Get<KontrolaWatchOut>("Kontrola") : nullptr;
  }
  // A tap on the prompt that starts the game.
  void TapPrompt() { h_.Tap(kPrompt); }

  // The gap between this turn's two figures, and the seconds until their centres meet.
  float Razmak(const KontrolaWatchOut& k) {
    const float l = k.Levo->position().x - watchout::kStartX;
    const float d = k.Desno->position().x + watchout::kStartX;
    return d - l;
  }
  float DoSusreta(const KontrolaWatchOut& k) { return Razmak(k) / (2 * k.Brzina * 60); }

  // This frame's input, before the frame runs.
  void Frame() {
    KontrolaWatchOut* k = h_.Get<KontrolaWatchOut>("Kontrola");
    if (!k || k->Kraj) return;
    if (k->BrojKlikaLevo + k->BrojKlikaDesno == 0 && Razmak(*k) > 0 &&
        DoSusreta(*k) <= kPolaSkoka + 0.5f / 60)
      h_.Tap({k->LevoVeliki ? kDesnoX : kLevoX, kTapY});
  }

 private:
  Hands& h_;
};

}  // namespace vurble::players
