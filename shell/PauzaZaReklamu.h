#pragma once
// Every mini-game scene holds one `PauzaZaReklamu` (object "PauzaZaReklamu", made by
// BuildAdvertPause): while a full-screen advert covers the game (links::ReklamaNaEkranu), the
// scene's game time stands still, so nothing of a run goes on under the advert; the run starts,
// or goes on, when the advert closes. Waits, physics, animations and every per-frame distance
// (scaled by the frame's time) stop as at time scale 0, without touching the time scale the
// game's own pause uses.
#include "platform/core/Behaviour.h"

namespace vurble {

class Engine;

class PauzaZaReklamu : public Behaviour {
 public:
  VURBLE_COMPONENT(PauzaZaReklamu)
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The advert holds the game now.
  bool drzi() const { return drzi_; }

 private:
  bool drzi_ = false;
};

GameObject* BuildAdvertPause(Engine& e);

}  // namespace vurble
