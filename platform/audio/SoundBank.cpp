#include "platform/audio/SoundBank.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/Synth.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/core/WorkerThread.h"

namespace vurble {

namespace {
using F = FilterType;

// The layers end by 0.14 s; the rest of the 0.3 s buffer leaves room for the echo, which cannot
// write past the end.
AudioClipPtr Slap() {
  Synth s(0.3f);
  // The smack: a bright crack of noise, then the skin's lower body.
  s.Add({.wave = Wave::Noise,
         .length = 0.05f,
         .amp = 1.f,
         .env = {.attack = 0.0005f, .decay = 0.045f},
         .filter = {.type = F::HighPass, .cutoff = 1800, .q = 0.8f}});
  s.Add({.wave = Wave::Noise,
         .length = 0.12f,
         .amp = 0.8f,
         .env = {.attack = 0.001f, .decay = 0.1f},
         .filter = {.type = F::BandPass, .cutoff = 1100, .cutoffEnd = 500, .q = 1.2f}});
  s.Add({.wave = Wave::Sine,
         .length = 0.14f,
         .freq = 190,
         .freqEnd = 70,
         .amp = 0.6f,
         .env = {.attack = 0.001f, .decay = 0.12f}});
  // Feedback 0.2 and mix 0.15 give repeats at 35, 70 and 105 ms with gains 0.15, 0.03 and 0.006: a
  // hint of room, not a distinct echo.
  return s.Echo(0.035f, 0.2f, 0.15f).ToClip("slap");
}

AudioClipPtr Hiccup() {
  Synth s(0.4f);
  // A sharp intake: a glottal click, then a short voiced "hic" that jumps up in pitch.
  s.Add({.wave = Wave::Noise,
         .length = 0.02f,
         .amp = 0.7f,
         .env = {.attack = 0.0005f, .decay = 0.018f},
         .filter = {.type = F::BandPass, .cutoff = 2500, .q = 2}});
  // The 0.5 curve makes the pitch jump early: a quarter of the way in, 0.25^0.5 is 0.5 and the
  // tone is already near 430 Hz.
  s.Add({.wave = Wave::Saw,
         .start = 0.008f,
         .length = 0.11f,
         .freq = 330,
         .freqEnd = 560,
         .sweepCurve = 0.5f,
         .amp = 0.9f,
         .env = {.attack = 0.004f, .decay = 0.09f, .sustain = 0.2f, .release = 0.02f},
         .filter = {.type = F::BandPass, .cutoff = 900, .cutoffEnd = 1900, .q = 3}});
  s.Add({.wave = Wave::Noise,
         .start = 0.01f,
         .length = 0.09f,
         .amp = 0.25f,
         .env = {.attack = 0.002f, .decay = 0.08f},
         .filter = {.type = F::HighPass, .cutoff = 3000}});
  return s.ToClip("hiccup");
}

AudioClipPtr Trumpet() {
  Synth s(1.5f);
  // A little fanfare: brass is FM with the index following the loudness, and a slow vibrato.
  struct Note {
    float start, length, freq;
  };
  // C5, E5, G5 and a held C6. Starts 0.18 s apart with 0.16 s lengths leave 20 ms of silence
  // between notes.
  const Note notes[] = {{0.f, 0.16f, 523.25f},
                        {0.18f, 0.16f, 659.25f},
                        {0.36f, 0.16f, 783.99f},
                        {0.54f, 0.9f, 1046.5f}};
  for (const Note& n : notes) {
    Envelope env{.attack = 0.04f, .decay = 0.08f, .sustain = 0.75f, .release = 0.08f};
    // A ratio of 1 puts the FM sidebands on multiples of the note, so it stays in tune, and the
    // index climbing from 1 to 3.2 brightens each note as it goes. Only the 0.9 s note gets
    // vibrato: at 5.5 Hz a 0.16 s note would not finish one cycle.
    s.Add({.wave = Wave::Sine,
           .start = n.start,
           .length = n.length,
           .freq = n.freq,
           .amp = 0.6f,
           .vibratoHz = n.length > 0.5f ? 5.5f : 0.f,
           .vibratoSemitones = 0.15f,
           .fmRatio = 1,
           .fmIndex = 1.f,
           .fmIndexEnd = 3.2f,
           .env = env,
           .filter = {.type = F::LowPass, .cutoff = 2500, .cutoffEnd = 5000, .q = 0.9f}});
    s.Add({.wave = Wave::Saw,
           .start = n.start,
           .length = n.length,
           .freq = n.freq,
           .amp = 0.18f,
           .vibratoHz = n.length > 0.5f ? 5.5f : 0.f,
           .vibratoSemitones = 0.15f,
           .env = env,
           .filter = {.type = F::LowPass, .cutoff = 1500, .cutoffEnd = 3500}});
  }
  return s.Echo(0.09f, 0.25f, 0.2f).ToClip("trumpet");
}

AudioClipPtr Splash() {
  Synth s(0.9f);
  // The water's rush falls in colour; drops and bubbles chirp on top.
  s.Add({.wave = Wave::Noise,
         .length = 0.8f,
         .amp = 0.9f,
         .env = {.attack = 0.01f, .decay = 0.7f, .sustain = 0.f, .release = 0.1f},
         .filter = {.type = F::BandPass, .cutoff = 3500, .cutoffEnd = 500, .q = 0.7f}});
  s.Add({.wave = Wave::Noise,
         .length = 0.15f,
         .amp = 0.6f,
         .env = {.attack = 0.001f, .decay = 0.14f},
         .filter = {.type = F::LowPass, .cutoff = 700}});
  // Each row is start in seconds, first Hz and last Hz; the pitch at least doubles within a drop's
  // 50 ms.
  const float drops[][3] = {{0.06f, 700, 1500},  {0.14f, 900, 2100}, {0.22f, 600, 1300},
                            {0.31f, 1100, 2400}, {0.4f, 800, 1700},  {0.52f, 1000, 2000}};
  for (auto& d : drops)
    s.Add({.wave = Wave::Sine,
           .start = d[0],
           .length = 0.05f,
           .freq = d[1],
           .freqEnd = d[2],
           .amp = 0.25f,
           .env = {.attack = 0.003f, .decay = 0.045f}});
  return s.ToClip("splash");
}

AudioClipPtr Boing() {
  Synth s(0.8f);
  // A spring: a wobbling pitch that settles as it dies away.
  s.Add({.wave = Wave::Triangle,
         .length = 0.75f,
         .freq = 140,
         .freqEnd = 320,
         .sweepCurve = 0.35f,
         .amp = 0.9f,
         .vibratoHz = 11,
         .vibratoSemitones = 2.5f,
         .env = {.attack = 0.003f, .decay = 0.65f, .sustain = 0.05f, .release = 0.1f}});
  // Sweep ratio, curve, length and vibrato match the triangle layer, so this voice stays exactly
  // an octave above it. Change them in both layers together.
  s.Add({.wave = Wave::Sine,
         .length = 0.75f,
         .freq = 280,
         .freqEnd = 640,
         .sweepCurve = 0.35f,
         .amp = 0.3f,
         .vibratoHz = 11,
         .vibratoSemitones = 2.5f,
         .env = {.attack = 0.003f, .decay = 0.5f}});
  s.Add({.wave = Wave::Noise,
         .length = 0.015f,
         .amp = 0.3f,
         .env = {.attack = 0.0005f, .decay = 0.014f},
         .filter = {.type = F::BandPass, .cutoff = 1200}});
  return s.ToClip("boing");
}

AudioClipPtr Giggle() {
  Synth s(0.95f);
  // "Hee-hee-hee": short bright voiced syllables stepping down, with breath between them.
  for (int i = 0; i < 6; ++i) {
    // Starting at 0.02 s keeps the first breath, 15 ms earlier, after zero. The sixth syllable
    // runs from 0.67 to 0.76 s, inside the 0.95 s buffer.
    float t = 0.02f + 0.13f * float(i);
    float f = 720.f - 45.f * float(i);
    Envelope env{.attack = 0.01f, .decay = 0.05f, .sustain = 0.3f, .release = 0.03f};
    s.Add({.wave = Wave::Saw,
           .start = t,
           .length = 0.09f,
           .freq = f * 1.1f,
           .freqEnd = f * 0.92f,
           .amp = 0.7f,
           .vibratoHz = 30,
           .vibratoSemitones = 0.4f,
           .env = env,
           .filter = {.type = F::BandPass, .cutoff = 2600, .q = 2.5f}});
    // The same pitch sweep through a low band: 400 Hz here and 2600 Hz above act as two vowel
    // resonances, which a single band-pass cannot give.
    s.Add({.wave = Wave::Saw,
           .start = t,
           .length = 0.09f,
           .freq = f * 1.1f,
           .freqEnd = f * 0.92f,
           .amp = 0.5f,
           .env = env,
           .filter = {.type = F::BandPass, .cutoff = 400, .q = 2}});
    s.Add({.wave = Wave::Noise,
           .start = t - 0.015f,
           .length = 0.03f,
           .amp = 0.15f,
           .env = {.attack = 0.01f, .decay = 0.02f},
           .filter = {.type = F::HighPass, .cutoff = 2000}});
  }
  return s.ToClip("giggle");
}

AudioClipPtr Pop() {
  Synth s(0.12f);
  s.Add({.wave = Wave::Sine,
         .length = 0.07f,
         .freq = 350,
         .freqEnd = 1100,
         .sweepCurve = 0.6f,
         .amp = 1,
         .env = {.attack = 0.001f, .decay = 0.06f}});
  s.Add({.wave = Wave::Noise,
         .length = 0.01f,
         .amp = 0.4f,
         .env = {.attack = 0.0003f, .decay = 0.009f},
         .filter = {.type = F::BandPass, .cutoff = 3000}});
  return s.ToClip("pop");
}

AudioClipPtr Click() {
  Synth s(0.05f);
  s.Add({.wave = Wave::Sine,
         .length = 0.03f,
         .freq = 2200,
         .freqEnd = 1500,
         .amp = 0.8f,
         .env = {.attack = 0.0005f, .decay = 0.025f}});
  s.Add({.wave = Wave::Noise,
         .length = 0.006f,
         .amp = 0.6f,
         .env = {.attack = 0.0002f, .decay = 0.005f},
         .filter = {.type = F::HighPass, .cutoff = 4000}});
  return s.ToClip("click");
}

AudioClipPtr Whoosh() {
  Synth s(0.6f);
  s.Add({.wave = Wave::Noise,
         .length = 0.55f,
         .amp = 1,
         .env = {.attack = 0.25f, .decay = 0.3f},
         .filter = {.type = F::BandPass, .cutoff = 350, .cutoffEnd = 2200, .q = 1.5f}});
  // In both layers attack plus decay equals the 0.55 s length, so the level never sits flat. This
  // higher band peaks 50 ms after the lower one, adding to the upward movement.
  s.Add({.wave = Wave::Noise,
         .length = 0.55f,
         .amp = 0.5f,
         .env = {.attack = 0.3f, .decay = 0.25f},
         .filter = {.type = F::BandPass, .cutoff = 700, .cutoffEnd = 4000, .q = 3}});
  return s.ToClip("whoosh");
}

AudioClipPtr Yawn() {
  Synth s(1.7f);
  // A long "aaah-aw": the voice rises a little as the mouth opens, then sinks and closes.
  Filter open{.type = F::BandPass, .cutoff = 450, .cutoffEnd = 900, .q = 2.5f};
  Filter close{.type = F::BandPass, .cutoff = 900, .cutoffEnd = 380, .q = 2.5f};
  // The two halves overlap and cross-fade, so the join does not click.
  s.Add({.wave = Wave::Saw,
         .length = 0.62f,
         .freq = 260,
         .freqEnd = 340,
         .amp = 0.8f,
         .vibratoHz = 5,
         .vibratoSemitones = 0.2f,
         .env = {.attack = 0.25f, .decay = 0.1f, .sustain = 1, .release = 0.08f},
         .filter = open});
  // This half attacks from 0.54 to 0.62 s, exactly while the first half releases, and starts at
  // the 340 Hz the first sweeps to. A timing change on one side needs a matching one on the other.
  s.Add({.wave = Wave::Saw,
         .start = 0.54f,
         .length = 1.1f,
         .freq = 340,
         .freqEnd = 150,
         .amp = 0.8f,
         .vibratoHz = 5,
         .vibratoSemitones = 0.3f,
         .env = {.attack = 0.08f, .decay = 0.9f, .sustain = 0.3f, .release = 0.3f},
         .filter = close});
  s.Add({.wave = Wave::Noise,
         .length = 1.6f,
         .amp = 0.2f,
         .env = {.attack = 0.3f, .decay = 1.2f},
         .filter = {.type = F::BandPass, .cutoff = 1200, .cutoffEnd = 600}});
  return s.ToClip("yawn");
}

struct Entry {
  SoundBank::Generator make;
  AudioClipPtr clip;
  bool making = false;  // a thread is making it now
  long version = 0;     // registrations of the name so far
};

std::map<std::string, Entry>& Table() {
  static std::map<std::string, Entry> t = {
      {"slap", {Slap, nullptr}},     {"hiccup", {Hiccup, nullptr}}, {"trumpet", {Trumpet, nullptr}},
      {"splash", {Splash, nullptr}}, {"boing", {Boing, nullptr}},   {"giggle", {Giggle, nullptr}},
      {"pop", {Pop, nullptr}},       {"click", {Click, nullptr}},   {"whoosh", {Whoosh, nullptr}},
      {"yawn", {Yawn, nullptr}},
  };
  return t;
}

// The table is shared with the thread that makes the sounds ahead of their use.
std::mutex& Lock() {
  static std::mutex m;
  return m;
}

// Which sounds are kept and made ahead (under the lock).
struct Scenes {
  struct Of {
    std::vector<std::string> prefixes;
    std::vector<int> ahead;
  };
  std::map<int, Of> of;
  bool limited = false;             // a scene has opened: only `wanted` and unnamed sounds kept
  std::vector<std::string> first;   // the open scene's prefixes
  std::vector<std::string> wanted;  // those and the prefixes of the scenes ahead of it
};
Scenes& SceneTable() {
  static Scenes s;
  return s;
}
// Each engine starts keeping every sound, as the first did (the scenes' lists stay).
[[maybe_unused]] const bool kReset = StaticReset::Add("SoundBankScenes", [] {
  std::lock_guard l(Lock());
  SceneTable().limited = false;
  SceneTable().first.clear();
  SceneTable().wanted.clear();
});
// A name, or the start of names when it ends in '/'.
bool Starts(const std::string& name, const std::vector<std::string>& names) {
  for (auto& p : names)
    if (!p.empty() && p.back() == '/' ? name.compare(0, p.size(), p) == 0 : name == p) return true;
  return false;
}
bool Named(const std::string& name) {
  for (auto& [scene, of] : SceneTable().of)
    if (Starts(name, of.prefixes)) return true;
  return false;
}
// Kept once made.
bool Wanted(const std::string& name) {
  const Scenes& s = SceneTable();
  return !s.limited || Starts(name, s.wanted) || !Named(name);
}
// Made ahead: once a scene has opened, only the sounds of it and those ahead of it (the others
// no scene names are made when first asked for).
bool MadeAhead(const std::string& name) {
  const Scenes& s = SceneTable();
  return !s.limited || Starts(name, s.wanted);
}

// Makes one sound, unless made or being made; false when there was nothing to make. One made
// ahead (not `asked` for) for a scene that is no longer coming is not kept.
bool MakeOne(const std::string& name, std::unique_lock<std::mutex>& lock, bool asked) {
  auto it = Table().find(name);
  if (it == Table().end() || it->second.clip || it->second.making || !it->second.make) return false;
  it->second.making = true;
  const long version = it->second.version;
  SoundBank::Generator make = it->second.make;
  lock.unlock();
  AudioClipPtr clip = make();
  lock.lock();
  it = Table().find(name);
  if (it != Table().end() && it->second.version == version) {
    it->second.making = false;
    if (it->second.clip) clip = it->second.clip;  // made meanwhile by Get: that one stays
    if (asked || Wanted(name)) it->second.clip = clip;
    if (!clip) {
      it->second.make = nullptr;  // told once, below
      Log::Error("sound bank: sound '" + name + "' could not be made");
    }
  }
  return true;
}

// The thread making the sounds ahead: it ends when none is left, and is joined at exit.
struct Ahead {
  std::thread thread;
  bool stop = false;
  bool running = false;
  ~Ahead() {
    {
      std::lock_guard l(Lock());
      stop = true;
    }
    if (thread.joinable()) thread.join();
  }
};
Ahead& AheadThread() {
  static Ahead a;
  return a;
}
}  // namespace

void SoundBank::Register(const std::string& name, Generator generator) {
  std::lock_guard l(Lock());
  Entry& e = Table()[name];
  e.make = std::move(generator);
  e.clip = nullptr;
  e.making = false;
  ++e.version;
}

bool SoundBank::Has(const std::string& name) {
  std::lock_guard l(Lock());
  return Table().count(name) > 0;
}

AudioClipPtr SoundBank::Get(const std::string& name) {
  std::unique_lock lock(Lock());
  auto it = Table().find(name);
  if (it == Table().end()) {
    lock.unlock();
    Log::Error("sound bank: no sound named '" + name + "'");
    return nullptr;
  }
  if (it->second.clip || !it->second.make) return it->second.clip;
  if (!it->second.making) {
    MakeOne(name, lock, true);
  } else {
    // Being made ahead: made here too rather than waited for (the
    // same sound either way; the first one done is kept).
    const long version = it->second.version;
    SoundBank::Generator make = it->second.make;
    lock.unlock();
    AudioClipPtr clip = make();
    lock.lock();
    it = Table().find(name);
    if (it != Table().end() && it->second.version == version && !it->second.clip) {
      it->second.clip = clip;
      it->second.making = false;
    }
  }
  it = Table().find(name);
  return it == Table().end() ? nullptr : it->second.clip;
}

void SoundBank::MakeAhead() {
  // Without threads (the web page that is not cross-origin isolated) each sound is made when it
  // is first asked for.
  if (!WorkerThread::kAvailable) return;
  // Made before the thread's holder, so gone after it at exit.
  Table();
  std::lock_guard l(Lock());
  Ahead& a = AheadThread();
  if (a.running || a.stop) return;
  if (a.thread.joinable()) a.thread.join();  // done with the sounds it knew
  a.running = true;
  a.thread = std::thread([] {
    std::unique_lock lock(Lock());
    for (bool any = true; any && !AheadThread().stop;) {
      any = false;
      // The open scene's sounds first, then the others kept.
      std::vector<std::string> names, later;
      for (auto& [k, e] : Table())
        if (!e.clip && !e.making && e.make && MadeAhead(k))
          (Starts(k, SceneTable().first) ? names : later).push_back(k);
      names.insert(names.end(), later.begin(), later.end());
      for (auto& n : names) {
        if (AheadThread().stop) break;
        any = MakeOne(n, lock, false) || any;
      }
    }
    AheadThread().running = false;
  });
}

void SoundBank::ForScene(int scene, std::vector<std::string> prefixes, std::vector<int> ahead) {
  std::lock_guard l(Lock());
  SceneTable().of[scene] = {std::move(prefixes), std::move(ahead)};
}

void SoundBank::OpenScene(int scene) {
  {
    std::lock_guard l(Lock());
    Scenes& s = SceneTable();
    s.limited = true;
    s.first.clear();
    s.wanted.clear();
    if (auto it = s.of.find(scene); it != s.of.end()) {
      s.first = it->second.prefixes;
      s.wanted = s.first;
      for (int next : it->second.ahead)
        if (auto n = s.of.find(next); n != s.of.end())
          s.wanted.insert(s.wanted.end(), n->second.prefixes.begin(), n->second.prefixes.end());
    }
    // Sources of the scene going still hold the clips they play; the bank lets go of its own.
    for (auto& [name, e] : Table())
      if (e.clip && !Wanted(name)) e.clip = nullptr;
  }
  MakeAhead();
}

bool SoundBank::Made(const std::string& name) {
  std::lock_guard l(Lock());
  auto it = Table().find(name);
  return it != Table().end() && it->second.clip != nullptr;
}

std::vector<std::string> SoundBank::Names() {
  std::lock_guard l(Lock());
  std::vector<std::string> out;
  for (auto& [k, v] : Table()) out.push_back(k);
  return out;
}

int SoundBank::WriteAll(const std::string& dir) {
  int n = 0;
  // Names returns a copy, so a generator may register more sounds without disturbing this loop. A
  // sound that cannot be made or saved is not counted, and the rest still follow.
  for (auto& name : Names())
    if (auto c = Get(name); c && c->SaveWav(dir + "/" + name + ".wav")) ++n;
  return n;
}

}  // namespace vurble
