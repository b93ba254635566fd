/*
 * Holds one table of the command-line flags the program knows. It starts with the runner's own
 * rows, and RegisterFlags appends those of other layers, so AllFlags gives them in that order.
 * Duplicates are found with FindFlag, a scan by name.
 */
#include "platform/runner/Flags.h"

namespace vurble {

namespace {

// Built on the first call rather than at start-up, so a registration made while another source
// file's statics are initialised finds the table ready, whatever order the files come in.
std::vector<FlagInfo>& Table() {
  static std::vector<FlagInfo> flags = {
      // Runner
      {"--headless", false, "no window; a virtual clock at exactly 60 frames per second", false},
      {"--data-dir", true, "folder of the settings store and all local service data", false},
      {"--script", true, "file of timed input commands (see README)", false},
      {"--max-seconds", true, "stop after this many seconds of real time", false},
      {"--seed", true, "seed of the random draws"},
      {"--screen", true, "screen size WxH in pixels (default 720x1280)", false},
      {"--device-language", true, "two-letter code of the device language (default: locale)",
       false},
      {"--log", true, "also write the log to this file", false},
      {"--print-store", false, "print every stored key as key<TAB>kind<TAB>value and exit", false},
      {"--fps", true, "frames a second of the headless clock (default 60)", false},
      {"--draw-every-frame", false, "headless: compose every frame, not only a screenshot's",
       false},
      {"--record", true, "write the session to this file as a replay (see README)", false},
      {"--replay", true, "play a recorded session back, frame by frame (headless)", false},
      {"--cache-dir", true,
       "folder of the pictures kept from run to run (window default DATA/cache; headless none)",
       false},
      {"--help", false, "print this help", false},
      // Audio: the microphone and the voice
      {"--mic-file", true, "the microphone hears this WAVE file from start-up (then silence)"},
      {"--no-mic", false, "no microphone device; the microphone permission is refused"},
      {"--voice-demo", false,
       "listen on the microphone and play what is said back in the pet's voice"},
      // The device: where shared pictures go, and its date (the recording's clock reads it)
      {"--pictures-dir", true, "folder shared pictures are saved to (default: user pictures)",
       false},
      {"--date", true, "the device date YYYY-MM-DD the run starts on (default: the system clock)"},
      // Further layers register theirs (RegisterFlags), from the code that reads them.
  };
  return flags;
}

}  // namespace

const std::vector<FlagInfo>& AllFlags() {
  return Table();
}

// The pointer goes into the table's own storage, so a later RegisterFlags can leave it dangling:
// look the flag up again rather than keep it.
const FlagInfo* FindFlag(const std::string& name) {
  for (auto& f : Table())
    if (name == f.name) return &f;
  return nullptr;
}

bool RegisterFlags(const std::vector<FlagInfo>& flags) {
  bool all = true;
  // Each row is looked up just before it would be added, so a name given twice in one list is
  // refused the second time. The rest still goes in: {A, A, B} adds A and B and returns false.
  for (const FlagInfo& f : flags) {
    if (FindFlag(f.name)) {
      all = false;
      continue;
    }
    // Copies the pointers, not the texts: name and help must outlive the table, as string literals
    // do.
    Table().push_back(f);
  }
  return all;
}

}  // namespace vurble
