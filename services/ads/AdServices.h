#pragma once
// The start scene's ad and analytics objects. The start scene's builder calls
// BuildAdsAndAnalytics(e) in the start scene proper (after the consent gate), or the game
// registers RegisterAdsAndAnalytics(e) after the shell's scenes: its scene-0 builder adds the
// objects only to a start scene that has the hub "Komunikacija" (not to the gate's build).
//   "AdsManager"              [AdsManager]                 survives scene loads
//   "AnalitikaSve"            [AnalitikaSve]               the start scene only
//   "UserEarningsController"  [UserEarningsController, EventLoggingController]  survives
// A later load of the start scene makes new ones; the first ad layer and revenue tracker stay
// and the newcomers remove themselves.
#include "platform/core/Engine.h"

namespace vurble {

void BuildAdsAndAnalytics(Engine& e);
void RegisterAdsAndAnalytics(Engine& e);

}  // namespace vurble
