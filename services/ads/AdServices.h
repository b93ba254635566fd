#pragma once
// The start scene's ad and analytics objects. The start scene's builder calls
// BuildAdsAndAnalytics(e) in the start scene proper (after the consent gate).
//   "AdsManager"              [AdsManager]                 survives scene loads
//   "AnalitikaSve"            [AnalitikaSve]               the start scene only
//   "UserEarningsController"  [UserEarningsController, EventLoggingController]  survives
// A later load of the start scene makes new ones; the first ad layer and revenue tracker stay
// and the newcomers remove themselves.
#include "platform/core/Engine.h"

namespace vurble {

void BuildAdsAndAnalytics(Engine& e);

}  // namespace vurble
