#pragma once
// Flappy's scripted player: aims a little below the middle of the next gap and taps whenever the
// flyer sinks below that line (and, far below it, as soon as the last kick has worn off a bit).
#include "games/arcade/flappy/Flappy.h"
#include "platform/physics/Rigidbody.h"
#include "tests/testkit/players/Hands.h"

namespace vurble::players {

class FlappyPlayer {
 public:
  // A point of the play area away from the pause button.
  static constexpr Vec2 kTap{360, 900};

  explicit FlappyPlayer(Hands& hands) : h_(hands) {}

  // This frame's input, before the frame runs: the first tap starts the flight.
  void Frame() {
    Kontrola* k = h_.Get<Kontrola>("Kontrola");
    if (!k || !k->Ptica) return;
    if (!k->PoceoIgru) {
      Tap();
    } else if (!k->Umro && --cekaj_ <= 0) {
      GameObject& ptica = *k->Ptica;
      const float x = ptica.position().x;
      float cilj = 1e9f, ciljX = 1e9f;
      for (const auto& bandera : k->Bandere) {
        const Vec3 b = bandera->position();
        if (b.x + 0.65f + 0.33f > x && b.x < ciljX) {  // half a pole and the flyer still ahead
          ciljX = b.x;
          cilj = b.y - 0.55f;
        }
      }
      if (ptica.position().y < cilj && ptica.GetComponent<Rigidbody>()->velocity().y < 4.5f) Tap();
    }
  }

 private:
  void Tap() {
    h_.Tap(kTap);
    cekaj_ = 3;
  }
  Hands& h_;
  int cekaj_ = 0;
};

}  // namespace vurble::players
