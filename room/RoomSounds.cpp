/*
 * Synthesizes thirteen of the room's sounds. Each recipe opens a Synth with the total length in
 * seconds, lays tones and filtered noise over each other with Add, and turns the mix into a named
 * clip. RegisterRoomSounds gives the sound bank these functions under names from RoomSounds.h, so
 * it has to run before the bank is asked for one of them. The other five names in kZvuciSobe are
 * not registered here.
 */
#include "room/RoomSounds.h"

#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"

namespace vurble {

namespace {
using F = FilterType;

// The sine glides up by a fifth, 520 to 780 Hz, and a short, quiet triangle at 1040 Hz, an octave
// above its start, gives the onset an edge.
AudioClipPtr Boop() {
  Synth s(0.25f);
  s.Add({.wave = Wave::Sine,
         .length = 0.2f,
         .freq = 520,
         .freqEnd = 780,
         .amp = 0.8f,
         .env = {.attack = 0.005f, .decay = 0.18f}});
  s.Add({.wave = Wave::Triangle,
         .length = 0.12f,
         .freq = 1040,
         .amp = 0.2f,
         .env = {.attack = 0.003f, .decay = 0.1f}});
  return s.ToClip("room_boop");
}

AudioClipPtr Scratch() {
  Synth s(1.5f);
  // Five strokes of claws on glass: squeaky resonant noise sweeping up, with a thin whistle.
  for (int i = 0; i < 5; ++i) {
    // Strokes begin at 0.05, 0.32, 0.59, 0.86 and 1.13 s. Each lasts 0.22 s, which leaves 0.05 s
    // of silence between them, and the last ends at 1.35 s, inside the 1.5 s clip.
    const float t = 0.05f + i * 0.27f;
    s.Add({.wave = Wave::Noise,
           .start = t,
           .length = 0.22f,
           .amp = 0.7f,
           .env = {.attack = 0.02f, .decay = 0.05f, .sustain = 0.7f, .release = 0.06f},
           .filter = {.type = F::BandPass, .cutoff = 2200.f + i * 150, .cutoffEnd = 4200, .q = 6}});
    s.Add({.wave = Wave::Saw,
           .start = t,
           .length = 0.2f,
           .freq = 1500.f + i * 90,
           .freqEnd = 2100,
           .amp = 0.12f,
           .vibratoHz = 30,
           .vibratoSemitones = 0.6f,
           .env = {.attack = 0.02f, .decay = 0.05f, .sustain = 0.6f, .release = 0.05f},
           .filter = {.type = F::HighPass, .cutoff = 1200}});
  }
  return s.ToClip("room_scratch");
}

AudioClipPtr Gulp() {
  Synth s(1.3f);
  // Three gulps: a low bubble that drops in pitch through a closing throat, then an "aah".
  for (int i = 0; i < 3; ++i) {
    // The gulps begin at 0.1, 0.4 and 0.7 s and the last is over at 0.84 s, so the voice at 1.0 s
    // stands apart; it ends at 1.28 s of 1.3.
    const float t = 0.1f + i * 0.3f;
    s.Add({.wave = Wave::Sine,
           .start = t,
           .length = 0.14f,
           .freq = 420,
           .freqEnd = 150,
           .amp = 0.9f,
           .env = {.attack = 0.005f, .decay = 0.12f}});
    s.Add({.wave = Wave::Noise,
           .start = t,
           .length = 0.06f,
           .amp = 0.25f,
           .env = {.attack = 0.002f, .decay = 0.05f},
           .filter = {.type = F::LowPass, .cutoff = 900}});
  }
  s.Add({.wave = Wave::Saw,
         .start = 1.0f,
         .length = 0.28f,
         .freq = 300,
         .freqEnd = 240,
         .amp = 0.35f,
         .env = {.attack = 0.03f, .decay = 0.1f, .sustain = 0.5f, .release = 0.1f},
         .filter = {.type = F::BandPass, .cutoff = 800, .q = 2}});
  return s.ToClip("room_gulp");
}

AudioClipPtr Applause() {
  Synth s(2.6f);
  // Claps: short bright noise bursts at a lively, slightly uneven pace, in a small room.
  float t = 0.02f;
  for (int i = 0; i < 16; ++i) {
    s.Add({.wave = Wave::Noise,
           .start = t,
           .length = 0.06f,
           .amp = i % 3 == 0 ? 1.f : 0.8f,
           .env = {.attack = 0.001f, .decay = 0.05f},
           .filter = {.type = F::BandPass, .cutoff = 1500.f + (i % 4) * 250, .q = 1.5f}});
    // Steps of 0.14 and 0.17 s alternate, so two claps take 0.31 s and the sixteenth starts at
    // 0.02 + 7 * 0.31 + 0.14 = 2.33 s. With the accent on every third clap and four filter
    // settings in turn, the pattern repeats only after twelve claps.
    t += (i % 2 == 0) ? 0.14f : 0.17f;
  }
  return s.Echo(0.05f, 0.3f, 0.3f).FadeOut(0.3f).ToClip("room_applause");
}

// The square's narrow 0.3 duty and fast 28 Hz tremolo make the flutter, while pitch and cutoff
// fall together. The quiet low noise adds breath and stops 0.1 s before the square does.
AudioClipPtr Toot() {
  Synth s(0.6f);
  // A short, silly raspberry: a low buzzing square with a wobble, through a closing filter.
  s.Add({.wave = Wave::Square,
         .length = 0.45f,
         .freq = 95,
         .freqEnd = 70,
         .amp = 0.8f,
         .tremoloHz = 28,
         .tremoloDepth = 0.6f,
         .duty = 0.3f,
         .env = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.6f, .release = 0.12f},
         .filter = {.type = F::LowPass, .cutoff = 900, .cutoffEnd = 300, .q = 2}});
  s.Add({.wave = Wave::Noise,
         .length = 0.35f,
         .amp = 0.2f,
         .env = {.attack = 0.02f, .decay = 0.3f},
         .filter = {.type = F::LowPass, .cutoff = 500}});
  return s.ToClip("room_toot");
}

AudioClipPtr Twinkle() {
  Synth s(1.1f);
  // A sparkling arpeggio going up: the wink.
  const float notes[5] = {1046.5f, 1318.5f, 1568.f, 2093.f, 2637.f};
  for (int i = 0; i < 5; ++i)
    s.Add({.wave = Wave::Sine,
           .start = i * 0.07f,
           .length = 0.5f,
           .freq = notes[i],
           .amp = 0.5f,
           .fmRatio = 3.5f,
           .fmIndex = 1.2f,
           .fmIndexEnd = 0.1f,
           .env = {.attack = 0.002f, .decay = 0.45f}});
  return s.Echo(0.11f, 0.35f, 0.3f).ToClip("room_twinkle");
}

AudioClipPtr Thunder() {
  Synth s(1.8f);
  // The crack, then the rumble rolling away.
  s.Add({.wave = Wave::Noise,
         .length = 0.12f,
         .amp = 0.45f,
         .env = {.attack = 0.0005f, .decay = 0.1f},
         .filter = {.type = F::HighPass, .cutoff = 1200}});
  s.Add({.wave = Wave::Saw,
         .length = 0.25f,
         .freq = 900,
         .freqEnd = 120,
         .amp = 0.4f,
         .env = {.attack = 0.001f, .decay = 0.22f},
         .filter = {.type = F::LowPass, .cutoff = 3000}});
  // Starts before the crack is over, so there is no gap. The amplitude goes above 1 because the
  // low-pass filter at 400 Hz takes away most of the noise's energy; raising the cutoff alone
  // would make the rumble much louder.
  s.Add({.wave = Wave::Noise,
         .start = 0.05f,
         .length = 1.7f,
         .amp = 2.5f,
         .tremoloHz = 6,
         .tremoloDepth = 0.5f,
         .env = {.attack = 0.05f, .decay = 0.4f, .sustain = 0.5f, .release = 1.0f},
         .filter = {.type = F::LowPass, .cutoff = 400, .cutoffEnd = 120, .q = 1.2f}});
  return s.FadeOut(0.4f).ToClip("room_thunder");
}

// The second whoosh starts at 0.32 s, before the first ends at 0.4 s, so the two run together; the
// rising tone lies across both, from 0.05 to 0.7 s.
AudioClipPtr Spin() {
  Synth s(0.8f);
  // A whirl: an airy whoosh that rises and falls twice, with a happy "wheee".
  for (int i = 0; i < 2; ++i)
    s.Add({.wave = Wave::Noise,
           .start = i * 0.32f,
           .length = 0.4f,
           .amp = 0.6f,
           .env = {.attack = 0.12f, .decay = 0.1f, .sustain = 0.5f, .release = 0.15f},
           .filter = {.type = F::BandPass, .cutoff = 600, .cutoffEnd = 2600, .q = 2.5f}});
  s.Add({.wave = Wave::Triangle,
         .start = 0.05f,
         .length = 0.65f,
         .freq = 600,
         .freqEnd = 1100,
         .amp = 0.35f,
         .vibratoHz = 7,
         .vibratoSemitones = 0.5f,
         .env = {.attack = 0.05f, .decay = 0.2f, .sustain = 0.6f, .release = 0.2f}});
  return s.ToClip("room_spin");
}

AudioClipPtr Fanfare() {
  Synth s(2.1f);
  // A cheerful little tune on a brassy voice: saw through a filter that opens on each note.
  struct N {
    float t, len, f;
  };
  const N tune[] = {{0.00f, 0.18f, 392.0f}, {0.2f, 0.18f, 523.3f}, {0.4f, 0.18f, 659.3f},
                    {0.6f, 0.36f, 784.0f},  {1.0f, 0.16f, 659.3f}, {1.2f, 0.6f, 784.0f}};
  for (const N& n : tune) {
    s.Add({.wave = Wave::Saw,
           .start = n.t,
           .length = n.len,
           .freq = n.f,
           .amp = 0.6f,
           .vibratoHz = 5.5f,
           .vibratoSemitones = 0.15f,
           .env = {.attack = 0.02f, .decay = 0.08f, .sustain = 0.7f, .release = 0.05f},
           .filter = {.type = F::LowPass, .cutoff = 3200, .cutoffEnd = 1400, .q = 1.5f}});
    s.Add({.wave = Wave::Square,
           .start = n.t,
           .length = n.len,
           .freq = n.f / 2,
           .amp = 0.15f,
           .env = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.5f, .release = 0.05f},
           .filter = {.type = F::LowPass, .cutoff = 1200}});
  }
  return s.Echo(0.12f, 0.25f, 0.2f).ToClip("room_fanfare");
}

// Both noise bursts are over by 0.12 s, so the voice at 0.14 s follows the smack. ouch is its
// starting pitch in Hz, and it falls to 0.7 of that: 520 ends at 364.
AudioClipPtr SideSlap(const char* name, float ouch) {
  Synth s(0.55f);
  s.Add({.wave = Wave::Noise,
         .length = 0.05f,
         .amp = 1.f,
         .env = {.attack = 0.0005f, .decay = 0.045f},
         .filter = {.type = F::HighPass, .cutoff = 1600, .q = 0.8f}});
  s.Add({.wave = Wave::Noise,
         .length = 0.12f,
         .amp = 0.7f,
         .env = {.attack = 0.001f, .decay = 0.1f},
         .filter = {.type = F::BandPass, .cutoff = 1000, .cutoffEnd = 450, .q = 1.2f}});
  // A little "ouch" after the smack.
  s.Add({.wave = Wave::Saw,
         .start = 0.14f,
         .length = 0.3f,
         .freq = ouch,
         .freqEnd = ouch * 0.7f,
         .amp = 0.45f,
         .vibratoHz = 9,
         .vibratoSemitones = 0.4f,
         .env = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.5f, .release = 0.1f},
         .filter = {.type = F::BandPass, .cutoff = 1100, .q = 2.5f}});
  return s.ToClip(name);
}

// seconds sets the clip length as well as the glide, so the tone fills the clip while the creak,
// an octave lower, stops after 0.8 of it: 0.72 s of 0.9. from may lie above to, which makes the
// pitch fall.
AudioClipPtr Stretch(const char* name, float from, float to, float seconds) {
  Synth s(seconds);
  // Rubbery stretching: a wobbling tone gliding, with a creak of filtered saw.
  s.Add({.wave = Wave::Triangle,
         .length = seconds,
         .freq = from,
         .freqEnd = to,
         .amp = 0.6f,
         .vibratoHz = 11,
         .vibratoSemitones = 0.8f,
         .env = {.attack = 0.03f, .decay = 0.2f, .sustain = 0.6f, .release = 0.2f}});
  s.Add({.wave = Wave::Saw,
         .length = seconds * 0.8f,
         .freq = from / 2,
         .freqEnd = to / 2,
         .amp = 0.2f,
         .tremoloHz = 18,
         .tremoloDepth = 0.7f,
         .env = {.attack = 0.05f, .decay = 0.2f, .sustain = 0.5f, .release = 0.2f},
         .filter = {.type = F::BandPass, .cutoff = 700, .q = 3}});
  return s.ToClip(name);
}

}  // namespace

void RegisterRoomSounds() {
  // Both scene builders call this, so the flag keeps a second scene or a reload from registering
  // the names again.
  static bool done = false;
  if (done) return;
  done = true;
  SoundBank::Register("room_boop", Boop);
  SoundBank::Register("room_scratch", Scratch);
  SoundBank::Register("room_gulp", Gulp);
  SoundBank::Register("room_applause", Applause);
  SoundBank::Register("room_toot", Toot);
  SoundBank::Register("room_twinkle", Twinkle);
  SoundBank::Register("room_thunder", Thunder);
  SoundBank::Register("room_spin", Spin);
  SoundBank::Register("room_fanfare", Fanfare);
  // Recipes are registered as functions without arguments, so the shared ones are wrapped together
  // with their values. The two slaps differ only in the pitch of the voice.
  SoundBank::Register("room_slap_left", [] { return SideSlap("room_slap_left", 520); });
  SoundBank::Register("room_slap_right", [] { return SideSlap("room_slap_right", 470); });
  SoundBank::Register("room_stretch_up", [] { return Stretch("room_stretch_up", 220, 880, 0.9f); });
  SoundBank::Register("room_stretch", [] { return Stretch("room_stretch", 700, 180, 0.9f); });
}

}  // namespace vurble
