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
  acted_.clear();
  wentDown_ = Input::GetMouseButtonDown(0);
  wentUp_ = Input::GetMouseButtonUp(0);
  if (wentDown_) {
    rez = cam ? RaycastFunct(cam, Input::mousePosition().xy(), length) : kNothing;
    if (animate && !rez.empty()) AnimateButton(E().Find(rez), 1);
  } else if (wentUp_ && !rez.empty()) {
    const std::string tach = cam ? RaycastFunct(cam, Input::mousePosition().xy(), length) : "";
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
