#pragma once
// The game's sounds by name, each made by code (Synth) the first time it is asked for (or ahead
// of it, in the window) and then kept; the window lets go of a scene's sounds when it is left
// (ForScene, OpenScene). The first set: "slap", "hiccup", "trumpet", "splash", "boing", "giggle",
// "pop", "click" (a button), "whoosh", "yawn". Each scene adds its own before it needs them,
// usually in its scene registration:
//
//   SoundBank::Register("flap", [] {
//     Synth s(0.15f);
//     s.Add({.wave = Wave::Noise, .length = 0.15f,
//            .filter = {.type = FilterType::BandPass, .cutoff = 600, .cutoffEnd = 1800}});
//     return s.ToClip("flap");
//   });
//   source->SetClip(SoundBank::Get("flap"));
//   SoundBank::ForScene(3, {"flap"}, {2});  // scene 3 plays it; scene 2, where it leads, too
//
// Registering a name again replaces its generator (and forgets the kept clip). Safe from any
// thread.
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vurble {

class SoundBank {
 public:
  using Generator = std::function<AudioClipPtr()>;
  static void Register(const std::string& name, Generator generator);
  static bool Has(const std::string& name);
  // The clip, made on first use; nullptr with a log line when the name is unknown.
  static AudioClipPtr Get(const std::string& name);
  static std::vector<std::string> Names();
  // Starts making every sound registered and not made yet on a thread of its own, so that Get
  // finds them made (a sound the thread has not made yet Get makes itself, never waiting for
  // the thread). Generators must not touch the game's state.
  static void MakeAhead();
  // The sounds a scene (build index) plays, by name or by the start of their names ending in
  // '/' ("jump/"), and the scenes it leads to whose sounds are ready while it is shown (a
  // game's way back to the room). Sounds that no scene names are made when first asked for
  // and kept all along.
  static void ForScene(int scene, std::vector<std::string> prefixes, std::vector<int> ahead = {});
  // A scene opens (the window, before the scene is built): the kept sounds of scenes neither
  // shown nor ahead of it are let go (made again, the same, when next asked for), and its own
  // sounds, then those of the scenes ahead of it, are made ahead as MakeAhead makes them. Until
  // a scene opens this way MakeAhead makes every sound.
  static void OpenScene(int scene);
  // The sound is made and kept (tests, benchmarks).
  static bool Made(const std::string& name);
  // Writes every sound as <dir>/<name>.wav (for listening to them); returns how many.
  static int WriteAll(const std::string& dir);
};

}  // namespace vurble
