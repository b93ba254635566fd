#pragma once
// Jump's scripted player: picks the highest platform top it can still fall onto (below the top
// of its arc, above the kill zone, with no monster beside it), tilts towards it, and drags a
// fresh tap-moved platform under itself.
#include <algorithm>
#include <cmath>
#include <string>

#include "games/jump/Platforme.h"
#include "games/jump/Pudla.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/testkit/players/Hands.h"

namespace vurble::players {

class JumpPlayer {
 public:
  explicit JumpPlayer(Hands& hands) : h_(hands) {}

  // The objects a jumper can land on.
  static bool JeVrh(const std::string& n) {
    return n == "PlatformaDete" || n == "PlatformaDeteLevo" || n == "PlatformaDeteGore" ||
           n == "PlatformaPrekidac" || n == "PlatformaPojavljivanje" ||
           n == "PlatformaDetePomeranje" || n == "PlatformaDetePomeranje2" ||
           n == "PlatformaDeteNestaje" || n == "PlatformaKadSkocis" || n == "Feder" ||
           n == "Odskocna";
  }

  // Script pixels (y down) of a world point, through the main camera.
  Vec2 Ekran(Vec2 w) {
    const Vec2 s = Camera::main()->WorldToScreen(w);
    return {s.x, static_cast<float>(h_.engine().screenHeight) - s.y};
  }

  // This frame's input, before the frame runs.
  void Frame() {
    GameObject* pudla = h_.Obj("kobeGlavni");
    if (!pudla || !Camera::main()) return;
    Engine& e = h_.engine();
    const Vec3 ja = pudla->position();
    const float v = pudla->GetComponent<Rigidbody>()->velocity().y;
    const float vrhLuka = v > 0 ? ja.y + v * v / (2 * jump::kGravitacija) : ja.y;
    const float dno = Camera::main()->gameObject()->position().y - 5.5f;
    GameObject* cilj = nullptr;
    float najvisi = -1e9f;
    for (Collider* c : e.colliders) {
      GameObject* o = c->gameObject();
      if (!o->activeInHierarchy() || !c->enabled() || !JeVrh(o->name)) continue;
      const Vec3 t = o->position();
      if (t.y > vrhLuka - 0.35f || t.y < dno) continue;
      if (v <= 0 && t.y > ja.y - 0.3f) continue;  // falling: only what is below the feet
      if (ImaMonstera(t)) continue;
      if (t.y > najvisi) {
        najvisi = t.y;
        cilj = o;
      }
    }
    if (!povuci_ && v > 0) PovuciPomeranje(ja);
    float ax = 0;
    if (cilj) {
      const float dx = cilj->position().x - ja.x;
      ax = std::fabs(dx) < 0.08f ? 0 : std::clamp(dx * 4, -1.f, 1.f);
    }
    h_.Tilt(ax);
    if (povuci_ > 0) {  // a drag in three frames: down on the platform, move, up
      if (povuci_ == 3) h_.Move(cilj_);
      if (povuci_ == 2) h_.Up(cilj_);
      --povuci_;
    }
  }

 private:
  bool ImaMonstera(Vec3 t) {
    for (Collider* c : h_.engine().colliders) {
      GameObject* o = c->gameObject();
      if (o->name != "Monster" || !o->activeInHierarchy()) continue;
      const Vec3 m = o->position();
      if (std::fabs(m.x - t.x) < 1.3f && m.y > t.y - 0.5f && m.y < t.y + 2.5f) return true;
    }
    return false;
  }

  // Presses on a tap-moved platform above, to drag it under the jumper.
  void PovuciPomeranje(Vec3 ja) {
    for (Collider* c : h_.engine().colliders) {
      GameObject* o = c->gameObject();
      if (o->name != "PlatformaDetePomeranje" || !o->activeInHierarchy()) continue;
      const Vec3 t = o->position();
      if (t.y < ja.y + 0.8f || std::fabs(t.x - ja.x) < 0.3f) continue;
      const Vec2 od = Ekran({t.x, t.y});
      cilj_ = Ekran({ja.x, std::min(t.y, ja.y + 3.f)});
      h_.Down(od);
      povuci_ = 3;
      return;
    }
  }

  Hands& h_;
  int povuci_ = 0;
  Vec2 cilj_;
};

}  // namespace vurble::players
