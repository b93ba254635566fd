// Mastermind's sounds, made by the synthesiser the first time they are played.
#include "games/mastermind/MastermindScene.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

namespace vurble {

// Gives the sound bank five named recipes and renders none of them here. Each recipe captures
// nothing, so it can run long after this function has returned: it opens a Synth of a fixed length
// in seconds, lays its voices into it, adds an echo or a fade where one is wanted, sets the level
// last and hands back a clip. The clip carries the same name as its registration, so the two
// strings change together.
void RegisterMastermindSounds() {
  // 1: a soft wooden click (buttons).
  SoundBank::Register("mastermind/dugme", [] {
    Synth s(0.14f);
    s.Add({.wave = Wave::Sine,
           .length = 0.07f,
           .freq = 1250,
           .freqEnd = 700,
           .amp = 0.55f,
           .env = {.attack = 0.002f, .decay = 0.06f}});
    s.Add({.wave = Wave::Noise,
           .length = 0.04f,
           .amp = 0.3f,
           .env = {.attack = 0.001f, .decay = 0.035f},
           .filter = {.type = FilterType::BandPass, .cutoff = 2400, .q = 1.5f}});
    return s.Normalize(0.7f).ToClip("mastermind/dugme");
  });
  // 2: a round plop, a ball dropping into its hole.
  SoundBank::Register("mastermind/kugla", [] {
    Synth s(0.22f);
    s.Add({.wave = Wave::Sine,
           .length = 0.16f,
           .freq = 380,
           .freqEnd = 170,
           .sweepCurve = 0.6f,
           .amp = 0.8f,
           .env = {.attack = 0.003f, .decay = 0.14f}});
    s.Add({.wave = Wave::Triangle,
           .start = 0.005f,
           .length = 0.06f,
           .freq = 900,
           .freqEnd = 500,
           .amp = 0.25f,
           .env = {.attack = 0.002f, .decay = 0.05f}});
    return s.Normalize(0.75f).ToClip("mastermind/kugla");
  });
  // 3: two quick rising taps, the line is checked.
  SoundBank::Register("mastermind/linija", [] {
    Synth s(0.36f);
    // The second tap starts at 0.09 s, while the first (0.18 s long) still sounds, and lies a
    // fifth higher: 990 / 660 = 3 / 2. It ends at 0.27 s, which leaves 0.09 s of the 0.36 for the
    // echo.
    for (int i = 0; i < 2; ++i)
      s.Add({.wave = Wave::Sine,
             .start = 0.09f * static_cast<float>(i),
             .length = 0.18f,
             .freq = i == 0 ? 660.f : 990.f,
             .amp = 0.5f,
             .fmRatio = 2,
             .fmIndex = 0.6f,
             .fmIndexEnd = 0.05f,
             .env = {.attack = 0.003f, .decay = 0.16f}});
    s.Echo(0.06f, 0.2f, 0.15f);
    return s.Normalize(0.7f).ToClip("mastermind/linija");
  });
  // 4: a bright rising arpeggio with a shimmer, the code is broken.
  SoundBank::Register("mastermind/pobeda", [] {
    Synth s(1.3f);
    const float note[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    // Starts at 0, 0.11, 0.22 and 0.33 s; the last note is held 0.8 s with vibrato and ends at
    // 1.13 s, inside the 1.3 s buffer.
    for (int i = 0; i < 4; ++i)
      s.Add({.wave = Wave::Triangle,
             .start = 0.11f * static_cast<float>(i),
             .length = i == 3 ? 0.8f : 0.28f,
             .freq = note[i],
             .amp = 0.45f,
             .vibratoHz = i == 3 ? 6.f : 0.f,
             .vibratoSemitones = i == 3 ? 0.15f : 0.f,
             .env = {.attack = 0.005f, .decay = 0.15f, .sustain = 0.4f, .release = 0.2f}});
    // Enters with the last note and an octave above it (2093 against 1046.5).
    s.Add({.wave = Wave::Sine,
           .start = 0.33f,
           .length = 0.8f,
           .freq = 2093,
           .amp = 0.15f,
           .tremoloHz = 14,
           .tremoloDepth = 0.6f,
           .env = {.attack = 0.05f, .decay = 0.4f, .sustain = 0.3f, .release = 0.3f}});
    s.Echo(0.12f, 0.25f, 0.2f);
    // Comes after the echo, so the repeats fade too.
    s.FadeOut(0.15f);
    return s.Normalize(0.8f).ToClip("mastermind/pobeda");
  });
  // 5: three falling notes, the rows have run out.
  SoundBank::Register("mastermind/poraz", [] {
    Synth s(1.2f);
    const float note[] = {440, 370, 294};
    // Only the last note glides, from 294 down to 250; the others pass -1, which can't be a pitch.
    for (int i = 0; i < 3; ++i)
      s.Add({.wave = Wave::Square,
             .start = 0.22f * static_cast<float>(i),
             .length = i == 2 ? 0.7f : 0.24f,
             .freq = note[i],
             .freqEnd = i == 2 ? 250.f : -1.f,
             .amp = 0.3f,
             .duty = 0.4f,
             .env = {.attack = 0.01f, .decay = 0.12f, .sustain = 0.5f, .release = 0.15f},
             .filter = {.type = FilterType::LowPass, .cutoff = 1800, .cutoffEnd = 700}});
    s.FadeOut(0.2f);
    return s.Normalize(0.75f).ToClip("mastermind/poraz");
  });
}

}  // namespace vurble
