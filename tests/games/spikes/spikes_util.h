#pragma once
// Spikes under test: scene 9 with a start scene that only brings the games service, a stand-in
// room (scene 2), and a scripted player that bounces through the gaps between the spikes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "games/spikes/Spikes.h"
#include "games/spikes/SpikesScene.h"
#include "games/spikes/SpikesScenes.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "services/gamesservice/GamesServiceObjects.h"
#include "shell/Scenes.h"
#include "tests/shell/ShellTestUtil.h"
#include "tests/testkit/HeadlessGame.h"

namespace vurble::spikestest {

inline void Scenes(Engine& e) {
  shelltest::GameAlone(e, RegisterSpikesScenes);
}

// A point of the play area away from the pause button, in script pixels (y down).
inline constexpr float kTapX = 360, kTapY = 1000;

// Where the body may be when it meets a wall: clear of every spike shown on it and of both rows.
struct Cilj {
  float y = 0;        // the safest height
  float rezerva = 0;  // how far it is from the nearest danger
};

inline constexpr float kPolaVisine = spikes::kRibaVisina / 2;
// A spike's deadly half-height plus the body's half-height, with a hair of margin.
inline constexpr float kDoSpica = spikes::kKorak * 0.23f + kPolaVisine + 0.02f;
inline constexpr float kNajnizeY = spikes::kDnoY + 0.12f + kPolaVisine + 0.12f;
inline constexpr float kNajviseY = spikes::kVrhY - 0.12f - kPolaVisine - 0.12f;

// The distance of height y from danger at a wall with spikes at the slot heights `spicevi`
// (negative: inside a danger).
inline float Rezerva(float y, const std::vector<float>& spicevi) {
  float r = std::min(y - kNajnizeY, kNajviseY - y);
  for (float s : spicevi) r = std::min(r, std::fabs(y - s) - kDoSpica);
  return r;
}

// The height to meet the wall at: safe enough (a reserve of 0.3 is plenty), then the nearest to
// where the body is now, so that it can get there in time.
inline Cilj NajboljaVisina(const std::vector<float>& spicevi, float sada = 0.4f) {
  Cilj best{0, -1e9f};
  float bestOcena = -1e9f;
  for (float y = kNajnizeY; y <= kNajviseY; y += 0.01f) {
    const float r = Rezerva(y, spicevi);
    const float ocena = std::min(r, 0.3f) - 0.05f * std::fabs(y - sada);
    if (ocena > bestOcena) {
      bestOcena = ocena;
      best = {y, r};
    }
  }
  return best;
}

// The scripted player, on any game whose current scene is Spikes.
class Igrac {
 public:
  explicit Igrac(testkit::HeadlessGame& g) : g(g) {}
  testkit::HeadlessGame& g;

  KontrolaRibe& k() {
    return *g.engine().FindIncludingInactive("Riba")->GetComponent<KontrolaRibe>();
  }
  PreprekeLevoDesno& prepreke() {
    return *g.engine().FindIncludingInactive("Prepreke")->GetComponent<PreprekeLevoDesno>();
  }
  Vec2 pos() { return k().gameObject()->position().xy(); }
  Vec2 vel() { return k().Telo()->velocity(); }
  void Tap() { g.Tap(kTapX, kTapY); }

  std::mt19937 rnd_{12345};
  std::vector<int> plan_;  // frames from now of the planned taps
  // The heights of the spikes shown on the wall ahead.
  std::vector<float> SpiceviIspred() {
    PreprekeLevoDesno& p = prepreke();
    const bool desno = k().brzXosa > 0;
    const int n = desno ? p.brojPreprekaDesno : p.brojPreprekaLevo;
    const auto& niz =
        desno ? PreprekeLevoDesno::nizindekasaDesno : PreprekeLevoDesno::nizindekasaLevo;
    std::vector<float> y;
    for (int i = 0; i < n; ++i) y.push_back(spikes::SlotY(niz[static_cast<size_t>(i)]));
    return y;
  }

  // The scripted player's choice for this frame: tap or not. It keeps a plan of tap moments up
  // to a little after the next wall contact, and each frame weighs it (shifted by a frame)
  // against a few hundred fresh random plans and small changes of it: a plan is as good as the
  // closest the body comes to danger — the rows all the way, the spikes ahead while it meets the
  // wall. It taps when the best plan taps now.
  bool Odluci() {
    const Vec2 p = pos(), v = vel();
    const float smer = k().brzXosa > 0 ? 1.f : -1.f;
    const float xZid = smer * (spikes::kZidX - spikes::kRibaSirina / 2);
    const float vx = std::max(std::fabs(v.x), 0.5f);
    const float tc = std::max(0.f, (xZid - p.x) * smer / vx);
    const std::vector<float> sp = SpiceviIspred();
    const int kraj = std::min(static_cast<int>(tc * 60) + 20, 130);
    auto ocena = [&](const std::vector<int>& tapovi) {
      float y = p.y, vy = v.y, worst = 1e9f;
      size_t i = 0;
      for (int f = 0; f <= kraj; ++f) {
        if (i < tapovi.size() && tapovi[i] == f) {
          vy = spikes::kBrzY;
          ++i;
        }
        const float t = static_cast<float>(f) / 60;
        worst = std::min(worst, std::min(y - kNajnizeY, kNajviseY - y) + 0.1f);
        if (t >= tc - 0.17f && t <= tc + 0.02f) worst = std::min(worst, Rezerva(y, sp));
        vy -= spikes::kGravitacija / 60;
        y += vy / 60;
      }
      return worst;
    };
    std::vector<std::vector<int>> kandidati;
    std::vector<int> stari;
    for (int t : plan_)
      if (t - 1 >= 0) stari.push_back(t - 1);
    kandidati.push_back(stari);
    kandidati.push_back({});
    std::uniform_int_distribution<int> prvi(0, 40), razmak(6, 50), pomak(-3, 3);
    for (int n = 0; n < 30 && !stari.empty(); ++n) {
      std::vector<int> c = stari;
      for (int& t : c) t = std::max(0, t + pomak(rnd_));
      std::sort(c.begin(), c.end());
      c.erase(std::unique(c.begin(), c.end()), c.end());
      kandidati.push_back(c);
    }
    for (int n = 0; n < 150; ++n) {
      std::vector<int> c;
      for (int t = prvi(rnd_); t <= kraj; t += razmak(rnd_)) c.push_back(t);
      kandidati.push_back(c);
    }
    float best = -1e9f;
    for (const auto& c : kandidati) {
      const float o = ocena(c);
      if (o > best + 0.005f) {
        best = o;
        plan_ = c;
      }
    }
    if (!plan_.empty() && plan_[0] == 0) {
      plan_.erase(plan_.begin());
      return true;
    }
    return false;
  }

  // Plays for up to `seconds` (starting the run if it has not started); stops at death or once
  // the score reaches `doSkora`. Calls `eachFrame` after every frame.
  void Igraj(double seconds, const std::function<void()>& eachFrame = {}, int doSkora = 1 << 30) {
    const long frames = static_cast<long>(seconds * 60);
    for (long f = 0; f < frames && !KontrolaRibe::KrajIgre && k().progress < doSkora; ++f) {
      if (!k().pocniIgru || Odluci()) Tap();
      g.RunFrames(1);
      if (eachFrame) eachFrame();
    }
  }
};

class Igra {
 public:
  // `beforeLoad` runs once the start scene is in, before Spikes loads (store keys, flags).
  explicit Igra(std::vector<std::string> args = {"--seed", "7"},
                const std::function<void(Engine&)>& beforeLoad = {})
      : g(std::move(args), Scenes), igrac(g) {
    g.Start();
    g.RunFrames(2);
    if (beforeLoad) beforeLoad(g.engine());
    g.engine().LoadScene(scene::Spikes);
    g.RunFrames(2);
  }

  testkit::HeadlessGame g;
  Igrac igrac;

  KontrolaRibe& k() { return igrac.k(); }
  PreprekeLevoDesno& prepreke() { return igrac.prepreke(); }
  GameObject& riba() { return *k().gameObject(); }
  Rigidbody& telo() { return *k().Telo(); }
  Vec2 pos() { return igrac.pos(); }
  Vec2 vel() { return igrac.vel(); }
  GameObject* Nadji(const std::string& name) { return g.engine().FindIncludingInactive(name); }
  bool Prikazan(const std::string& name) {
    GameObject* o = Nadji(name);
    return o && o->activeInHierarchy();
  }
  void Tap() { igrac.Tap(); }
  void Igraj(double seconds, const std::function<void()>& eachFrame = {}, int doSkora = 1 << 30) {
    igrac.Igraj(seconds, eachFrame, doSkora);
  }
  // A contact of the body with the scene object `name`, as the physics reports it.
  void Dodir(const std::string& name) {
    GameObject* o = Nadji(name);
    ASSERT_NE(o, nullptr) << name;
    Collision c;
    c.other = o;
    k().OnCollisionEnter(c);
  }
};

}  // namespace vurble::spikestest
