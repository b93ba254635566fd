#pragma once
// Jump under test: scene 6 with a start scene that only brings the games service and the hub's
// stand-in, a stand-in room (scene 2), and a scripted player that steers towards the highest
// platform it can still land on (and drags a tap-moved platform under itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "games/jump/JumpKeys.h"
#include "games/jump/JumpScene.h"
#include "games/jump/Okolina.h"
#include "games/jump/Platforme.h"
#include "games/jump/Pudla.h"
#include "platform/core/Camera.h"
#include "platform/core/Collider.h"
#include "platform/core/Engine.h"
#include "platform/core/Store.h"
#include "platform/physics/Rigidbody.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/Keys.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble::jumptest {

// Messages the hub would get, for the tests to read.
class HubZamena : public Behaviour {
 public:
  VURBLE_COMPONENT(HubZamena)
  HubZamena() {
    On("ScorezaJump", [this](int s) { skorovi.push_back(s); });
  }
  std::vector<int> skorovi;
};

inline void Scenes(Engine& e) {
  e.RegisterScene(0, "Pocetak", [](Engine& e) {
    BuildGamesServiceObject(e);
    GameObject* hub = e.CreateObject("Komunikacija");
    hub->AddComponent<HubZamena>();
    e.DontDestroyOnLoad(hub);
    e.CreateObject("Main Camera")->AddComponent<Camera>();
  });
  e.RegisterScene(2, "Soba", [](Engine& e) {
    GameObject* c = e.CreateObject("Main Camera");
    c->tag = "MainCamera";
    c->AddComponent<Camera>();
  });
  RegisterJumpScenes(e);
}

inline bool JeVrh(const std::string& n) {
  return n == "PlatformaDete" || n == "PlatformaDeteLevo" || n == "PlatformaDeteGore" ||
         n == "PlatformaPrekidac" || n == "PlatformaPojavljivanje" ||
         n == "PlatformaDetePomeranje" || n == "PlatformaDetePomeranje2" ||
         n == "PlatformaDeteNestaje" || n == "PlatformaKadSkocis" || n == "Feder" ||
         n == "Odskocna";
}

// The scripted player: picks the highest platform top it can still fall onto (below the top of
// its arc, above the kill zone, with no monster beside it), steers towards it, and drags a fresh
// tap-moved platform under itself.
class Igrac {
 public:
  explicit Igrac(testkit::HeadlessGame& g) : g(g) {}
  testkit::HeadlessGame& g;

  GameObject& pudlaObj() { return *g.engine().FindIncludingInactive("kobeGlavni"); }
  Pudla& p() { return *pudlaObj().GetComponent<Pudla>(); }
  Rigidbody& telo() { return *pudlaObj().GetComponent<Rigidbody>(); }
  Camera& kamera() { return *Camera::main(); }
  float y() { return pudlaObj().position().y; }
  float vy() { return telo().velocity().y; }

  // Script pixels (y down) of a world point.
  Vec2 Ekran(Vec2 w) {
    const Vec2 s = kamera().WorldToScreen(w);
    return {s.x, static_cast<float>(g.engine().screenHeight) - s.y};
  }

  // One frame of play.
  void Igraj() {
    const Vec3 ja = pudlaObj().position();
    const float v = vy();
    const float vrhLuka = v > 0 ? ja.y + v * v / (2 * jump::kGravitacija) : ja.y;
    const float dno = kamera().gameObject()->position().y - 5.5f;
    GameObject* cilj = nullptr;
    float najvisi = -1e9f;
    for (Collider* c : g.engine().colliders) {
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
    g.engine().input.Tilt(ax);
    if (povuci_ > 0) {  // a drag in three frames: down on the platform, move, up
      if (povuci_ == 3) g.Move(cilj_.x, cilj_.y);
      if (povuci_ == 2) g.Up(cilj_.x, cilj_.y);
      --povuci_;
    }
    g.RunFrames(1);
  }

  // Plays until `done` holds, the run ends or `seconds` of game time have passed.
  void Igraj(double seconds, const std::function<bool()>& done = {}) {
    const long frames = static_cast<long>(seconds * 60);
    for (long f = 0; f < frames && !p().poginuoJeSkroz; ++f) {
      Igraj();
      if (done && done()) return;
    }
  }

 private:
  bool ImaMonstera(Vec3 t) {
    for (Collider* c : g.engine().colliders) {
      GameObject* o = c->gameObject();
      if (o->name != "Monster" || !o->activeInHierarchy()) continue;
      const Vec3 m = o->position();
      if (std::fabs(m.x - t.x) < 1.3f && m.y > t.y - 0.5f && m.y < t.y + 2.5f) return true;
    }
    return false;
  }

  void PovuciPomeranje(Vec3 ja) {
    for (Collider* c : g.engine().colliders) {
      GameObject* o = c->gameObject();
      if (o->name != "PlatformaDetePomeranje" || !o->activeInHierarchy()) continue;
      const Vec3 t = o->position();
      if (t.y < ja.y + 0.8f || std::fabs(t.x - ja.x) < 0.3f) continue;
      const Vec2 od = Ekran({t.x, t.y});
      cilj_ = Ekran({ja.x, std::min(t.y, ja.y + 3.f)});
      g.Down(od.x, od.y);
      povuci_ = 3;
      return;
    }
  }

  int povuci_ = 0;
  Vec2 cilj_;
};

class Igra {
 public:
  // `beforeLoad` runs once the start scene is in, before Jump loads (store keys). By default the
  // first-run instruction has been seen, so the run lays its starting field.
  explicit Igra(std::vector<std::string> args = {"--seed", "7"},
                const std::function<void(Engine&)>& beforeLoad = {}, bool prviPut = false)
      : g(std::move(args), Scenes), igrac(g) {
    g.Start();
    g.RunFrames(2);
    if (!prviPut) Store::SetString(keys::JumpTutorijal, "aaa");
    if (beforeLoad) beforeLoad(g.engine());
    g.engine().LoadScene(6);
    g.RunFrames(2);
  }

  testkit::HeadlessGame g;
  Igrac igrac;

  GameObject& pudlaObj() { return igrac.pudlaObj(); }
  Pudla& p() { return igrac.p(); }
  KontrolaPlatformi& k() {
    return *g.engine()
                .FindIncludingInactive("KontrolaPlatformi")
                ->GetComponent<KontrolaPlatformi>();
  }
  Rigidbody& telo() { return igrac.telo(); }
  Camera& kamera() { return igrac.kamera(); }
  float y() { return igrac.y(); }
  float vy() { return igrac.vy(); }
  Vec2 Ekran(Vec2 w) { return igrac.Ekran(w); }
  bool Prikazan(const std::string& name) {
    GameObject* o = g.engine().FindIncludingInactive(name);
    return o && o->activeInHierarchy();
  }
  HubZamena& hub() {
    return *g.engine().FindIncludingInactive("Komunikacija")->GetComponent<HubZamena>();
  }
  void Igraj(double seconds, const std::function<bool()>& done = {}) { igrac.Igraj(seconds, done); }
};

}  // namespace vurble::jumptest
