/*
 * Listens for the player's voice, records it and plays it back. Slushaj opens a looping capture
 * and plays it through the muted source, so that Update can measure its loudness; whether a voice
 * was heard goes to SlushanjeISmaranje. Snimaj then marks the start of the speech in the running
 * capture, and Proveravanje and PocinjeSnimanje decide when it is over. ZaustaviIPusti ends the
 * capture, opens the mixer and replays from the mark. The routines and Update talk through the
 * bool flags, which OnDisable clears for the next round.
 */
#include "room/listen/MicControlC.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "room/listen/ListenMessages.h"
#include "room/listen/SlushanjeISmaranje.h"

namespace vurble {

namespace {
// "No microphone" is said once a run.
bool g_rekaoBezMikrofona = false;
[[maybe_unused]] const bool kReset =
    StaticReset::Add("MicControlC", [] { g_rekaoBezMikrofona = false; });
}  // namespace

namespace {
constexpr const char* kAtten = "pricanjeAtten";
constexpr int kDuzinaSnimka = 10;  // seconds of the looping capture clip

std::string Sekunde(double s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", s);
  return buf;
}
}  // namespace

MicControlC::MicControlC() {
  On(msg::ProveriSlushanje, [this] { ProveriSlushanje(); });
  On(msg::Snimaj, [this] { Snimaj(); });
  On(msg::PozoviOpetProveru, [this] { PozoviOpetProveru(); });
  On(msg::StartMicrophone, [this] { StartMicrophone(); });
  On(msg::StopMicrophone, [this] { StopMicrophone(); });
}

AudioSource* MicControlC::izvor() const {
  return gameObject() ? gameObject()->GetComponent<AudioSource>() : nullptr;
}

void MicControlC::Awake() {
  if (!SlushanjeSkripta) SlushanjeSkripta = gameObject()->GetComponent<SlushanjeISmaranje>();
  if (!izvor()) Log::Error("MicControlC, the listening object has no sound source");
  if (!mixer) Log::Error("MicControlC, no mixer: the replay cannot be muted or opened");
}

void MicControlC::OnEnable() {
  if (AudioSource* s = izvor()) s->SetLoop(true);
  // Muted before listening starts, so the player does not hear their own voice while the source
  // plays it for measuring.
  if (mixer) mixer->SetFloat(kAtten, kSilentDb);
  const auto devs = Microphone::devices();
  if (!devs.empty()) {
    selectedDevice = devs.front();
    GetMicCaps();
  } else {
    // An empty name is the mark for no microphone that Slushaj, StartMicrophone and StopMicrophone
    // test.
    selectedDevice.clear();
  }
}

void MicControlC::GetMicCaps() {
  Microphone::GetDeviceCaps(selectedDevice, minFreq, maxFreq);
  if (minFreq == 0 && maxFreq == 0) maxFreq = 44100;
}

void MicControlC::OnDisable() {
  StopMicrophone();
  // The voice group is closed at once, so nothing left in the pitch effect is heard either.
  if (mixer) mixer->SetFloat(kAtten, kSilentDb);
  StopRoutine("Slushaj");
  StopRoutine("Proveravanje");
  StopRoutine("PocinjeSnimanje");
  // prestaoSnimanje is cleared here and not after a replay: until the object is switched off,
  // ZaustaviIPusti returns at once.
  slusha = snima = Provera = cuo = prestaoSnimanje = slushaUSmaranju = false;
}

void MicControlC::ProveriSlushanje() {
  StartRoutine("Slushaj", Slushaj());
}

// Gives the source the new clip but does not play it; the caller does, which lets Slushaj wait for
// the first sample.
bool MicControlC::StartMicrophone() {
  AudioSource* s = izvor();
  if (selectedDevice.empty() || !s) return false;
  snimak_ = Microphone::Start(selectedDevice, true, kDuzinaSnimka, maxFreq);
  if (!snimak_) return false;
  s->SetClip(snimak_);
  mTimer = 0;
  return true;
}

void MicControlC::StopMicrophone() {
  if (AudioSource* s = izvor()) s->Stop();
  if (!selectedDevice.empty()) Microphone::End(selectedDevice);
}

// The failing exits of Slushaj go through here, so SlushanjeISmaranje still gets an answer.
void MicControlC::NistaNijeCuo() {
  slusha = false;
  if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(false);
}

Routine MicControlC::Slushaj() {
  if (selectedDevice.empty()) {
    if (!g_rekaoBezMikrofona) Log::Warning("MicControlC, no microphone: the pet hears nothing");
    g_rekaoBezMikrofona = true;
    NistaNijeCuo();
    co_return;
  }
  co_await Wait(0.5);
  if (!StartMicrophone()) {
    Log::Warning("MicControlC, the microphone " + selectedDevice + " could not be started");
    NistaNijeCuo();
    co_return;
  }
  // The first sample has to arrive before the level means anything; a device that sends
  // nothing ends the window as if nothing was heard.
  const double rok = E().realtimeSinceStartup + CekanjeMikrofona;
  co_await WaitUntil([this, rok] {
    return Microphone::GetPosition(selectedDevice) >= 1 || E().realtimeSinceStartup >= rok;
  });
  if (Microphone::GetPosition(selectedDevice) < 1) {
    Log::Warning("MicControlC, the microphone " + selectedDevice + " sent nothing in " +
                 Sekunde(CekanjeMikrofona) + " s");
    StopMicrophone();
    NistaNijeCuo();
    co_return;
  }
  if (AudioSource* s = izvor()) s->Play();
  slusha = true;
  co_await Wait(3);
  // Still set means that Update measured nothing loud enough in the three seconds; otherwise it
  // has cleared the flag and reported the voice itself.
  if (slusha) {
    slusha = false;
    // Capture goes on during the bored reaction; switching the object off ends it.
    slushaUSmaranju = true;
    if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(false);
  }
}

void MicControlC::AudioVolume() {
  sourceVolume = std::clamp(sourceVolume, 0.f, 100.f);
  if (AudioSource* s = izvor()) s->SetVolume(sourceVolume / 100.f);
}

float MicControlC::GetAveragedVolume() {
  AudioSource* s = izvor();
  if (!s || amountSamples <= 0) return 0;
  std::vector<float> data(static_cast<size_t>(std::min(amountSamples, 4096)));
  s->GetOutputData(data, 0);
  double a = 0;
  // Samples swing around zero and would cancel out: 0.2 and -0.2 average to 0.2 this way, not to
  // 0.
  for (float x : data) a += std::fabs(x);
  return static_cast<float>(a / static_cast<double>(data.size()));
}

void MicControlC::Update() {
  mTimer += E().deltaTime;
  AudioVolume();
  loudness = GetAveragedVolume() * sensitivity * (sourceVolume / 10.f);

  if (buttonToSpeak) {
    if (Input::GetKeyDown('t')) {
      if (StartMicrophone())
        if (AudioSource* s = izvor()) s->Play();
    }
    if (Input::GetKey('t') && mTimer >= mRefTime) {
      if (StartMicrophone())
        if (AudioSource* s = izvor()) s->Play();
      // StartMicrophone zeroes mTimer only when it succeeds; with this line a failed start also
      // waits mRefTime before the next try.
      mTimer = 0;
    }
    if (Input::GetKeyUp('t')) StopMicrophone();
  } else if (micSelected) {
    if (!Microphone::IsRecording(selectedDevice)) {
      if (StartMicrophone())
        if (AudioSource* s = izvor()) s->Play();
    }
    if (mTimer >= mRefTime) {
      if (StartMicrophone())
        if (AudioSource* s = izvor()) s->Play();
      mTimer = 0;
    }
  }
  if (Input::GetKeyDown('g')) micSelected = false;

  if (slusha && loudness > PragCula) {
    slusha = false;
    if (SlushanjeSkripta) SlushanjeSkripta->ProverioSlushanje(true);
  }
  if (slushaUSmaranju && loudness > PragCula) {
    slushaUSmaranju = false;
    Log::Info("MicControlC, heard something during the bored reaction: recording");
    if (SlushanjeSkripta) SlushanjeSkripta->PrekiniSmaranje();
  }
  if (snima && Provera && loudness > PragCula) {
    cuo = true;
    Provera = false;
  }
}

void MicControlC::Snimaj() {
  snima = true;
  Vreme = static_cast<float>(E().time);
  // Capture must already be running: this position in the loop, less PredSnimak, is where the
  // replay will start.
  PocetakSnimka = Microphone::GetPosition(selectedDevice);
  StartRoutine("PocinjeSnimanje", PocinjeSnimanje());
  PozoviOpetProveru();
}

void MicControlC::PozoviOpetProveru() {
  StartRoutine("Proveravanje", Proveravanje());
}

Routine MicControlC::Proveravanje() {
  Provera = true;
  cuo = false;
  co_await Wait(1);
  Provera = false;
  if (cuo)
    PozoviOpetProveru();
  else
    ZaustaviIPusti();
}

Routine MicControlC::PocinjeSnimanje() {
  // Caps the recording below the 10 s loop, so the first words are not overwritten before the
  // replay.
  co_await Wait(7);
  if (!prestaoSnimanje) ZaustaviIPusti();
}

void MicControlC::ZaustaviIPusti() {
  // The silent window and the seven-second cap can both arrive here; the first one wins.
  if (prestaoSnimanje) return;
  prestaoSnimanje = true;
  snima = false;
  // Has to come before SetTimeSamples and Play, because it also stops the source.
  StopMicrophone();
  if (mixer) mixer->SetFloat(kAtten, 0.f);
  const float duzina = static_cast<float>(E().time) - Vreme;
  // The replay starts where the player began to speak (with a little of the sound before it)
  // and wraps around the looping clip, so the pet repeats what it heard from its first word.
  AudioSource* s = izvor();
  if (s && snimak_ && snimak_->samples() > 0) {
    const int frames = snimak_->samples();
    const int pre =
        static_cast<int>(std::lround(PredSnimak * static_cast<float>(snimak_->frequency())));
    // The added frames and second % handle a negative start, as % keeps the sign: start 1000, pre
    // 4000 and frames 441000 give -3000, then 438000.
    const int od = ((PocetakSnimka - pre) % frames + frames) % frames;
    s->SetTimeSamples(od);
    s->Play();
    Log::Info("MicControlC, replay of " + Sekunde(duzina) + " s from " +
              Sekunde(double(od) / snimak_->frequency()) + " s of the recording");
  }
  // The source loops and does not end by itself, so the receiver is told the length, counted from
  // Snimaj and including any silence at the end.
  if (SlushanjeSkripta) SlushanjeSkripta->Pushtam(duzina);
}

}  // namespace vurble
