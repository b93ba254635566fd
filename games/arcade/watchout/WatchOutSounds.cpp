// Watch out's sounds, made by the synthesiser the first time they are played.
#include "games/arcade/watchout/WatchOutScene.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

namespace vurble {

// Registers two named recipes, a jump and a lost game, as functions that run later. When a sound
// is wanted, its recipe layers voices into a Synth and turns the mix into a clip. A clip carries
// the same name as its registration, so change both together.
void RegisterWatchOutSounds() {
  // A springy boing: a jump.
  SoundBank::Register("watch/skok", [] {
    Synth s(0.3f);
    s.Add({.wave = Wave::Sine,
           .length = 0.26f,
           .freq = 260,
           .freqEnd = 820,
           .sweepCurve = 0.6f,
           .amp = 0.55f,
           .vibratoHz = 22,
           .vibratoSemitones = 0.7f,
           .env = {.attack = 0.004f, .decay = 0.24f}});
    s.Add({.wave = Wave::Triangle,
           .length = 0.12f,
           .freq = 520,
           .freqEnd = 1400,
           .amp = 0.18f,
           .env = {.attack = 0.003f, .decay = 0.1f}});
    return s.ToClip("watch/skok");
  });
  // A bump and a sad falling trombone: the big one got the small one.
  SoundBank::Register("watch/kraj", [] {
    // The bump's noise and falling sine last at most 0.22 s, so they lead into the first note at
    // 0.2 s.
    Synth s(1.2f);
    s.Add({.wave = Wave::Noise,
           .length = 0.14f,
           .amp = 0.45f,
           .env = {.attack = 0.001f, .decay = 0.13f},
           .filter = {.type = FilterType::LowPass, .cutoff = 1600, .cutoffEnd = 200}});
    s.Add({.wave = Wave::Sine,
           .length = 0.22f,
           .freq = 180,
           .freqEnd = 60,
           .amp = 0.7f,
           .env = {.attack = 0.002f, .decay = 0.2f}});
    const float note[] = {392, 370, 349, 311};
    // Notes start every 0.22 s: 0.2, 0.42, 0.64 and 0.86. The first three hold their pitch for 0.2
    // s; the last sags from 311 to about 280 Hz with a vibrato, which gives the sad ending.
    for (int i = 0; i < 4; ++i)
      s.Add({.wave = Wave::Saw,
             .start = 0.2f + 0.22f * static_cast<float>(i),
             .length = i == 3 ? 0.55f : 0.2f,
             .freq = note[i],
             .freqEnd = i == 3 ? note[i] * 0.9f : note[i],
             .amp = 0.16f,
             .vibratoHz = i == 3 ? 6.f : 0.f,
             .vibratoSemitones = i == 3 ? 0.5f : 0.f,
             .env = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.7f, .release = 0.08f},
             .filter = {.type = FilterType::LowPass, .cutoff = 1500, .cutoffEnd = 900}});
    s.FadeOut(0.1f);
    return s.ToClip("watch/kraj");
  });
}

}  // namespace vurble
