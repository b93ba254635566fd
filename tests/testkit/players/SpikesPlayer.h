#pragma once
// Spikes' scripted player: bounces through the gaps between the spikes. It keeps a plan of tap
// moments up to a little after the next wall contact, and each frame weighs it (shifted by a
// frame) against a few hundred fresh random plans and small changes of it: a plan is as good as
// the closest the body comes to danger — the rows all the way, the spikes ahead while it meets
// the wall. It taps when the best plan taps now.
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "games/spikes/Spikes.h"
#include "games/spikes/SpikesScene.h"
#include "platform/physics/Rigidbody.h"
#include "tests/testkit/players/Hands.h"

namespace vurble::players {

class SpikesPlayer {
 public:
  // A point of the play area away from the pause button.
  static constexpr Vec2 kTap{360, 1000};

  explicit SpikesPlayer(Hands& hands) : h_(hands) {}

  // This frame's input, before the frame runs: the first tap starts the run.
  void Frame() {
    KontrolaRibe* k = h_.Get<KontrolaRibe>("Riba");
    if (!k || !h_.Obj("Prepreke")) return;
    if (!k->pocniIgru || Odluci(*k)) h_.Tap(kTap);
  }

 private:
  static constexpr float kPolaVisine = spikes::kRibaVisina / 2;
  // A spike's deadly half-height plus the body's half-height, with a hair of margin.
  static constexpr float kDoSpica = spikes::kKorak * 0.23f + kPolaVisine + 0.02f;
  static constexpr float kNajnizeY = spikes::kDnoY + 0.12f + kPolaVisine + 0.12f;
  static constexpr float kNajviseY = spikes::kVrhY - 0.12f - kPolaVisine - 0.12f;

  // The distance of height y from danger at a wall with spikes at the slot heights `spicevi`
  // (negative: inside a danger).
  static float Rezerva(float y, const std::vector<float>& spicevi) {
    float r = std::min(y - kNajnizeY, kNajviseY - y);
    for (float s : spicevi) r = std::min(r, std::fabs(y - s) - kDoSpica);
    return r;
  }

  // The heights of the spikes shown on the wall ahead.
  std::vector<float> SpiceviIspred(const KontrolaRibe& k) {
    PreprekeLevoDesno& p = *h_.Get<PreprekeLevoDesno>("Prepreke");
    const bool desno = k.brzXosa > 0;
    const int n = desno ? p.brojPreprekaDesno : p.brojPreprekaLevo;
    const auto& niz =
        desno ? PreprekeLevoDesno::nizindekasaDesno : PreprekeLevoDesno::nizindekasaLevo;
    std::vector<float> y;
    for (int i = 0; i < n; ++i) y.push_back(spikes::SlotY(niz[static_cast<size_t>(i)]));
    return y;
  }

  // Whether to tap in this frame.
  bool Odluci(KontrolaRibe& k) {
    const Vec2 p = k.gameObject()->position().xy(), v = k.Telo()->velocity();
    const float smer = k.brzXosa > 0 ? 1.f : -1.f;
    const float xZid = smer * (spikes::kZidX - spikes::kRibaSirina / 2);
    const float vx = std::max(std::fabs(v.x), 0.5f);
    const float tc = std::max(0.f, (xZid - p.x) * smer / vx);
    const std::vector<float> sp = SpiceviIspred(k);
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

  Hands& h_;
  std::mt19937 rnd_{12345};
  std::vector<int> plan_;  // frames from now of the planned taps
};

}  // namespace vurble::players
