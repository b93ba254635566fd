#include "platform/render/Tap.h"

#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/render/ButtonAnimation.h"

namespace vurble {

namespace {
const std::string kNothing;
}

const std::string& Tap::Read(const Camera* cam, float length) {
  return Read(cam, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0),
              Input::mousePosition().xy(), length);
}

const std::string& Tap::Read(const Camera* cam, bool down, bool up, Vec2 pointer, float length) {
  acted_.clear();
  wentDown_ = down;
  wentUp_ = up;
  if (wentDown_) {
    rez = cam ? RaycastFunct(cam, pointer, length) : kNothing;
    if (animate && !rez.empty()) AnimateButton(E().Find(rez), 1);
  } else if (wentUp_ && !rez.empty()) {
    const std::string tach = cam ? RaycastFunct(cam, pointer, length) : kNothing;
    if (tach == rez) acted_ = rez;
    rez.clear();
  }
  return acted_;
}

void Tap::Cancel() {
  rez.clear();
  acted_.clear();
}

}  // namespace vurble
