#pragma once
// The shared button press animation. Every button ("...Dugme") carries an Animation with the
// clips "dugmeAnimacijaKlik" (the press: a quick squash and spring back) and "dugmeIdle"
// (resting pose), from assets/anim/dugme.anim unless the scene gives its own.
//
//   AddButtonAnimation(btn);          // when building the scene
//   AnimateButton(btn, 1);            // on a press: plays "dugmeAnimacijaKlik" at speed 2
//   AnimateButton(btn, 2);            // the release plays nothing
#include "platform/core/Object.h"

namespace vurble {

class Animation;

// Adds (or completes) the button's Animation with the standard clips it lacks; returns it.
Animation* AddButtonAnimation(GameObject* btn);

// On a press (Onoff 1) of an object whose name contains "Dugme": set the speed of its animation
// "dugmeAnimacijaKlik" to 2 and play it. A release (2), another name or a missing animation does
// nothing (the last is logged).
void AnimateButton(GameObject* btn, int Onoff);

}  // namespace vurble
