// The shell's sounds, made by the synthesiser the first time they are played.
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"
#include "shell/ShellScenes.h"

namespace vurble {

void RegisterShellSounds() {
  // The soft click of every button: a short, rounded tick well under the game's other sounds.
  SoundBank::Register("ui/klik", [] {
    Synth s(0.06f);
    s.Add({.wave = Wave::Sine,
           .length = 0.05f,
           .freq = 1400,
           .freqEnd = 900,
           .amp = 0.35f,
           .env = {.attack = 0.001f, .decay = 0.04f}});
    s.Add({.wave = Wave::Noise,
           .length = 0.02f,
           .amp = 0.12f,
           .env = {.attack = 0.001f, .decay = 0.015f},
           .filter = {.type = FilterType::BandPass, .cutoff = 3000, .q = 1.5f}});
    return s.ToClip("ui/klik");
  });
}

}  // namespace vurble
