#pragma once
// Inside the audio layer: the state the mixer shares between the main thread and the audio
// callback, guarded by one short lock. Nothing here allocates while the lock is held by the
// audio side.
#include <SoundTouch.h>

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vurble::detail {

inline constexpr int kMaxBlock = 1024;     // frames mixed at a time
inline constexpr int kSourceRing = 4096;   // frames of output kept per source
inline constexpr int kMasterRing = 16384;  // frames of master output kept (spectrum, output)
inline constexpr int kOneShots = 8;        // one-shot clips a source can play at once
inline constexpr int kDefaultRate = 44100;

struct GroupState {
  std::string name;
  float volumeDb = 0;
  float gain = 1;  // applied in the last block (ramped towards the target)
  bool effect = false;
  float semitones = 0;
  std::unique_ptr<soundtouch::SoundTouch> st;
  int latency = 0;      // frames
  int primeFrames = 0;  // input read ahead on a restart
  bool restart = true;
  bool idle = true;
  long long quietFrames = 0;  // frames fed since the last voice stopped
  int playingNow = 0;
  std::array<float, 2 * kMaxBlock> buf{};
};

struct OneShot {
  AudioClip* clip = nullptr;
  double pos = 0;
  float volume = 1;
  bool active = false;
};

struct Voice {
  AudioClip* clip = nullptr;  // kept alive by the owning source
  GroupState* group = nullptr;
  double pos = 0;  // frames into the clip
  bool playing = false;
  bool paused = false;
  bool started = false;  // Play() since the last block
  bool loop = false;
  bool mute = false;
  float volume = 1;
  float pitch = 1;
  bool registered = false;
  std::array<OneShot, kOneShots> shots{};
  int nextShot = 0;
  std::array<float, 2 * kSourceRing> ring{};  // interleaved stereo
  int ringPos = 0;
};

struct Capture {
  bool recording = false;
  AudioClipPtr clipHold;  // main thread only
  AudioClip* clip = nullptr;
  int pos = 0;
  bool loop = true;
  int rate = kDefaultRate;
  // Clock-driven capture (file or silent microphone).
  double startTime = 0;
  long long framesDone = 0;
  unsigned device = 0;  // SDL capture device, 0 when driven by the clock
  std::string deviceName;
};

struct MicFeed {
  std::vector<float> mono;
  int rate = kDefaultRate;
  double startTime = 0;
};

class Core {
 public:
  static Core& Get();
  std::mutex mutex;

  // ---- under the lock
  int rate = kDefaultRate;
  float masterVolume = 1, masterGain = 1;
  // The output limiter: the gain it applies now (1: none), so the sum of overlapping sounds
  // never reaches full scale.
  float limiterGain = 1;
  std::vector<Voice*> voices;
  std::vector<std::shared_ptr<GroupState>> groups;
  std::array<float, 2 * kMasterRing> master{};
  int masterPos = 0;
  Capture capture;

  // ---- main thread only
  bool headless = true;
  bool noMic = false;
  bool fileMic = false;  // the microphone is the (possibly silent) file microphone
  MicFeed feed;

  // Mixes frames of output into out (interleaved, outChannels; may be null to discard).
  // The caller holds the lock.
  void Mix(float* out, int frames, int outChannels);
  // Writes captured mono samples into the capture clip. The caller holds the lock.
  void WriteCapture(const float* mono, int n);
  void AddGroup(std::shared_ptr<GroupState> g);
  void PruneGroups();
  // Creates the pitch effect of a group (main thread).
  void SetupEffect(GroupState& g);
  // Drops everything that belonged to the last engine.
  void Reset();

 private:
  void MixBlock(float* out, int n, int outChannels);
  void RenderVoice(Voice& v, float* dst, int n, bool writeRing);
  void Prime(GroupState& g);
  std::array<float, 2 * kMaxBlock> tmp_{}, sum_{};
};

// The output never goes above this peak (about -1 dB below full scale): the mixer's headroom.
inline constexpr float kOutputCeiling = 0.89f;
// How fast the limiter lets the level back up after a peak (seconds to close most of the gap).
inline constexpr float kLimiterRelease = 0.08f;

// Current engine time in seconds of real time (the virtual clock when headless), 0 without one.
double Now();

}  // namespace vurble::detail
