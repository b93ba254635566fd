#pragma once
// The audio system: owns the output device and the mixer's clock. With a sound device the mixer
// runs in the device's callback (44.1 kHz or the device's rate); headless, or when the machine
// has no sound device, it runs in lockstep with the engine's clock and mixes exactly the samples
// of each frame at the end of the frame, so levels, capture positions and playback are the same
// on every run. A recorded window session (--record) mixes in lockstep too and queues each
// frame's samples to the device, so that its replay hears and ends every sound on the same frame.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace vurble {

class AudioSource;

class AudioSystem : public System {
 public:
  AudioSystem(Engine& e, bool headless);
  ~AudioSystem() override;
  void OnFrameEnd() override;
  // The window keeps the sounds of the scene opening and of those it leads to, made ahead.
  void OnSceneLoading(int index) override;

  static AudioSystem* Get();  // the installed one, or nullptr
  int outputRate() const;
  bool deviceOpen() const { return device_ != 0; }
  bool lockstep() const { return device_ == 0 || queued_; }
  // Mixes frames of output now (lockstep mode; tests and benchmarks).
  void MixFrames(int frames);
  // The source of AudioSource::PlayClipAtPoint, on no object.
  AudioSource& freeSource() { return *free_; }

 private:
  Engine& engine_;
  bool headless_ = false;
  unsigned device_ = 0;
  bool queued_ = false;  // the device plays what the lockstep mixer queues
  long long mixedFrames_ = 0;
  std::vector<float> queueBuffer_;
  std::unique_ptr<AudioSource> free_;
};

// Called by the runner once the flags are known (reads --mic-file and --no-mic).
AudioSystem* InstallAudioSystem(Engine& e, bool headless);

// What is being heard: the master output after every group.
class AudioListener {
 public:
  // The spectrum of the last 2 × count output samples of a channel: count magnitudes (count a
  // power of two, 64..8192; 1024 as the room uses) with a Blackman-Harris window. A full-scale
  // sine reads about 0.5 in its peak bin; bin k is k × rate / (2 × count) Hz.
  static void GetSpectrumData(std::vector<float>& samples, int channel = 0);
  static void GetSpectrumData(float* samples, int count, int channel = 0);
  // The last samples.size() (up to 8192) output samples of a channel.
  static void GetOutputData(std::vector<float>& samples, int channel = 0);
  static void GetOutputData(float* samples, int count, int channel = 0);
  static float volume();  // master level 0..1
  static void SetVolume(float v);
};

// Window and magnitudes used by GetSpectrumData, over any buffer (exposed for tests/benchmarks).
void ComputeSpectrum(const float* input, int n2, float* magnitudes);

}  // namespace vurble
