/*
 * Turns pointer presses and releases into the name of the button that was tapped. Read stores the
 * name hit by a press in rez, and the release acts if it hits the same name. Meanwhile the
 * button's sprites are shaded through shaded_, which the next press, the release, Cancel or the
 * destructor undoes.
 */
#include "platform/render/Tap.h"

#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/StaticReset.h"
#include "platform/render/ButtonAnimation.h"

namespace vurble {

namespace {
const std::string kNothing;
// The click is the game's to set when it registers its scenes.
[[maybe_unused]] const bool kReset = StaticReset::Add("Tap", [] { Tap::pressSound = nullptr; });

void CollectSprites(GameObject* go, std::vector<Ref<SpriteRenderer>>& out) {
  // Inactive children are left out with their whole subtree; the starting object itself is not
  // tested.
  for (SpriteRenderer* s : go->GetComponents<SpriteRenderer>()) out.push_back(s);
  for (GameObject* c : go->children())
    if (c->activeSelf()) CollectSprites(c, out);
}
}  // namespace

Tap::~Tap() {
  ClearPressed();
}

bool Tap::IsButton(const std::string& name) const {
  if (name.empty()) return false;
  return name.find("Dugme") != std::string::npos || (isButton && isButton(name));
}

const std::string& Tap::Read(const Camera* cam, float length) {
  return Read(cam, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
              Input::mousePosition().xy(), length);
}

const std::string& Tap::Read(const Camera* cam, bool down, bool up, Vec2 pointer, float length) {
  // The result is a reference to this field, so it lasts until the next Read or Cancel.
  acted_.clear();
  wentDown_ = down;
  wentUp_ = up;
  if (wentDown_) {
    ClearPressed();
    rez = cam ? RaycastFunct(cam, pointer, length) : kNothing;
    if (!rez.empty()) {
      GameObject* go = E().Find(rez);
      if (animate) AnimateButton(go, 1);
      if (feedback && IsButton(rez)) {
        if (go) ShowPressed(go);
        if (pressSound) pressSound();
      }
    }
  } else if (wentUp_) {
    ClearPressed();
    if (!rez.empty()) {
      const std::string tach = cam ? RaycastFunct(cam, pointer, length) : kNothing;
      if (tach == rez) acted_ = rez;
      rez.clear();
    }
  }
  return acted_;
}

void Tap::Cancel() {
  ClearPressed();
  rez.clear();
  acted_.clear();
}

void Tap::ShowPressed(GameObject* button) {
  CollectSprites(button, shaded_);
  for (auto& s : shaded_) s->shade = kPressedShade;
}

void Tap::ClearPressed() {
  // A sprite may be destroyed while its button is held; its Ref then gives null and is passed
  // over.
  for (auto& s : shaded_)
    if (SpriteRenderer* r = s.get()) r->shade = 1;
  shaded_.clear();
}

}  // namespace vurble
