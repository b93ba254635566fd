#pragma once
// How the consent and age gate shares the start scene (scene 0).
//
// A launch builds scene 0 twice. The first build is the gate alone: the age screen (when no
// age is stored), the waiting indicator and the surviving GDPRController with
// sceneToLoadIndex 0. When the consent request has answered (or after 5 s) the gate loads
// scene 0 again, and this second build is the start scene proper: the hub with its continue
// button, PrvoSve, the services. So the age is stored and the consent answered before any
// service reads them, and the continue button appears only after the gate. Later loads of
// scene 0 in the same run (the Mastermind result screens) skip the gate.
//
// In the start scene's builder:
//   e.RegisterScene(0, "Pocetna", [](Engine& e) {
//     if (BuildConsentGate(e)) return;  // first build of this launch: the gate only
//     ... the start scene's own content ...
//   });
#include "platform/core/Engine.h"

namespace vurble {

// True while the gate has not yet continued to the app in this run.
bool ConsentGatePending();

// When the gate is pending: builds its content into the current scene and returns true.
// Otherwise builds nothing and returns false.
bool BuildConsentGate(Engine& e);

}  // namespace vurble
