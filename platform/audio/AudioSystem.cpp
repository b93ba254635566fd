/*
 * Runs the mixer from one of two clocks and reads its output back for meters. A device opened
 * without --record pulls sound through OutputCallback on SDL's thread; otherwise OnFrameEnd mixes
 * the frames the engine clock has gained, and a recorded session queues them to the device. The
 * clock-driven microphone moves on just before that lockstep mix. AudioListener copies from the
 * master ring in Core, whose mutex is held around mixing, capture writes and ring reads.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <kissfft/kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "platform/audio/AudioCore.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/VoiceDemo.h"
#include "platform/core/Log.h"

namespace vurble {

using detail::Core;

namespace {
AudioSystem* g_system = nullptr;
// Interleaved channels of the open device. OutputCallback reads it before taking the lock, which
// works because it is set while the device is still paused.
int g_outChannels = 2;

void SDLCALL OutputCallback(void*, Uint8* stream, int len) {
  auto& core = Core::Get();
  // len is in bytes: 4096 bytes of stereo floats are 512 frames.
  const int frames = len / int(sizeof(float)) / g_outChannels;
  std::lock_guard lock(core.mutex);
  core.Mix(reinterpret_cast<float*>(stream), frames, g_outChannels);
}

// The clock-driven microphone (a file or silence) hears up to `now`.
void StepClockCapture(double now) {
  auto& core = Core::Get();
  double start;
  long long done;
  int rate;
  {
    // The capture state is copied out so that the interpolation below runs without the lock and
    // does not hold up the audio callback. A capture with a device is left to its own callback.
    std::lock_guard lock(core.mutex);
    const auto& c = core.capture;
    if (!c.recording || c.device) return;
    start = c.startTime;
    done = c.framesDone;
    rate = c.rate;
  }
  // Counted from the capture's start, not from the last frame, so rounding never adds up: at 44100
  // Hz, 0.5 s is frame 22050, and with 21315 done this step writes 735.
  long long target = std::llround((now - start) * rate);
  if (target <= done) return;
  // A gap of over four seconds gets only its first four seconds of samples; framesDone still moves
  // to the target, so the rest is skipped.
  int n = int(std::min<long long>(target - done, rate * 4LL));
  std::vector<float> buf(size_t(n), 0.f);
  const auto& f = core.feed;
  if (!f.mono.empty()) {
    for (int i = 0; i < n; ++i) {
      double t = start + double(done + i) / rate;
      // Position in the feed, in its own frames: 0.5 s after the start of a 22050 Hz feed is
      // 11025. Positions before or past the feed keep the buffer's zeros.
      double x = (t - f.startTime) * f.rate;
      if (x < 0 || x > double(f.mono.size() - 1)) continue;
      size_t i0 = size_t(x);
      float fr = float(x - double(i0));
      // x may equal the last index; fr is then 0, so the 0 standing in for the next sample has no
      // weight.
      float a = f.mono[i0], b = i0 + 1 < f.mono.size() ? f.mono[i0 + 1] : 0.f;
      buf[size_t(i)] = a + (b - a) * fr;
    }
  }
  std::lock_guard lock(core.mutex);
  core.WriteCapture(buf.data(), n);
  core.capture.framesDone = target;
}
}  // namespace

// Core is shared between engines, so it is reset before this one's flags go in. A device that
// fails to open is not fatal: device_ stays 0, lockstep() becomes true and the frame end mixes
// with the output discarded.
AudioSystem::AudioSystem(Engine& e, bool headless) : engine_(e), headless_(headless) {
  auto& core = Core::Get();
  core.Reset();
  core.headless = headless;
  core.noMic = e.HasFlag("--no-mic");
  std::string micFile = e.Flag("--mic-file");
  // A recorded session hears only files (--mic-file, the script's mic), never a device: the
  // recording keeps what was heard by name and length, so that a replay hears the same.
  core.fileMic = headless || !micFile.empty() || e.HasFlag("--record");
  if (!headless && micFile.empty() && e.HasFlag("--record"))
    Log::Info("microphone: recording, so it hears only files (--mic-file, a script's mic)");
  g_system = this;
  int rate = detail::kDefaultRate;
  if (!headless) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("audio: no sound device (") + SDL_GetError() +
                   "); the game runs silently");
    } else {
      SDL_AudioSpec want{}, have{};
      want.freq = detail::kDefaultRate;
      want.format = AUDIO_F32SYS;
      want.channels = 2;
      want.samples = 512;
      // A recorded session mixes on the engine's clock, at the rate a replay mixes at.
      queued_ = e.HasFlag("--record");
      // A null callback puts SDL in queue mode, which SDL_QueueAudio needs. That mode allows no
      // changes, so SDL converts and the mix stays at 44100 Hz stereo; the callback mode takes the
      // device's own rate and channels.
      want.callback = queued_ ? nullptr : OutputCallback;
      device_ = SDL_OpenAudioDevice(
          nullptr, 0, &want, &have,
          queued_ ? 0 : SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
      if (!device_) {
        queued_ = false;
        Log::Warning(std::string("audio: no sound device (") + SDL_GetError() +
                     "); the game runs silently");
      } else {
        rate = have.freq;
        g_outChannels = std::max<int>(1, have.channels);
        Log::Info("audio: output at " + std::to_string(rate) + " Hz, " +
                  std::to_string(g_outChannels) + " channels");
      }
    }
  }
  {
    std::lock_guard lock(core.mutex);
    core.rate = rate;
    for (auto& g : core.groups)
      if (g->st) g->st->setSampleRate(uint(rate));
  }
  if (core.noMic) Log::Info("microphone: none (--no-mic)");
  if (!micFile.empty()) Microphone::HearFile(micFile);
  free_ = std::make_unique<AudioSource>();
  free_->OnAttach();
  // SDL opens devices paused. Sound starts only here, once the rate, channel count and free source
  // are in place.
  if (device_) SDL_PauseAudioDevice(device_, 0);
}

AudioSystem::~AudioSystem() {
  free_.reset();
  Microphone::End("");
  // Closed before Core is reset, so no callback can mix state that is being dropped, and without
  // holding the lock that callback takes.
  if (device_) SDL_CloseAudioDevice(device_);
  device_ = 0;
  Core::Get().Reset();
  if (g_system == this) g_system = nullptr;
}

AudioSystem* AudioSystem::Get() {
  return g_system;
}

int AudioSystem::outputRate() const {
  // The mutex is not recursive: calling this, or MixFrames, while holding it would deadlock.
  std::lock_guard lock(Core::Get().mutex);
  return Core::Get().rate;
}

void AudioSystem::MixFrames(int frames) {
  if (frames <= 0) return;
  auto& core = Core::Get();
  std::lock_guard lock(core.mutex);
  core.Mix(nullptr, frames, 2);
}

void AudioSystem::OnFrameEnd() {
  const double now = engine_.realtimeSinceStartup;
  // Capture goes first, so a clip being recorded already holds this frame's samples when the mixer
  // plays it.
  StepClockCapture(now);
  if (lockstep()) {
    // Also taken from total time: at 60 frames a second and 44100 Hz, n is 735 per frame, with no
    // drift from rounding.
    long long target = std::llround(now * outputRate());
    long long n = target - mixedFrames_;
    // After a long stall (a debugger, a slow machine) the clock skips rather than catching up.
    if (n > outputRate()) n = outputRate();
    if (queued_ && n > 0) {
      queueBuffer_.assign(size_t(n) * size_t(g_outChannels), 0.f);
      {
        auto& core = Core::Get();
        std::lock_guard lock(core.mutex);
        core.Mix(queueBuffer_.data(), int(n), g_outChannels);
      }
      // More than a quarter of a second waiting: the device has fallen behind; drop the backlog
      // rather than let the sound lag the picture.
      if (SDL_GetQueuedAudioSize(device_) > Uint32(outputRate() / 4 * g_outChannels * 4))
        SDL_ClearQueuedAudio(device_);
      SDL_QueueAudio(device_, queueBuffer_.data(), Uint32(queueBuffer_.size() * sizeof(float)));
    } else {
      MixFrames(int(n));
    }
    // Set to the target instead of adding n, so frames cut by the one-second limit are not asked
    // for again.
    mixedFrames_ = target;
  }
  if (engine_.frameCount % 120 == 0) Core::Get().PruneGroups();
}

void AudioSystem::OnSceneLoading(int index) {
  // Headless runs (tests) make each sound when it is first asked for and keep it.
  if (!headless_) SoundBank::OpenScene(index);
}

AudioSystem* InstallAudioSystem(Engine& e, bool headless) {
  auto s = std::make_unique<AudioSystem>(e, headless);
  // The engine takes ownership; the returned pointer is only borrowed.
  AudioSystem* raw = s.get();
  e.AddSystem(std::move(s));
  if (e.HasFlag("--voice-demo")) e.AddSystem(std::make_unique<VoiceDemo>(e));
  return raw;
}

// ---------------------------------------------------------------- spectrum and output

namespace {
struct FftPlan {
  kiss_fftr_cfg cfg = nullptr;
  std::vector<float> window;
  float windowSum = 1;
  std::vector<float> in;
  std::vector<kiss_fft_cpx> out;
  ~FftPlan() { kiss_fftr_free(cfg); }
};

// Plans are built once per size and kept. Their in and out buffers are reused by each call and
// nothing locks them, so spectra must be computed on one thread at a time.
FftPlan& Plan(int n2) {
  static std::map<int, std::unique_ptr<FftPlan>> plans;
  auto& p = plans[n2];
  if (!p) {
    p = std::make_unique<FftPlan>();
    p->cfg = kiss_fftr_alloc(n2, 0, nullptr, nullptr);
    p->window.resize(size_t(n2));
    p->in.resize(size_t(n2));
    p->out.resize(size_t(n2 / 2 + 1));
    double sum = 0;
    // Dividing by n2 - 1 makes the window symmetric: it starts and ends at 0.00006 and rises to
    // about 1 in the middle.
    const double k = 2 * M_PI / (n2 - 1);
    for (int i = 0; i < n2; ++i) {
      double w = 0.35875 - 0.48829 * std::cos(k * i) + 0.14128 * std::cos(2 * k * i) -
                 0.01168 * std::cos(3 * k * i);
      p->window[size_t(i)] = float(w);
      sum += w;
    }
    p->windowSum = float(sum);
  }
  return *p;
}

bool ValidCount(int count) {
  // A power of two shares no bit with the number below it: 1024 & 1023 is 0, while 1000 & 999 is
  // 992. The upper limit of 8192 doubles to 16384, the whole master ring.
  return count >= 64 && count <= 8192 && (count & (count - 1)) == 0;
}
}  // namespace

void ComputeSpectrum(const float* input, int n2, float* magnitudes) {
  FftPlan& p = Plan(n2);
  for (int i = 0; i < n2; ++i) p.in[size_t(i)] = input[i] * p.window[size_t(i)];
  kiss_fftr(p.cfg, p.in.data(), p.out.data());
  // Dividing by the window's sum makes levels independent of n2. A sine's other half lies in the
  // negative frequencies, which the real transform leaves out, hence a peak near 0.5. The last
  // bin, n2 / 2, is computed but not returned.
  const float scale = 1.f / p.windowSum;
  for (int k = 0; k < n2 / 2; ++k) {
    const auto& c = p.out[size_t(k)];
    magnitudes[k] = std::sqrt(c.r * c.r + c.i * c.i) * scale;
  }
}

void AudioListener::GetSpectrumData(std::vector<float>& samples, int channel) {
  GetSpectrumData(samples.data(), int(samples.size()), channel);
}

void AudioListener::GetSpectrumData(float* samples, int count, int channel) {
  if (!ValidCount(count)) {
    Log::Error("spectrum: " + std::to_string(count) +
               " bins asked; a power of two 64..8192 is needed");
    std::fill(samples, samples + std::max(0, count), 0.f);
    return;
  }
  static std::vector<float> buf;
  buf.resize(size_t(2 * count));
  {
    auto& core = Core::Get();
    channel = std::clamp(channel, 0, 1);
    std::lock_guard lock(core.mutex);
    // Oldest frame wanted, with the ring size added to keep it from going negative: masterPos 100
    // and count 1024 give 14436. The samples are copied under the lock and transformed after it is
    // released.
    int at = (core.masterPos - 2 * count + detail::kMasterRing) % detail::kMasterRing;
    for (int i = 0; i < 2 * count; ++i) {
      buf[size_t(i)] = core.master[size_t(2 * at + channel)];
      at = (at + 1) % detail::kMasterRing;
    }
  }
  ComputeSpectrum(buf.data(), 2 * count, samples);
}

void AudioListener::GetOutputData(std::vector<float>& samples, int channel) {
  GetOutputData(samples.data(), int(samples.size()), channel);
}

void AudioListener::GetOutputData(float* samples, int count, int channel) {
  // A longer request fills only its first 8192 entries and leaves the others as they were.
  count = std::clamp(count, 0, detail::kMasterRing / 2);
  if (count == 0) return;
  auto& core = Core::Get();
  channel = std::clamp(channel, 0, 1);
  std::lock_guard lock(core.mutex);
  int at = (core.masterPos - count + detail::kMasterRing) % detail::kMasterRing;
  for (int i = 0; i < count; ++i) {
    samples[i] = core.master[size_t(2 * at + channel)];
    at = (at + 1) % detail::kMasterRing;
  }
}

float AudioListener::volume() {
  std::lock_guard lock(Core::Get().mutex);
  return Core::Get().masterVolume;
}

void AudioListener::SetVolume(float v) {
  std::lock_guard lock(Core::Get().mutex);
  // NaN would pass through clamp and spread into the mix, so a value that is not finite becomes
  // full volume.
  Core::Get().masterVolume = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 1.f;
}

}  // namespace vurble
