/*
 * Keeps a sound source's settings on the main thread and mirrors them into a detail::Voice, which
 * the mixer reads under Core's mutex. Setters change the member first, then Sync copies the
 * settings across; position and play flags live in the voice alone. The voice holds plain pointers
 * to clips, so clip_ and oneShotClips_ must keep those clips alive until the voice has let go of
 * them. A voice is in Core's list only between OnAttach and OnDetach.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/audio/AudioCore.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"

namespace vurble {

using detail::Core;

AudioSource::AudioSource() : voice_(std::make_unique<detail::Voice>()) {
  oneShotClips_.resize(detail::kOneShots);
}

AudioSource::AudioSource(AudioClipPtr clip, bool loop, float volume) : AudioSource() {
  clip_ = std::move(clip);
  loop_ = loop;
  volume_ = std::clamp(volume, 0.f, 1.f);
  Sync();
}

// The core's list holds a plain pointer to the voice, so it must be taken out before voice_ is
// freed. Detaching twice is harmless: the registered flag ends the second call.
AudioSource::~AudioSource() {
  OnDetach();
}

void AudioSource::OnAttach() {
  auto& core = Core::Get();
  std::lock_guard lock(core.mutex);
  if (voice_->registered) return;
  // Room for 512 voices up front, so that adding one doesn't normally reallocate while the audio
  // side waits for the lock.
  core.voices.reserve(512);
  core.voices.push_back(voice_.get());
  voice_->registered = true;
}

void AudioSource::OnDetach() {
  auto& core = Core::Get();
  std::lock_guard lock(core.mutex);
  if (!voice_->registered) return;
  auto& v = core.voices;
  v.erase(std::remove(v.begin(), v.end(), voice_.get()), v.end());
  voice_->registered = false;
  voice_->playing = false;
  for (auto& s : voice_->shots) s.active = false;
}

void AudioSource::OnActiveAndEnabledChanged(bool now) {
  if (!now) {
    // Stop ends only the main clip; one-shots have their own flags and are cleared separately.
    Stop();
    std::lock_guard lock(Core::Get().mutex);
    for (auto& s : voice_->shots) s.active = false;
  } else if (playOnAwake) {
    Play();
  }
}

// Copies the settings in one locked step, so a mix never sees half of a change. Position and play
// flags stay as they are, so a new volume doesn't interrupt the sound.
void AudioSource::Sync() {
  std::lock_guard lock(Core::Get().mutex);
  voice_->clip = clip_.get();
  voice_->group = group_ ? group_->state() : nullptr;
  voice_->loop = loop_;
  voice_->volume = volume_;
  voice_->pitch = pitch_;
  voice_->mute = mute_;
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  // Keeps the previous clip alive until Sync has replaced the voice's pointer to it.
  AudioClipPtr old = std::move(clip_);
  clip_ = std::move(clip);
  {
    std::lock_guard lock(Core::Get().mutex);
    voice_->playing = false;
    voice_->pos = 0;
  }
  Sync();
  // old is released here, after the audio side stopped reading it.
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  Sync();
}

void AudioSource::SetVolume(float v) {
  // The isfinite test is needed because std::clamp lets a NaN through.
  volume_ = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
  Sync();
}

void AudioSource::SetPitch(float p) {
  pitch_ = std::isfinite(p) ? std::clamp(p, 0.05f, 4.f) : 1.f;
  Sync();
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  Sync();
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroupPtr group) {
  // Held until the function returns, so the old group outlives the voice's use of its state.
  AudioMixerGroupPtr old = std::move(group_);
  group_ = std::move(group);
  Sync();
}

void AudioSource::Play() {
  if (!clip_) {
    Log::Warning("sound source on " + (gameObject() ? gameObject()->name : std::string("?")) +
                 " has no clip to play");
    return;
  }
  Sync();
  std::lock_guard lock(Core::Get().mutex);
  // A running source restarts, while a paused or stopped one goes on from pos: paused at frame
  // 30000 it resumes there, playing at 30000 it jumps to 0. A position at or past the end also
  // becomes 0.
  if (voice_->playing && !voice_->paused) voice_->pos = 0;
  if (voice_->pos >= clip_->samples()) voice_->pos = 0;
  voice_->playing = true;
  voice_->paused = false;
  voice_->started = true;
}

void AudioSource::Stop() {
  std::lock_guard lock(Core::Get().mutex);
  voice_->playing = false;
  voice_->paused = false;
  voice_->started = false;
  voice_->pos = 0;
}

void AudioSource::Pause() {
  std::lock_guard lock(Core::Get().mutex);
  if (voice_->playing) voice_->paused = true;
}

void AudioSource::UnPause() {
  std::lock_guard lock(Core::Get().mutex);
  if (voice_->playing && voice_->paused) voice_->started = true;
  voice_->paused = false;
}

bool AudioSource::isPlaying() const {
  std::lock_guard lock(Core::Get().mutex);
  return voice_->playing && !voice_->paused;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip) {
    Log::Warning("sound source on " + (gameObject() ? gameObject()->name : std::string("?")) +
                 " was given no clip to play once");
    return;
  }
  // Declared outside the locked block, so a replaced clip is released after the lock is given up.
  AudioClipPtr old;
  {
    std::lock_guard lock(Core::Get().mutex);
    auto& v = *voice_;
    int slot = -1;
    for (int i = 0; i < detail::kOneShots && slot < 0; ++i)
      if (!v.shots[size_t(i)].active) slot = i;
    if (slot < 0) slot = v.nextShot;  // all busy: the oldest gives way
    // With 8 slots all busy and nextShot at 3, slot 3 is replaced and nextShot becomes 4.
    v.nextShot = (slot + 1) % detail::kOneShots;
    old = std::move(oneShotClips_[size_t(slot)]);
    oneShotClips_[size_t(slot)] = clip;
    v.shots[size_t(slot)] = {clip.get(), 0.0, std::clamp(volumeScale, 0.f, 4.f), true};
  }
}

void AudioSource::PlayClipAtPoint(const AudioClipPtr& clip, float volume) {
  if (AudioSystem* a = AudioSystem::Get()) a->freeSource().PlayOneShot(clip, volume);
}

float AudioSource::time() const {
  std::lock_guard lock(Core::Get().mutex);
  return clip_ ? float(voice_->pos / clip_->frequency()) : 0.f;
}

void AudioSource::SetTime(float seconds) {
  if (!clip_) return;
  SetTimeSamples(int(std::lround(double(seconds) * clip_->frequency())));
}

int AudioSource::timeSamples() const {
  std::lock_guard lock(Core::Get().mutex);
  return int(voice_->pos);
}

void AudioSource::SetTimeSamples(int frames) {
  if (!clip_) return;
  std::lock_guard lock(Core::Get().mutex);
  // The inner max keeps the bounds in order for an empty clip; with 1000 frames the highest
  // position is 999.
  voice_->pos = std::clamp(frames, 0, std::max(0, clip_->samples() - 1));
}

void AudioSource::GetOutputData(std::vector<float>& samples, int channel) const {
  GetOutputData(samples.data(), int(samples.size()), channel);
}

void AudioSource::GetOutputData(float* samples, int count, int channel) const {
  count = std::clamp(count, 0, detail::kSourceRing);
  channel = std::clamp(channel, 0, 1);
  std::lock_guard lock(Core::Get().mutex);
  // Adding the ring size keeps the remainder from going negative. With a ring of 4096, ringPos 100
  // and count 256, reading starts at 3940 and wraps to end at 99.
  int at = (voice_->ringPos - count + detail::kSourceRing) % detail::kSourceRing;
  for (int i = 0; i < count; ++i) {
    samples[i] = voice_->ring[size_t(2 * at + channel)];
    at = (at + 1) % detail::kSourceRing;
  }
}

void AudioSource::DumpInfo(std::string& out) const {
  if (clip_ && isPlaying()) out += " sound: " + clip_->name();
}

}  // namespace vurble
