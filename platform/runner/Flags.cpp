#include "platform/runner/Flags.h"

namespace vurble {

const std::vector<FlagInfo>& AllFlags() {
  static const std::vector<FlagInfo> flags = {
      // Runner
      {"--headless", false, "no window; a virtual clock at exactly 60 frames per second"},
      {"--data-dir", true, "folder of the settings store and all local service data"},
      {"--script", true, "file of timed input commands (see README)"},
      {"--max-seconds", true, "stop after this many seconds of real time"},
      {"--seed", true, "seed of the random draws"},
      {"--screen", true, "screen size WxH in pixels (default 720x1280)"},
      {"--device-language", true, "two-letter code of the device language (default: locale)"},
      {"--log", true, "also write the log to this file"},
      {"--print-store", false, "print every stored key as key<TAB>kind<TAB>value and exit"},
      {"--fps", true, "frames a second of the headless clock (default 60)"},
      {"--draw-every-frame", false, "headless: compose every frame, not only a screenshot's"},
      {"--record", true, "write the session to this file as a replay (see README)"},
      {"--replay", true, "play a recorded session back, frame by frame (headless)"},
      {"--cache-dir", true,
       "folder of the pictures kept from run to run (window default DATA/cache; headless none)"},
      {"--help", false, "print this help"},
      // Further layers add their flags below.
      // Localization: the download icons hide the apps listed here
      {"--installed-apps", true,
       "comma-separated store ids of the maker's apps treated as installed"},
      // Services: the local ad network, analytics and remote configuration
      {"--ad-fill", true, "chance 0..1 that an ad load fills (default 1)"},
      {"--ad-load-seconds", true, "seconds an ad load takes (default 0.5)"},
      {"--ad-fail-show", false, "every ad show fails"},
      {"--offline", false,
       "no network: remote-config fetches fail, consent requests go unanswered"},
      {"--remote-config", true,
       "remote-config fetch result: ok|error|throttled|pending (default ok)"},
      {"--mic-file", true, "the microphone hears this WAVE file from start-up (then silence)"},
      {"--no-mic", false, "no microphone device; the microphone permission is refused"},
      {"--voice-demo", false,
       "listen on the microphone and play what is said back in the pet's voice"},
      {"--pictures-dir", true, "folder shared pictures are saved to (default: user pictures)"},
      // Services: local notifications, permissions, the games service, consent and age gate
      {"--opened-from-notification", true, "start as if the player tapped notification ID"},
      {"--signin", true, "games-service sign-in result: ok|fail (default ok)"},
      {"--player", true, "name of the local games-service player (default: the user name)"},
      {"--eea", false, "the player is in the European Economic Area (consent needs a form)"},
      {"--consent", true,
       "consent status: not-required|required|obtained|error|silent (default not-required)"},
      {"--date", true, "the device date YYYY-MM-DD the run starts on (default: the system clock)"},
      {"--demo", true, "show a demo instead of the game: render (sprites, texts, animation)"},
  };
  return flags;
}

const FlagInfo* FindFlag(const std::string& name) {
  for (auto& f : AllFlags())
    if (name == f.name) return &f;
  return nullptr;
}

}  // namespace vurble
