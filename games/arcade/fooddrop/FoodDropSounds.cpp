// Food drop's sounds, made by the synthesiser the first time they are played.
#include "games/arcade/fooddrop/FoodDropScene.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

namespace vurble {

void RegisterFoodDropSounds() {
  // A short wooden tick for 3, 2 and 1.
  SoundBank::Register("food/sec", [] {
    Synth s(0.25f);
    s.Add({.wave = Wave::Sine,
           .length = 0.18f,
           .freq = 880,
           .amp = 0.5f,
           .fmRatio = 3,
           .fmIndex = 1.2f,
           .fmIndexEnd = 0.1f,
           .env = {.attack = 0.002f, .decay = 0.16f}});
    return s.ToClip("food/sec");
  });
  // A higher bright chord for 0: go!
  SoundBank::Register("food/start", [] {
    Synth s(0.6f);
    for (float f : {1046.5f, 1318.5f, 1568.f})
      s.Add({.wave = Wave::Triangle,
             .length = 0.5f,
             .freq = f,
             .amp = 0.22f,
             .env = {.attack = 0.005f, .decay = 0.45f}});
    s.Echo(0.08f, 0.2f, 0.15f);
    return s.ToClip("food/start");
  });
  // A round gulp: a good fruit eaten.
  SoundBank::Register("food/pojeo", [] {
    Synth s(0.22f);
    s.Add({.wave = Wave::Sine,
           .length = 0.16f,
           .freq = 300,
           .freqEnd = 720,
           .amp = 0.6f,
           .env = {.attack = 0.004f, .decay = 0.14f}});
    s.Add({.wave = Wave::Sine,
           .start = 0.06f,
           .length = 0.12f,
           .freq = 900,
           .freqEnd = 1300,
           .amp = 0.25f,
           .env = {.attack = 0.003f, .decay = 0.1f}});
    return s.ToClip("food/pojeo");
  });
  // A sour "bleh" falling away: the run is over.
  SoundBank::Register("food/umro", [] {
    Synth s(0.9f);
    s.Add({.wave = Wave::Square,
           .length = 0.75f,
           .freq = 420,
           .freqEnd = 110,
           .sweepCurve = 0.8f,
           .amp = 0.22f,
           .vibratoHz = 7,
           .vibratoSemitones = 0.8f,
           .duty = 0.3f,
           .env = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.6f, .release = 0.2f},
           .filter = {.type = FilterType::LowPass, .cutoff = 2000, .cutoffEnd = 500}});
    s.Add({.wave = Wave::Noise,
           .length = 0.12f,
           .amp = 0.3f,
           .env = {.attack = 0.002f, .decay = 0.1f},
           .filter = {.type = FilterType::LowPass, .cutoff = 1200, .cutoffEnd = 300}});
    s.FadeOut(0.1f);
    return s.ToClip("food/umro");
  });
}

}  // namespace vurble
