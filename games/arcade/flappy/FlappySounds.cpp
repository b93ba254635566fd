// Flappy's sounds, made by the synthesiser the first time they are played.
#include "games/arcade/flappy/FlappyScene.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

namespace vurble {

// Each registration pairs a name with a function that builds the clip, so the synthesis is not run
// by the registration itself.
void RegisterFlappySounds() {
  // A quick upward chirp with a puff of air: the flap.
  SoundBank::Register("flappy/klik", [] {
    // The longest layer ends at 0.14, which leaves a short silent tail in the 0.16 clip.
    Synth s(0.16f);
    // More than doubling the pitch in 0.11 is what makes this a chirp and not a note.
    s.Add({.wave = Wave::Sine,
           .length = 0.11f,
           .freq = 520,
           .freqEnd = 1150,
           .amp = 0.55f,
           .env = {.attack = 0.004f, .decay = 0.09f}});
    s.Add({.wave = Wave::Triangle,
           .start = 0.01f,
           .length = 0.08f,
           .freq = 1040,
           .freqEnd = 2100,
           .amp = 0.18f,
           .env = {.attack = 0.004f, .decay = 0.07f}});
    s.Add({.wave = Wave::Noise,
           .length = 0.14f,
           .amp = 0.35f,
           .env = {.attack = 0.01f, .decay = 0.12f},
           .filter = {.type = FilterType::BandPass, .cutoff = 700, .cutoffEnd = 2600, .q = 1.2f}});
    return s.ToClip("flappy/klik");
  });
  // A bright two-note ding: a pole passed.
  SoundBank::Register("flappy/bonus", [] {
    Synth s(0.42f);
    // The modulation index falls from 0.8 to 0.1, so the note begins with a metallic edge and
    // settles into a nearly pure tone.
    s.Add({.wave = Wave::Sine,
           .length = 0.12f,
           .freq = 1318.5f,
           .amp = 0.5f,
           .fmRatio = 2,
           .fmIndex = 0.8f,
           .fmIndexEnd = 0.1f,
           .env = {.attack = 0.002f, .decay = 0.11f}});
    // This note lasts until 0.40, so it rings on alone after the first one stops at 0.12.
    s.Add({.wave = Wave::Sine,
           .start = 0.08f,
           .length = 0.32f,
           .freq = 1975.5f,
           .amp = 0.55f,
           .fmRatio = 2,
           .fmIndex = 1.f,
           .fmIndexEnd = 0.05f,
           .env = {.attack = 0.002f, .decay = 0.3f}});
    s.Echo(0.07f, 0.25f, 0.2f);
    return s.ToClip("flappy/bonus");
  });
  // A soft bonk and a falling whistle: the flyer is out.
  SoundBank::Register("flappy/kraj", [] {
    Synth s(0.9f);
    // The fast drop from 260 to 70 gives the thud its weight.
    s.Add({.wave = Wave::Sine,
           .length = 0.28f,
           .freq = 260,
           .freqEnd = 70,
           .amp = 0.8f,
           .env = {.attack = 0.002f, .decay = 0.26f}});
    // A very short burst under a closing low-pass filter adds the knock of the hit without a hiss
    // after it.
    s.Add({.wave = Wave::Noise,
           .length = 0.09f,
           .amp = 0.4f,
           .env = {.attack = 0.001f, .decay = 0.08f},
           .filter = {.type = FilterType::LowPass, .cutoff = 1800, .cutoffEnd = 300}});
    // The vibrato makes the falling pitch wobble, and the low-pass filter closes along with it to
    // soften the square wave.
    s.Add({.wave = Wave::Square,
           .start = 0.16f,
           .length = 0.7f,
           .freq = 880,
           .freqEnd = 180,
           .sweepCurve = 0.7f,
           .amp = 0.22f,
           .vibratoHz = 9,
           .vibratoSemitones = 0.6f,
           .duty = 0.35f,
           .env = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.6f, .release = 0.2f},
           .filter = {.type = FilterType::LowPass, .cutoff = 2400, .cutoffEnd = 600}});
    // Comes after the layers are mixed, so it fades the whole sound and keeps its end from
    // clicking.
    s.FadeOut(0.1f);
    return s.ToClip("flappy/kraj");
  });
}

}  // namespace vurble
