/*
 * Gives buttons their shared clips when a scene is built and plays the press clip later; playing
 * only looks up what the object already carries and adds nothing.
 */
#include "platform/render/ButtonAnimation.h"

#include "platform/core/Log.h"
#include "platform/render/Animation.h"

namespace vurble {

Animation* AddButtonAnimation(GameObject* btn) {
  if (!btn) return nullptr;
  auto* a = btn->GetComponent<Animation>();
  if (!a) a = btn->AddComponent<Animation>();
  // Matched by name, so a clip the scene gave is kept over the shared one.
  for (auto& c : LoadClipFile("anim/dugme.anim"))
    if (!a->HasClip(c->name)) a->AddClip(c);
  return a;
}

void AnimateButton(GameObject* btn, int Onoff) {
  if (!btn || Onoff != 1) return;
  if (btn->name.find("Dugme") == std::string::npos) return;
  auto* a = btn->GetComponent<Animation>();
  AnimationState* s = a ? a->State("dugmeAnimacijaKlik") : nullptr;
  if (!s) {
    Log::Warning("AnimateButton: " + btn->name + " has no animation \"dugmeAnimacijaKlik\"");
    return;
  }
  s->speed = 2;
  a->Play("dugmeAnimacijaKlik");
}

}  // namespace vurble
