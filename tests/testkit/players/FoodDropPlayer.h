#pragma once
// Food drop's scripted player: holds the finger down low on the screen and moves the pet under
// the lowest good fruit still above its head, unless a rotten one is about to fall there; then
// to the nearest place clear of rotten fruit.
#include <cmath>
#include <vector>

#include "games/arcade/fooddrop/FoodDrop.h"
#include "tests/testkit/players/Hands.h"

namespace vurble::players {

class FoodDropPlayer {
 public:
  static constexpr float kPrstY = 1120;  // the finger rests low on the screen
  // Script pixels (y down, 720 x 1280, 128 pixels a unit) of a world x at the pet's height.
  static float PikselX(float x) { return 360 + 128 * x; }

  explicit FoodDropPlayer(Hands& hands) : h_(hands) {}

  // Whether the run has ended: a rotten fruit eaten, or too many good ones missed.
  bool Ended() {
    auto* usta = h_.Get<ImpactVocke>("Usta");
    auto* zemlja = h_.Get<ImpactVocke>("Zemlja");
    return (usta && usta->Poginuo) || (zemlja && zemlja->Poginuo);
  }

  // This frame's input, before the frame runs: the finger goes down, then follows the target.
  void Frame() {
    if (!h_.Obj("Kubin")) return;
    const float x = CiljX();
    if (!drzi_) {
      h_.Down({PikselX(x), kPrstY});
      drzi_ = true;
    } else {
      h_.Move({PikselX(x), kPrstY});
    }
  }
  // Lifts the finger where the pet is.
  void Release() {
    GameObject* kubin = h_.Obj("Kubin");
    if (drzi_ && kubin) h_.Up({PikselX(kubin->position().x), kPrstY});
    drzi_ = false;
  }

  // Where the pet should go now.
  float CiljX() {
    constexpr float kVrhGlave = -1.98f;            // the mouth trigger's top
    constexpr float kPola = 0.58f + 0.3f + 0.08f;  // half the trigger, a fruit's radius, margin
    const float sada = h_.Obj("Kubin")->position().x;
    float ciljX = sada, najnize = 1e9f;
    for (GameObject* v : UVazduhu(true)) {
      const Vec3 p = v->position();
      if (p.y > kVrhGlave - 0.3f && p.y < najnize) {
        najnize = p.y;
        ciljX = p.x;
      }
    }
    auto opasno = [&](float x) {
      for (GameObject* v : UVazduhu(false)) {
        const Vec3 p = v->position();
        if (p.y > -3.9f && p.y < kVrhGlave + 1.6f && std::fabs(p.x - x) < kPola) return true;
      }
      return false;
    };
    if (!opasno(ciljX)) return ciljX;
    for (float d = 0.1f; d < 6; d += 0.1f)
      for (float x : {ciljX - d, ciljX + d})
        if (x > -2.7f && x < 2.7f && !opasno(x)) return x;
    return sada;
  }

  // Fruit in the air of one kind.
  std::vector<GameObject*> UVazduhu(bool dobre) {
    std::vector<GameObject*> out;
    if (GameObject* u = h_.Obj(dobre ? "OkVocke2" : "PokvareneVockeHolder2"))
      for (GameObject* v : u->children())
        if (v->activeInHierarchy()) out.push_back(v);
    return out;
  }

 private:
  Hands& h_;
  bool drzi_ = false;
};

}  // namespace vurble::players
