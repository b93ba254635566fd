#pragma once
// The runner's --voice-demo: listens on the first microphone, records while someone speaks and
// plays the recording back through the creature-voice group, over whatever scene is running.
// It is a check of the whole audio path in a window (speak, hear it back pitched) and headless
// with --mic-file.
#include "platform/audio/AudioMixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace vurble {

class AudioSource;

class VoiceDemo : public System {
 public:
  explicit VoiceDemo(Engine& e) : engine_(e) {}
  void OnAfterUpdate(float dt) override;

 private:
  enum class State { Off, Waiting, Listening, Recording, Replaying };
  void StartListening();
  Engine& engine_;
  State state_ = State::Off;
  AudioMixerPtr mixer_;
  AudioMixerGroupPtr group_;
  Ref<GameObject> holder_;
  AudioSource* source_ = nullptr;
  std::string device_;
  double since_ = 0, lastLoud_ = 0, captureStart_ = 0;
};

}  // namespace vurble
