// Tic-tac-toe's sounds, made by the synthesiser the first time they are played.
#include <string>

#include "games/tictactoe/TicTacToeScene.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

namespace vurble {

// Each call stores a recipe under a name and makes no sound itself. The same name is given to the
// clip, so both strings have to change together.
void RegisterTicTacToeSounds() {
  // A soft wooden pop: a mark goes down.
  SoundBank::Register("tictactoe/potez", [] {
    // The total length, a little more than the 0.12 of the longest part, so the tone can end
    // inside the clip.
    Synth s(0.16f);
    s.Add({.wave = Wave::Sine,
           .length = 0.12f,
           .freq = 620,
           .freqEnd = 300,
           .amp = 0.6f,
           .env = {.attack = 0.002f, .decay = 0.1f}});
    // A very short burst of filtered noise on top of the falling tone gives the pop its knock.
    s.Add({.wave = Wave::Noise,
           .length = 0.04f,
           .amp = 0.25f,
           .env = {.attack = 0.001f, .decay = 0.035f},
           .filter = {.type = FilterType::BandPass, .cutoff = 1800, .q = 1.4f}});
    return s.ToClip("tictactoe/potez");
  });
  // A bright rising arpeggio: the player (or a player) won.
  SoundBank::Register("tictactoe/pobeda", [] {
    Synth s(1.0f);
    const float note[4] = {523.25f, 659.25f, 783.99f, 1046.5f};
    // The notes start 0.1 apart but last 0.22, so they overlap. The last one is held longer: it
    // starts at 0.3 and ends at 0.9, inside the clip of 1.0.
    for (int i = 0; i < 4; ++i)
      s.Add({.wave = Wave::Triangle,
             .start = 0.1f * static_cast<float>(i),
             .length = i == 3 ? 0.6f : 0.22f,
             .freq = note[i],
             .amp = 0.45f,
             .fmRatio = 2,
             .fmIndex = 0.6f,
             .fmIndexEnd = 0.05f,
             .env = {.attack = 0.004f, .decay = i == 3 ? 0.5f : 0.18f, .sustain = 0.1f}});
    s.Echo(0.09f, 0.25f, 0.2f);
    s.FadeOut(0.1f);
    return s.ToClip("tictactoe/pobeda");
  });
  // Two falling notes, a little sad: the bot won.
  SoundBank::Register("tictactoe/poraz", [] {
    Synth s(0.9f);
    s.Add({.wave = Wave::Square,
           .length = 0.3f,
           .freq = 392,
           .freqEnd = 370,
           .amp = 0.22f,
           .duty = 0.3f,
           .env = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.6f, .release = 0.1f},
           .filter = {.type = FilterType::LowPass, .cutoff = 1800}});
    // Starts exactly where the first note ends and stops at 0.3 + 0.55 = 0.85, before the clip's
    // end at 0.9. The falling pitch and the closing filter make it sink away.
    s.Add({.wave = Wave::Square,
           .start = 0.3f,
           .length = 0.55f,
           .freq = 311,
           .freqEnd = 233,
           .sweepCurve = 1.6f,
           .amp = 0.22f,
           .vibratoHz = 6,
           .vibratoSemitones = 0.4f,
           .duty = 0.3f,
           .env = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.6f, .release = 0.2f},
           .filter = {.type = FilterType::LowPass, .cutoff = 1600, .cutoffEnd = 500}});
    s.FadeOut(0.1f);
    return s.ToClip("tictactoe/poraz");
  });
  // A short click: a button.
  SoundBank::Register("tictactoe/dugme", [] {
    Synth s(0.08f);
    s.Add({.wave = Wave::Sine,
           .length = 0.06f,
           .freq = 1200,
           .freqEnd = 800,
           .amp = 0.5f,
           .env = {.attack = 0.001f, .decay = 0.05f}});
    return s.ToClip("tictactoe/dugme");
  });
  // The difficulty chimes: one, two and three rising notes.
  auto zvono = [](const std::string& ime, int nota) {
    SoundBank::Register(ime, [ime, nota] {
      // The clip grows with the number of notes: for three it is 0.2 + 0.27 + 0.3 = 0.77, while
      // the last note starts at 0.18 and ends at 0.48.
      Synth s(0.2f + 0.09f * static_cast<float>(nota) + 0.3f);
      // Three pitches, so nota may be at most 3; a longer chime needs more entries here.
      const float f[3] = {880, 1108.7f, 1318.5f};
      for (int i = 0; i < nota; ++i)
        s.Add({.wave = Wave::Sine,
               .start = 0.09f * static_cast<float>(i),
               .length = 0.3f,
               .freq = f[i],
               .amp = 0.4f,
               .fmRatio = 3,
               .fmIndex = 0.5f,
               .fmIndexEnd = 0.02f,
               .env = {.attack = 0.002f, .decay = 0.28f}});
      return s.ToClip(ime);
    });
  };
  zvono("tictactoe/easy", 1);
  zvono("tictactoe/medium", 2);
  zvono("tictactoe/hard", 3);
}

}  // namespace vurble
