#pragma once
// Recorded sessions. `--record FILE` writes everything a run's outcome depends on as a plain text
// file in the script format's style; `--headless --replay FILE` plays it back frame by frame.
//
//   vurble-replay 1
//   seed 81234                    the generator's seed
//   screen 720x1280
//   language en                   the device language
//   clock 1798160400              epoch seconds the device clock starts at
//   fps 60                        what a frame length "f" stands for (1/fps seconds)
//   flag --ad-fill 0.5            every flag the game's layers read, as given
//   store int userAgePrefsKey =25 the settings store the session started with (key and value
//                                 with %XX for space, '#', '%' and control characters)
//   f12 down 360 640 @ContinueDugme   input at the start of frame 12 (pixels y down; the
//   f13 up 360 640 @ContinueDugme     object a script aimed at is checked on replay)
//   dt f*120 16702 16650*3        frame lengths in order: "f", or microseconds, "*N" repeats
//   end 240                       the number of frames the session ran
//
// '#' starts a comment. Lines "<seconds> command ..." of the script format may be added by hand
// (a dump, a screenshot); they run at that time of the replay.
//
// A replay is a file people share, so it is read as data: at most kReplayMaxLines lines and
// kReplayMaxFrames frames (run-length frame lengths stay run-length in memory), a screen of at
// most kReplayMaxSide pixels a side, a clock within the years 1970 to 9999, and its screenshots
// only inside the replay's own output folder (a relative path that does not climb out of it).
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/runner/Script.h"

namespace vurble {

inline constexpr long kReplayMaxFrames = 5184000;  // a day at 60 frames a second
inline constexpr int kReplayMaxLines = 1000000;
inline constexpr int kReplayMaxSide = 4096;
inline constexpr int64_t kReplayMaxClock = 253402300799;  // 9999-12-31 23:59:59

struct ReplayStoreEntry {
  std::string kind;  // int, float, string
  std::string key, value;
};

// A word of a replay line that may hold any text: space, '#', '%' and control characters as %XX.
std::string ReplayEscape(const std::string& text);
bool ReplayUnescape(const std::string& word, std::string& out);

struct ReplayFile {
  uint64_t seed = 1;
  int screenW = 720, screenH = 1280;
  std::string language = "en";
  int64_t clock = 0;
  bool hasClock = false;
  double fps = 60;
  std::map<std::string, std::string> flags;
  std::vector<ReplayStoreEntry> store;
  std::vector<ScriptLine> events;  // frame >= 0, in frame order
  std::vector<ScriptLine> timed;   // hand-added "<seconds> command" lines
  // Frame lengths in order, each for `count` frames in a row ("f" is 1/fps).
  struct Run {
    double seconds;
    long count;
  };
  std::vector<Run> frameRuns;
  long frames = 0;                    // frames in all
  double LengthOf(long frame) const;  // the length of one frame (slow: for tests)
  long end = -1;  // -1: the file has no end line (the session stopped without closing it)
  std::string error;
};
ReplayFile ParseReplay(const std::string& text, const std::string& fileName);

// Writes a session as it runs: the header at Open, one line an input event, frame lengths in
// run-length lines, the end line at Close.
class Recorder {
 public:
  Recorder() = default;
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  bool Open(const std::string& path, std::string* why = nullptr);
  bool open() const { return out_ != nullptr; }
  void Header(const std::string& line);
  void Event(long frame, const std::string& command);
  // A frame's length: exactly the nominal one ("f"), else in whole microseconds.
  void Frame(double seconds, double nominal);
  void Close(long frames);
  // The length the recording keeps for a window frame (whole microseconds): the window uses it
  // too, so that the replay steps by the very same numbers.
  static double Quantize(double seconds);

 private:
  void FlushLengths(bool all);
  void Put(const std::string& text);
  std::FILE* out_ = nullptr;
  std::vector<std::pair<std::string, long>> runs_;
};

}  // namespace vurble
