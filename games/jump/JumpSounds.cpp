// Jump's sounds, made by the synthesiser the first time they are played.
#include "games/jump/JumpScene.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

namespace vurble {

// Each entry pairs a name with a builder that captures nothing, so it can run long after this
// function has returned. In each builder the layers end no later than the length given to its
// Synth; a longer or later layer needs that length raised too.
void RegisterJumpSounds() {
  // Propeller loop: a soft whirring buzz.
  SoundBank::Register("jump/elisa", [] {
    Synth s(0.6f);
    // The clip has to repeat without a seam. At 20 Hz the vibrato makes 12 whole wobbles in 0.6 s,
    // so the pitch meets itself at the join, and the 10 ms attack and release bring both ends to
    // silence, which avoids a click.
    s.Add({.wave = Wave::Saw,
           .length = 0.6f,
           .freq = 90,
           .amp = 0.22f,
           .vibratoHz = 20,
           .vibratoSemitones = 0.8f,
           .env = {.attack = 0.01f, .sustain = 1, .release = 0.01f},
           .filter = {.type = FilterType::LowPass, .cutoff = 900, .cutoffEnd = 900}});
    // The equal cutoff and cutoffEnd hold the hiss at one colour, so the end of the loop matches
    // its beginning.
    s.Add({.wave = Wave::Noise,
           .length = 0.6f,
           .amp = 0.12f,
           .env = {.attack = 0.01f, .sustain = 1, .release = 0.01f},
           .filter = {.type = FilterType::BandPass, .cutoff = 1400, .cutoffEnd = 1400, .q = 2}});
    return s.ToClip("jump/elisa");
  });
  // Spring: a springy upward boing.
  SoundBank::Register("jump/feder", [] {
    Synth s(0.45f);
    // The pitch triples from 300 to 900 Hz, about 19 semitones, while the 14 Hz vibrato adds
    // nearly six wobbles in 0.42 s. The envelope has faded by 0.384 s, before the layer ends.
    s.Add({.wave = Wave::Sine,
           .length = 0.42f,
           .freq = 300,
           .freqEnd = 900,
           .amp = 0.6f,
           .vibratoHz = 14,
           .vibratoSemitones = 2.5f,
           .env = {.attack = 0.004f, .decay = 0.38f}});
    return s.ToClip("jump/feder");
  });
  // Rocket loop: a steady rushing roar.
  SoundBank::Register("jump/raketa", [] {
    Synth s(0.8f);
    // Full sustain keeps the level flat between the 10 ms ramps; a decaying envelope would make
    // the roar pulse at each repeat.
    s.Add({.wave = Wave::Noise,
           .length = 0.8f,
           .amp = 0.4f,
           .env = {.attack = 0.01f, .sustain = 1, .release = 0.01f},
           .filter = {.type = FilterType::LowPass, .cutoff = 700, .cutoffEnd = 700}});
    // 70 Hz over 0.8 s is 56 whole cycles, so this tone also starts and ends a loop at the same
    // phase.
    s.Add({.wave = Wave::Triangle,
           .length = 0.8f,
           .freq = 70,
           .amp = 0.25f,
           .env = {.attack = 0.01f, .sustain = 1, .release = 0.01f}});
    return s.ToClip("jump/raketa");
  });
  // A bounce on a platform: a short bright pop.
  SoundBank::Register("jump/skok", [] {
    Synth s(0.16f);
    s.Add({.wave = Wave::Sine,
           .length = 0.13f,
           .freq = 420,
           .freqEnd = 820,
           .amp = 0.5f,
           .env = {.attack = 0.003f, .decay = 0.12f}});
    // Starts an octave above the first layer (840 against 420 Hz) but is quieter and shorter, so
    // it brightens only the onset.
    s.Add({.wave = Wave::Triangle,
           .length = 0.08f,
           .freq = 840,
           .freqEnd = 1500,
           .amp = 0.15f,
           .env = {.attack = 0.003f, .decay = 0.07f}});
    return s.ToClip("jump/skok");
  });
  // Trampoline: a deep stretchy bounce that rises high.
  SoundBank::Register("jump/odskocna", [] {
    Synth s(0.7f);
    // The sweep covers a factor of 4.5, from 160 to 720 Hz, wider than the spring's factor of 3
    // and starting lower, which keeps the two bounces easy to tell apart.
    s.Add({.wave = Wave::Sine,
           .length = 0.65f,
           .freq = 160,
           .freqEnd = 720,
           .sweepCurve = 0.6f,
           .amp = 0.6f,
           .vibratoHz = 8,
           .vibratoSemitones = 1,
           .env = {.attack = 0.005f, .decay = 0.6f}});
    return s.ToClip("jump/odskocna");
  });
  // A pick-up: a sparkling arpeggio.
  SoundBank::Register("jump/pokupio", [] {
    Synth s(0.4f);
    const float note[] = {1046.5f, 1318.5f, 1568};
    // The notes C6, E6 and G6 start at 0, 0.06 and 0.12 s and last 0.2 s each, so they overlap
    // into a chord. The last ends at 0.32 s, inside the 0.4 s clip.
    for (int i = 0; i < 3; ++i)
      s.Add({.wave = Wave::Sine,
             .start = 0.06f * static_cast<float>(i),
             .length = 0.2f,
             .freq = note[i],
             .amp = 0.35f,
             .fmRatio = 2,
             .fmIndex = 0.6f,
             .env = {.attack = 0.002f, .decay = 0.18f}});
    return s.ToClip("jump/pokupio");
  });
  // The fall: a long falling whistle and a soft thud.
  SoundBank::Register("jump/smrt", [] {
    Synth s(1.0f);
    // The low-pass closes from 2400 to 500 Hz along with the falling pitch, so the whistle gets
    // duller as it drops.
    s.Add({.wave = Wave::Square,
           .length = 0.8f,
           .freq = 900,
           .freqEnd = 150,
           .sweepCurve = 0.7f,
           .amp = 0.2f,
           .duty = 0.35f,
           .env = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.6f, .release = 0.2f},
           .filter = {.type = FilterType::LowPass, .cutoff = 2400, .cutoffEnd = 500}});
    // The thud enters at 0.75 s, 50 ms before the whistle ends, so no gap opens between them; it
    // is over at 0.97 s.
    s.Add({.wave = Wave::Sine,
           .start = 0.75f,
           .length = 0.22f,
           .freq = 180,
           .freqEnd = 60,
           .amp = 0.7f,
           .env = {.attack = 0.002f, .decay = 0.2f}});
    s.FadeOut(0.05f);
    return s.ToClip("jump/smrt");
  });
  // A fake platform breaks: a dry crack with crumbs.
  SoundBank::Register("jump/lazna", [] {
    Synth s(0.35f);
    s.Add({.wave = Wave::Noise,
           .length = 0.3f,
           .amp = 0.5f,
           .env = {.attack = 0.001f, .decay = 0.28f},
           .filter = {.type = FilterType::BandPass, .cutoff = 2200, .cutoffEnd = 500, .q = 1.5f}});
    // Lasts only the first 0.1 s of the 0.3 s noise, giving the crack a body while the crumbs
    // carry on alone.
    s.Add({.wave = Wave::Triangle,
           .length = 0.1f,
           .freq = 260,
           .freqEnd = 120,
           .amp = 0.3f,
           .env = {.attack = 0.001f, .decay = 0.09f}});
    return s.ToClip("jump/lazna");
  });
}

}  // namespace vurble
