/*
 * Cycles once per frame through waiting for the microphone, listening, recording and replaying,
 * then begins again with a new clip. While capturing, the source plays the microphone clip live
 * with its group set to kSilentDb, and the level read from the source decides when speech starts
 * and stops. For the replay the same clip is played from the source with the group back at 0 dB.
 */
#include "platform/audio/VoiceDemo.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/core/Log.h"

namespace vurble {

namespace {
constexpr float kThreshold = 0.04f;  // mean absolute level that counts as speech
std::string Seconds(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", s);
  return buf;
}
}  // namespace

void VoiceDemo::StartListening() {
  source_->Stop();
  mixer_->SetFloat("demoAtten", kSilentDb);
  auto clip = Microphone::Start(device_, true, 10, 44100);
  // With the state Off and holder_ already made, later frames do nothing, so a failed start leaves
  // the demo idle.
  if (!clip) {
    state_ = State::Off;
    return;
  }
  source_->SetClip(clip);
  captureStart_ = engine_.realtimeSinceStartup;
  state_ = State::Waiting;
}

void VoiceDemo::OnAfterUpdate(float) {
  const double now = engine_.realtimeSinceStartup;
  if (!holder_) {
    // Made on the first frame and kept across scene loads.
    auto devs = Microphone::devices();
    if (devs.empty()) {
      // since_ doubles as a "warned already" flag here, so the devices are checked again each
      // frame but the warning is not repeated.
      if (state_ != State::Off || since_ == 0) Log::Warning("voice demo: no microphone");
      since_ = 1;
      state_ = State::Off;
      return;
    }
    device_ = devs.front();
    mixer_ = AudioMixer::Create("VoiceDemo");
    group_ = mixer_->AddGroup(
        "Voice", {.volumeParameter = "demoAtten", .pitchSemitones = kCreatureVoiceSemitones});
    GameObject* go = engine_.CreateObject("VoiceDemo");
    engine_.DontDestroyOnLoad(go);
    holder_ = go;
    source_ = go->AddComponent<AudioSource>();
    source_->SetLoop(true);
    source_->SetOutputAudioMixerGroup(group_);
    Log::Info("voice demo: speak into " + device_ + "; you will hear it back");
    StartListening();
    return;
  }
  std::vector<float> last(256);
  source_->GetOutputData(last, 0);
  double sum = 0;
  for (float x : last) sum += std::abs(x);
  const bool loud = sum / 256 > kThreshold;
  switch (state_) {
    case State::Off:
      break;
    case State::Waiting:
      if (Microphone::GetPosition(device_) >= 1) {
        source_->Play();
        state_ = State::Listening;
        since_ = now;
      }
      break;
    case State::Listening:
      if (loud) {
        Log::Info("voice demo: recording");
        state_ = State::Recording;
        since_ = lastLoud_ = now;
      } else if (now - since_ > 3) {
        StartListening();  // a fresh clip, so a replay never reaches back too far
      }
      break;
    case State::Recording:
      if (loud) lastLoud_ = now;
      // One second of quiet ends the take, so shorter pauses between words do not; seven seconds
      // end it regardless.
      if (now - lastLoud_ >= 1 || now - since_ >= 7) {
        double length = now - captureStart_;
        source_->Stop();
        Microphone::End(device_);
        // Raised only after Stop, or the live input would be heard.
        mixer_->SetFloat("demoAtten", 0.f);
        source_->SetLoop(false);
        source_->Play();
        Log::Info("voice demo: replaying " + Seconds(length) + " s");
        state_ = State::Replaying;
        since_ = now;
        // While Replaying, lastLoud_ holds the replay's length in seconds, not a time. The next
        // recording sets it to a time again.
        lastLoud_ = length;
      }
      break;
    case State::Replaying:
      if (now - since_ >= lastLoud_ || !source_->isPlaying()) {
        source_->SetLoop(true);
        StartListening();
      }
      break;
  }
}

}  // namespace vurble
