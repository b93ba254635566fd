#pragma once
// A sound source on a game object: plays a clip (once or looping) at a volume into a mixer
// group, and keeps the last samples it produced for level measurement. Switching the object
// off (or disabling the component) stops it.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Object.h"

namespace vurble {

namespace detail {
struct Voice;
}

class AudioSource : public Component {
 public:
  VURBLE_COMPONENT(AudioSource)
  AudioSource();
  explicit AudioSource(AudioClipPtr clip, bool loop = false, float volume = 1.f);
  ~AudioSource() override;

  // ---- settings (set from the main thread)
  const AudioClipPtr& clip() const { return clip_; }
  void SetClip(AudioClipPtr clip);  // stops the source when it changes
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  float volume() const { return volume_; }
  void SetVolume(float v);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float p);  // playback speed factor, 0.05..4 (changes the pitch too)
  bool mute() const { return mute_; }
  void SetMute(bool m);
  const AudioMixerGroupPtr& outputAudioMixerGroup() const { return group_; }
  void SetOutputAudioMixerGroup(AudioMixerGroupPtr group);  // nullptr: the master output
  bool playOnAwake = false;  // plays when the component becomes active and enabled

  // ---- playback
  void Play();  // from the start (or the position set with SetTime / SetTimeSamples)
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;
  // Plays a clip over whatever this source plays, at volume() * volumeScale, once.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.f);
  // Plays a clip once on the master output without a source of one's own (the scene may be
  // unloading); up to 8 at a time, the oldest giving way.
  static void PlayClipAtPoint(const AudioClipPtr& clip, float volume = 1.f);
  // Position in the clip, in seconds / frames.
  float time() const;
  void SetTime(float seconds);
  int timeSamples() const;
  void SetTimeSamples(int frames);

  // The last samples.size() samples (up to 4096) this source produced on a channel (0 left,
  // 1 right), after its volume and before its group's level and effect; zeros while silent.
  void GetOutputData(std::vector<float>& samples, int channel) const;
  void GetOutputData(float* samples, int count, int channel) const;

  // ---- component hooks
  void DumpInfo(std::string& out) const override;  // " sound: <clip name>" while playing
  void OnAttach() override;
  void OnDetach() override;
  void OnActiveAndEnabledChanged(bool now) override;

 private:
  void Sync();  // copies the settings into the voice (under the audio lock)
  AudioClipPtr clip_;
  AudioMixerGroupPtr group_;
  bool loop_ = false;
  float volume_ = 1.f;
  float pitch_ = 1.f;
  bool mute_ = false;
  std::unique_ptr<detail::Voice> voice_;
  std::vector<AudioClipPtr> oneShotClips_;  // keeps one-shot clips alive while they play
};

}  // namespace vurble
