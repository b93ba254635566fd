#pragma once
// Mixer groups: every source plays into a group (or straight into the master output). A group
// has a level in decibels, which can be exposed under a parameter name ("pricanjeAtten") and set
// by name, and an optional pitch-shift effect (SoundTouch) that makes a voice sound like a small
// cartoon creature.
//
//   auto mixer = AudioMixer::Create("PetMixer");
//   auto voice = mixer->AddGroup("Pricanje", {.volumeParameter = "pricanjeAtten",
//                                             .pitchSemitones = kCreatureVoiceSemitones});
//   source->SetOutputAudioMixerGroup(voice);
//   mixer->SetFloat("pricanjeAtten", -80.f);   // silent; 0 is unity
//
// The pitch effect's output starts ~0.1 s after its input: when a source starts playing into a
// pitch group that was idle, the mixer reads that much of the clip ahead so the shifted sound
// begins with the clip's start (not for a clip that is still being captured).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vurble {

// The pet's voice shift in semitones (formants move with the pitch: a small creature).
inline constexpr float kCreatureVoiceSemitones = 6.f;
// At or below this level a group is silent.
inline constexpr float kSilentDb = -80.f;

namespace detail {
struct GroupState;
}

class AudioMixer;

struct AudioMixerGroupOptions {
  std::string volumeParameter;  // exposed name of the group's level in dB; empty: not exposed
  float volumeDb = 0;           // initial level
  float pitchSemitones = 0;     // 0: no pitch effect
  std::string pitchParameter;   // exposed name of the shift in semitones (only with an effect)
};

class AudioMixerGroup {
 public:
  ~AudioMixerGroup();
  const std::string& name() const { return name_; }
  AudioMixer* mixer() const { return mixer_; }
  float volumeDb() const;
  void SetVolumeDb(float db);
  bool hasPitchEffect() const;
  float pitchSemitones() const;
  void SetPitchSemitones(float semitones);  // only when the group was made with an effect
  // Latency of the pitch effect in frames (0 without one).
  int effectLatency() const;

  // internal
  AudioMixerGroup(AudioMixer* mixer, std::string name, const AudioMixerGroupOptions& o);
  detail::GroupState* state() const { return state_.get(); }
  const AudioMixerGroupOptions& options() const { return options_; }

 private:
  AudioMixer* mixer_;
  std::string name_;
  AudioMixerGroupOptions options_;
  std::shared_ptr<detail::GroupState> state_;
};

using AudioMixerGroupPtr = std::shared_ptr<AudioMixerGroup>;

class AudioMixer {
 public:
  static std::shared_ptr<AudioMixer> Create(std::string name);
  const std::string& name() const { return name_; }

  AudioMixerGroupPtr AddGroup(std::string groupName, AudioMixerGroupOptions options = {});
  AudioMixerGroupPtr FindGroup(std::string_view groupName) const;
  const std::vector<AudioMixerGroupPtr>& groups() const { return groups_; }

  // Exposed parameters by name: a group's level in dB or its pitch in semitones. An unknown
  // name writes a log line and returns false.
  bool SetFloat(std::string_view parameter, float value);
  bool GetFloat(std::string_view parameter, float& value) const;

  explicit AudioMixer(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
  std::vector<AudioMixerGroupPtr> groups_;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;

// decibels <-> linear gain; kSilentDb and below is 0.
float DbToGain(float db);
float GainToDb(float gain);

}  // namespace vurble
