// Spikes' sounds, made by the synthesiser the first time they are played.
#include "games/spikes/SpikesScene.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

namespace vurble {

// Each builder lambda only mixes layers into a buffer of fixed length and names the clip with the
// same id it is registered under, so the two strings in a block must stay equal. The "spikes/"
// prefix matters too, since the scene registration asks for its sounds by it.
void RegisterSpikesSounds() {
  // A soft wooden knock with a short springy tail: the wall.
  SoundBank::Register("spikes/zid", [] {
    // The buffer outlasts its longest layer: the sine ends at 0.16 s of 0.22 s.
    Synth s(0.22f);
    s.Add({.wave = Wave::Sine,
           .length = 0.16f,
           .freq = 420,
           .freqEnd = 260,
           .amp = 0.6f,
           .env = {.attack = 0.002f, .decay = 0.14f}});
    s.Add({.wave = Wave::Triangle,
           .length = 0.06f,
           .freq = 840,
           .freqEnd = 600,
           .amp = 0.25f,
           .env = {.attack = 0.001f, .decay = 0.05f}});
    s.Add({.wave = Wave::Noise,
           .length = 0.04f,
           .amp = 0.3f,
           .env = {.attack = 0.001f, .decay = 0.035f},
           .filter = {.type = FilterType::BandPass, .cutoff = 1400, .q = 1.5f}});
    s.FadeOut(0.03f);
    return s.ToClip("spikes/zid");
  });
  // A round bubbly "blub" rising in pitch: the kick.
  SoundBank::Register("spikes/tap", [] {
    Synth s(0.14f);
    s.Add({.wave = Wave::Sine,
           .length = 0.12f,
           .freq = 300,
           .freqEnd = 900,
           .sweepCurve = 1.6f,
           .amp = 0.55f,
           .env = {.attack = 0.004f, .decay = 0.1f}});
    // Enters 20 ms after the main sweep and ends at 0.10 s, before the sweep does at 0.12 s, so it
    // colours only the middle of the sound.
    s.Add({.wave = Wave::Sine,
           .start = 0.02f,
           .length = 0.08f,
           .freq = 700,
           .freqEnd = 1500,
           .amp = 0.2f,
           .env = {.attack = 0.003f, .decay = 0.07f}});
    s.FadeOut(0.02f);
    return s.ToClip("spikes/tap");
  });
  // A sparkling three-note arpeggio: the candy.
  SoundBank::Register("spikes/bombonica", [] {
    Synth s(0.5f);
    // C6, E6 and G6, a major triad going up.
    const float note[] = {1046.5f, 1318.5f, 1568.f};
    // The notes start at 0, 0.06 and 0.12 s and last 0.26 s each, so they overlap and the last one
    // ends at 0.38 s. The rest of the 0.5 s buffer is room for the echo.
    for (int i = 0; i < 3; ++i)
      s.Add({.wave = Wave::Sine,
             .start = 0.06f * static_cast<float>(i),
             .length = 0.26f,
             .freq = note[i],
             .amp = 0.4f,
             .fmRatio = 3,
             .fmIndex = 0.7f,
             .fmIndexEnd = 0.05f,
             .env = {.attack = 0.002f, .decay = 0.24f}});
    s.Echo(0.08f, 0.2f, 0.18f);
    s.FadeOut(0.05f);
    return s.ToClip("spikes/bombonica");
  });
  // A prick, then a sad sliding whistle: the end of the run.
  SoundBank::Register("spikes/kraj", [] {
    Synth s(0.95f);
    s.Add({.wave = Wave::Noise,
           .length = 0.06f,
           .amp = 0.45f,
           .env = {.attack = 0.001f, .decay = 0.05f},
           .filter = {.type = FilterType::HighPass, .cutoff = 2500}});
    s.Add({.wave = Wave::Triangle,
           .length = 0.12f,
           .freq = 1800,
           .freqEnd = 900,
           .amp = 0.35f,
           .env = {.attack = 0.001f, .decay = 0.1f}});
    // Starts at 0.12 s, just as the triangle layer stops, and runs to 0.90 s of the 0.95 s buffer.
    // A longer slide needs a longer Synth as well.
    s.Add({.wave = Wave::Square,
           .start = 0.12f,
           .length = 0.78f,
           .freq = 660,
           .freqEnd = 160,
           .sweepCurve = 0.8f,
           .amp = 0.2f,
           .vibratoHz = 7,
           .vibratoSemitones = 0.5f,
           .duty = 0.3f,
           .env = {.attack = 0.02f, .decay = 0.2f, .sustain = 0.6f, .release = 0.25f},
           .filter = {.type = FilterType::LowPass, .cutoff = 2200, .cutoffEnd = 500}});
    s.FadeOut(0.1f);
    return s.ToClip("spikes/kraj");
  });
}

}  // namespace vurble
