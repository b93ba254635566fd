#pragma once
// The listening object's microphone: measures the level of what the microphone hears every
// frame, opens the listening window, records while the player speaks and replays the recording
// through the pet's voice group of the mixer.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Behaviour.h"

namespace vurble {

class AudioSource;
class SlushanjeISmaranje;

class MicControlC : public Behaviour {
 public:
  VURBLE_COMPONENT(MicControlC)
  MicControlC();

  std::string selectedDevice;
  float sensitivity = 100;
  float loudness = 0;
  float sourceVolume = 80;
  bool buttonToSpeak = false;
  int minFreq = 0, maxFreq = 0;
  bool micSelected = false;
  float mTimer = 0;
  float mRefTime = 10;
  int amountSamples = 256;
  AudioMixerPtr mixer;
  bool slusha = false;
  bool snima = false;
  Ref<SlushanjeISmaranje> SlushanjeSkripta;
  float PragCula = 50;
  float Vreme = 0;
  bool Provera = false;
  bool cuo = false;
  bool prestaoSnimanje = false;
  // The microphone stays on through the bored reaction: a loud frame then ends the reaction
  // and the pet records, so a phrase begun while it yawns is not lost.
  bool slushaUSmaranju = false;
  // Where the recording began in the looping clip (the capture position at the first loud
  // frame), and how much of the sound before it the replay keeps, in seconds.
  int PocetakSnimka = 0;
  float PredSnimak = 0.15f;
  // Longest wait for the first captured sample, in seconds of real time.
  float CekanjeMikrofona = 1;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ProveriSlushanje();
  void Snimaj();
  void PozoviOpetProveru();
  // Starts capture into a fresh looping clip and makes it the source's clip; false when there
  // is no device to capture from.
  bool StartMicrophone();
  void StopMicrophone();
  void AudioVolume();
  float GetAveragedVolume();
  void GetMicCaps();

  Routine Slushaj();
  Routine Proveravanje();
  Routine PocinjeSnimanje();

  AudioSource* izvor() const;

 private:
  void ZaustaviIPusti();  // stop and replay, once per cycle
  void NistaNijeCuo();    // ends the listening window as if nothing was heard
  AudioClipPtr snimak_;   // the clip being captured (kept for the replay)
};

}  // namespace vurble
