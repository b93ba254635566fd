/*
 * Gives the main thread named controls over the mixer's groups. An AudioMixerGroup shares its
 * GroupState with the audio core: setters store level and pitch there under the audio lock, and
 * the core applies them when it mixes the next block. AudioMixer keeps the groups and routes a
 * parameter name to the level or pitch of the first group that exposes it.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/audio/AudioCore.h"
#include "platform/core/Log.h"

namespace vurble {

float DbToGain(float db) {
  // The negated test also sends NaN to silence. Above it, 20 dB is a factor of 10, so -20 dB gives
  // 0.1 and 0 dB gives 1.
  if (!(db > kSilentDb)) return 0.f;
  return std::pow(10.f, std::min(db, 24.f) / 20.f);
}

float GainToDb(float gain) {
  if (!(gain > 0.0001f)) return kSilentDb;
  return std::max(kSilentDb, 20.f * std::log10(gain));
}

AudioMixerGroup::AudioMixerGroup(AudioMixer* mixer, std::string name,
                                 const AudioMixerGroupOptions& o)
    : mixer_(mixer),
      name_(std::move(name)),
      options_(o),
      state_(std::make_shared<detail::GroupState>()) {
  auto& core = detail::Core::Get();
  state_->name = name_;
  state_->volumeDb = o.volumeDb;
  // The applied gain starts at its target; otherwise the first block would ramp from the default
  // of 1.
  state_->gain = DbToGain(o.volumeDb);
  // Decided here for good: a group created with 0 semitones has no effect, and SetPitchSemitones
  // refuses it later.
  state_->effect = o.pitchSemitones != 0.f;
  state_->semitones = o.pitchSemitones;
  // The effect must be complete before AddGroup makes the group visible to the audio callback,
  // which uses st whenever effect is set.
  if (state_->effect) core.SetupEffect(*state_);
  core.AddGroup(state_);
}

AudioMixerGroup::~AudioMixerGroup() = default;

float AudioMixerGroup::volumeDb() const {
  std::lock_guard lock(detail::Core::Get().mutex);
  return state_->volumeDb;
}

void AudioMixerGroup::SetVolumeDb(float db) {
  // Clamping does not remove a NaN, so it is refused here and the old level stays.
  if (!std::isfinite(db)) {
    Log::Error("mixer group " + name_ + ": level is not a number");
    return;
  }
  std::lock_guard lock(detail::Core::Get().mutex);
  // Only the target changes; the mixer ramps to it over the next block, but a silent level takes
  // effect at once.
  state_->volumeDb = std::clamp(db, kSilentDb, 20.f);
}

bool AudioMixerGroup::hasPitchEffect() const {
  return state_->effect;
}

float AudioMixerGroup::pitchSemitones() const {
  std::lock_guard lock(detail::Core::Get().mutex);
  return state_->semitones;
}

void AudioMixerGroup::SetPitchSemitones(float semitones) {
  if (!state_->effect) {
    Log::Warning("mixer group " + name_ + " has no pitch effect");
    return;
  }
  semitones = std::clamp(std::isfinite(semitones) ? semitones : 0.f, -24.f, 24.f);
  std::lock_guard lock(detail::Core::Get().mutex);
  state_->semitones = semitones;
  state_->st->setPitchSemiTones(double(semitones));
}

int AudioMixerGroup::effectLatency() const {
  return state_->effect ? state_->latency : 0;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
  return std::make_shared<AudioMixer>(std::move(name));
}

AudioMixerGroupPtr AudioMixer::AddGroup(std::string groupName, AudioMixerGroupOptions options) {
  auto g = std::make_shared<AudioMixerGroup>(this, std::move(groupName), options);
  groups_.push_back(g);
  return g;
}

// With duplicate names the group added first is found.
AudioMixerGroupPtr AudioMixer::FindGroup(std::string_view groupName) const {
  for (auto& g : groups_)
    if (g->name() == groupName) return g;
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  for (auto& g : groups_) {
    // An empty parameter name means not exposed, so an empty request matches nothing. True says
    // that the name was found; a level that is not finite is still refused by the setter.
    if (!g->options().volumeParameter.empty() && g->options().volumeParameter == parameter) {
      g->SetVolumeDb(value);
      return true;
    }
    if (!g->options().pitchParameter.empty() && g->options().pitchParameter == parameter) {
      g->SetPitchSemitones(value);
      return true;
    }
  }
  Log::Error("mixer " + name_ + " exposes no parameter " + std::string(parameter));
  return false;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
  for (auto& g : groups_) {
    if (!g->options().volumeParameter.empty() && g->options().volumeParameter == parameter) {
      value = g->volumeDb();
      return true;
    }
    if (!g->options().pitchParameter.empty() && g->options().pitchParameter == parameter) {
      value = g->pitchSemitones();
      return true;
    }
  }
  // A miss leaves value untouched and, unlike in SetFloat, is not logged.
  return false;
}

}  // namespace vurble
