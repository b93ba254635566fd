#include "platform/audio/AudioCore.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"

namespace vurble::detail {

Core& Core::Get() {
  static Core core;
  return core;
}

double Now() {
  Engine* e = Engine::TryGet();
  return e ? e->realtimeSinceStartup : 0.0;
}

namespace {
// One frame of a clip as stereo; mono clips go to both sides.
inline void ReadFrame(const float* d, int ch, int i, float& l, float& r) {
  if (ch == 1) {
    l = r = d[i];
  } else {
    l = d[i * ch];
    r = d[i * ch + 1];
  }
}

// Renders a clip from pos into dst (adds), linear interpolation, returns false when it ended.
bool RenderClip(const AudioClip& c, double& pos, double step, bool loop, float gain, float* dst,
                int n) {
  const int frames = c.samples();
  const int ch = c.channels();
  const float* d = c.raw();
  if (frames <= 0) return false;
  for (int i = 0; i < n; ++i) {
    if (pos >= frames) {
      if (!loop) return false;
      pos = std::fmod(pos, double(frames));
    }
    int i0 = int(pos);
    float fr = float(pos - i0);
    float l0, r0, l1 = 0, r1 = 0;
    ReadFrame(d, ch, i0, l0, r0);
    int i1 = i0 + 1;
    if (i1 >= frames) i1 = loop ? 0 : -1;
    if (i1 >= 0) ReadFrame(d, ch, i1, l1, r1);
    dst[2 * i] += (l0 + (l1 - l0) * fr) * gain;
    dst[2 * i + 1] += (r0 + (r1 - r0) * fr) * gain;
    pos += step;
  }
  return true;
}
}  // namespace

void Core::RenderVoice(Voice& v, float* dst, int n, bool writeRing) {
  std::fill(dst, dst + 2 * n, 0.f);
  const float gain = v.mute ? 0.f : v.volume;
  bool active = false;
  if (v.playing && !v.paused && v.clip) {
    active = true;
    double step = double(v.clip->frequency()) / double(rate) * double(v.pitch);
    // A clip still being captured: never overtake the capture (that would play stale sound);
    // wait for it instead.
    bool wait = false;
    if (capture.recording && v.clip == capture.clip) {
      const int frames = v.clip->samples();
      const int ahead = ((capture.pos - int(v.pos)) % frames + frames) % frames;
      wait = ahead < int(std::ceil(n * step));
    }
    if (!wait && !RenderClip(*v.clip, v.pos, step, v.loop, gain, dst, n)) v.playing = false;
  }
  for (auto& s : v.shots) {
    if (!s.active || !s.clip) continue;
    active = true;
    double step = double(s.clip->frequency()) / double(rate) * double(v.pitch);
    if (!RenderClip(*s.clip, s.pos, step, false, gain * s.volume, dst, n)) s.active = false;
  }
  if (active && v.group) v.group->playingNow++;
  if (writeRing) {
    for (int i = 0; i < n; ++i) {
      v.ring[2 * v.ringPos] = dst[2 * i];
      v.ring[2 * v.ringPos + 1] = dst[2 * i + 1];
      v.ringPos = (v.ringPos + 1) % kSourceRing;
    }
  }
}

void Core::Prime(GroupState& g) {
  g.st->clear();
  g.restart = false;
  g.idle = false;
  g.quietFrames = 0;
  // A clip that is still being captured has nothing ahead to read: prime with silence.
  bool live = false;
  for (Voice* v : voices)
    if (v->group == &g && v->playing && capture.recording && v->clip == capture.clip) live = true;
  int remaining = g.primeFrames;
  while (remaining > 0) {
    int m = std::min(remaining, kMaxBlock);
    std::fill(g.buf.begin(), g.buf.begin() + 2 * m, 0.f);
    if (!live) {
      for (Voice* v : voices) {
        if (v->group != &g) continue;
        RenderVoice(*v, tmp_.data(), m, false);
        for (int i = 0; i < 2 * m; ++i) g.buf[size_t(i)] += tmp_[size_t(i)];
      }
    }
    g.st->putSamples(g.buf.data(), uint(m));
    remaining -= m;
  }
}

void Core::MixBlock(float* out, int n, int outChannels) {
  // Voices started since the last block: a pitch group nobody else plays into starts afresh.
  for (auto& g : groups) g->playingNow = 0;
  for (Voice* v : voices)
    if (v->group && !v->started && v->playing && !v->paused) v->group->playingNow++;
  for (Voice* v : voices) {
    if (!v->started) continue;
    v->started = false;
    if (v->group && v->group->effect && v->group->playingNow == 0) v->group->restart = true;
  }
  for (auto& g : groups)
    if (g->effect && g->restart) Prime(*g);

  for (auto& g : groups) {
    g->playingNow = 0;
    std::fill(g->buf.begin(), g->buf.begin() + 2 * n, 0.f);
  }
  std::fill(sum_.begin(), sum_.begin() + 2 * n, 0.f);
  for (Voice* v : voices) {
    RenderVoice(*v, tmp_.data(), n, true);
    float* dst = v->group ? v->group->buf.data() : sum_.data();
    for (int i = 0; i < 2 * n; ++i) dst[i] += tmp_[size_t(i)];
  }
  for (auto& gp : groups) {
    GroupState& g = *gp;
    if (g.effect) {
      if (g.playingNow == 0) {
        g.quietFrames += n;
        if (g.quietFrames > g.primeFrames + 2 * kMaxBlock) g.idle = true;
      } else {
        g.quietFrames = 0;
        g.idle = false;
      }
      if (!g.idle) {
        g.st->putSamples(g.buf.data(), uint(n));
        uint got = g.st->receiveSamples(g.buf.data(), uint(n));
        std::fill(g.buf.begin() + 2 * got, g.buf.begin() + 2 * n, 0.f);
      }
    }
    float target = DbToGain(g.volumeDb);
    if (target == 0.f) g.gain = 0.f;  // muting is at once: nothing of it may be heard
    if (target == 0.f && g.gain == 0.f) continue;
    float step = (target - g.gain) / float(n);
    float gain = g.gain;
    for (int i = 0; i < n; ++i) {
      gain += step;
      sum_[size_t(2 * i)] += g.buf[size_t(2 * i)] * gain;
      sum_[size_t(2 * i + 1)] += g.buf[size_t(2 * i + 1)] * gain;
    }
    g.gain = target;
  }
  float mstep = (masterVolume - masterGain) / float(n);
  // A peak limiter: a sample that would pass the ceiling lowers the gain at once to meet it, and
  // the gain comes back up smoothly; sounds below the ceiling pass untouched.
  const float release = 1.f - std::exp(-1.f / (kLimiterRelease * float(rate > 0 ? rate : 44100)));
  for (int i = 0; i < n; ++i) {
    masterGain += mstep;
    float l = sum_[size_t(2 * i)] * masterGain;
    float r = sum_[size_t(2 * i + 1)] * masterGain;
    const float peak = std::max(std::fabs(l), std::fabs(r));
    limiterGain += (1.f - limiterGain) * release;
    if (peak * limiterGain > kOutputCeiling) limiterGain = kOutputCeiling / peak;
    l = std::clamp(l * limiterGain, -kOutputCeiling, kOutputCeiling);
    r = std::clamp(r * limiterGain, -kOutputCeiling, kOutputCeiling);
    master[size_t(2 * masterPos)] = l;
    master[size_t(2 * masterPos + 1)] = r;
    masterPos = (masterPos + 1) % kMasterRing;
    if (!out) continue;
    float* f = out + i * outChannels;
    if (outChannels == 1) {
      f[0] = 0.5f * (l + r);
    } else {
      f[0] = l;
      f[1] = r;
      for (int c = 2; c < outChannels; ++c) f[c] = 0;
    }
  }
  masterGain = masterVolume;
}

void Core::Mix(float* out, int frames, int outChannels) {
  while (frames > 0) {
    int n = std::min(frames, kMaxBlock);
    MixBlock(out, n, outChannels);
    if (out) out += n * outChannels;
    frames -= n;
  }
}

void Core::WriteCapture(const float* mono, int n) {
  if (!capture.recording || !capture.clip) return;
  AudioClip& c = *capture.clip;
  float* d = c.raw();
  const int frames = c.samples(), ch = c.channels();
  for (int i = 0; i < n; ++i) {
    for (int k = 0; k < ch; ++k) d[capture.pos * ch + k] = mono[i];
    if (++capture.pos >= frames) {
      capture.pos = 0;
      if (!capture.loop) {
        capture.recording = false;
        capture.pos = frames;
        return;
      }
    }
  }
}

void Core::SetupEffect(GroupState& g) {
  g.st = std::make_unique<soundtouch::SoundTouch>();
  g.st->setSampleRate(uint(rate));
  g.st->setChannels(2);
  // Short sequences suit speech: less echo on the shifted voice.
  g.st->setSetting(SETTING_SEQUENCE_MS, 40);
  g.st->setSetting(SETTING_SEEKWINDOW_MS, 15);
  g.st->setSetting(SETTING_OVERLAP_MS, 8);
  g.st->setPitchSemiTones(double(g.semitones));
  g.latency = g.st->getSetting(SETTING_INITIAL_LATENCY);
  g.primeFrames = g.latency + 2 * kMaxBlock;
  // Run silence through once so the effect's buffers have their full size before the audio
  // side uses it.
  std::array<float, 2 * kMaxBlock> zeros{};
  for (int k = 0; k < (g.primeFrames + 4 * kMaxBlock) / kMaxBlock; ++k)
    g.st->putSamples(zeros.data(), kMaxBlock);
  while (g.st->receiveSamples(zeros.data(), kMaxBlock) > 0) {
  }
  g.st->clear();
  g.restart = true;
  g.idle = true;
}

void Core::AddGroup(std::shared_ptr<GroupState> g) {
  std::lock_guard lock(mutex);
  groups.reserve(64);
  groups.push_back(std::move(g));
}

void Core::PruneGroups() {
  std::vector<std::shared_ptr<GroupState>> gone;
  {
    std::lock_guard lock(mutex);
    for (size_t i = 0; i < groups.size();) {
      if (groups[i].use_count() == 1) {
        bool used = false;
        for (Voice* v : voices) used = used || v->group == groups[i].get();
        if (!used) {
          gone.push_back(std::move(groups[i]));
          groups.erase(groups.begin() + long(i));
          continue;
        }
      }
      ++i;
    }
  }
  // gone is released here, outside the lock.
}

void Core::Reset() {
  AudioClipPtr hold;
  {
    std::lock_guard lock(mutex);
    capture.recording = false;
    capture.clip = nullptr;
    capture.device = 0;
    hold = std::move(capture.clipHold);
    masterPos = 0;
    master.fill(0.f);
    masterVolume = masterGain = 1;
    limiterGain = 1;
    // A pitch group keeps what its effect still holds of the last engine's sounds: drop it, so
    // none of it plays into the next.
    for (auto& g : groups) {
      if (g->st) g->st->clear();
      g->idle = true;
      g->restart = true;
      g->quietFrames = 0;
      g->buf.fill(0.f);
    }
  }
  feed = {};
  noMic = false;
  fileMic = false;
  headless = true;
}

}  // namespace vurble::detail
