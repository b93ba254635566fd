/*
 * Reads and writes recorded sessions as lines of text. ParseReplay turns a file into a ReplayFile:
 * settings, stored values, commands tied to frames or to times, and the length of each frame
 * packed into runs of equal lengths. It stops at the first bad line and reports it in the error
 * field. Recorder writes the same format as a session goes on: it holds frame lengths back to pack
 * them and puts them out before each event, and Close ends the file with the frame count that
 * ParseReplay checks.
 */
#include "platform/runner/Replay.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/core/Files.h"
#include "platform/core/Numbers.h"

namespace vurble {

namespace {
// ParseWhole fills an int64_t, which is not the same type as long long on every platform, so the
// value passes through a local. On failure out keeps its old value.
bool WholeNumber(const std::string& s, long long& out) {
  int64_t v = 0;
  if (!ParseWhole(s, INT64_MIN, INT64_MAX, v)) return false;
  out = v;
  return true;
}

// A screenshot path of a shared file: relative, and not climbing out of the output folder.
bool StaysInside(const std::string& path) {
  if (path.empty() || path[0] == '/') return false;
  size_t at = 0;
  // Compares whole path parts, so 'a/../b' is refused while 'a..b' passes. The bound includes
  // path.size() so that the part after the last slash is looked at even when it is empty.
  while (at <= path.size()) {
    const size_t slash = std::min(path.find('/', at), path.size());
    if (path.compare(at, slash - at, "..") == 0) return false;
    at = slash + 1;
  }
  return true;
}

// What a shared file may not do with a command: write outside its output folder.
std::string CheckShared(const ScriptLine& l) {
  if (l.command == "screenshot" && !l.args.empty() && !StaysInside(l.args[0]))
    return "the screenshot path '" + l.args[0] +
           "' leaves the replay's output folder (a replay writes only inside it)";
  return "";
}
}  // namespace

// Walks the runs, taking each count off the frame index. With runs of 3 and 2 frames, frame 4
// skips the first run, becomes 1 and gets the second run's length; frame 5 is past the end and
// gets 0.
double ReplayFile::LengthOf(long frame) const {
  for (const Run& r : frameRuns) {
    if (frame < r.count) return r.seconds;
    frame -= r.count;
  }
  return 0;
}

std::string ReplayEscape(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    // These are the bytes that would break a line apart when it is read: blanks and control
    // characters split words, '#' starts a comment and '%' starts an escape. 'a b' becomes
    // 'a%20b'. The loop variable is unsigned so that UTF-8 bytes from 128 up don't compare as
    // negative; they go out unchanged.
    if (c <= ' ' || c == '#' || c == '%' || c == 127) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

bool ReplayUnescape(const std::string& word, std::string& out) {
  out.clear();
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      out += word[i];
      continue;
    }
    // An escape needs two hex digits after the '%', so a cut one such as '%4' fails. Checking the
    // digits first also keeps std::stoi from throwing. On failure out holds the part decoded so
    // far.
    if (i + 2 >= word.size() || !std::isxdigit(static_cast<unsigned char>(word[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(word[i + 2])))
      return false;
    out += static_cast<char>(std::stoi(word.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  return true;
}

ReplayFile ParseReplay(const std::string& text, const std::string& fileName) {
  ReplayFile r;
  int number = 0;
  bool magic = false;
  long lastFrame = 0;
  // Clears the lists so that a failed parse leaves no half session to play; single values such as
  // the seed stay as read. It changes r itself, so a caller may also return r after it.
  auto fail = [&](const std::string& what) {
    r.error = fileName + ":" + std::to_string(number) + ": " + what;
    r.events.clear();
    r.timed.clear();
    r.frameRuns.clear();
    r.store.clear();
    return r;
  };
  size_t at = 0;
  while (at < text.size()) {
    size_t eol = text.find('\n', at);
    if (eol == std::string::npos) eol = text.size();
    std::string raw = text.substr(at, eol - at);
    at = eol + 1;
    if (++number > kReplayMaxLines)
      return fail("the file has more than " + std::to_string(kReplayMaxLines) +
                  " lines, more than any recorded session");
    // The comment goes before the line is split, so blank and comment lines may come even before
    // the 'vurble-replay 1' line. They still count as lines in messages and towards the limit.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::string first;
    if (!(words >> first)) continue;
    std::vector<std::string> rest;
    for (std::string w; words >> w;) rest.push_back(w);
    if (!magic) {
      if (first != "vurble-replay" || rest.size() != 1 || rest[0] != "1")
        return fail("not a replay file (the first line is not 'vurble-replay 1')");
      magic = true;
      continue;
    }
    long long n = 0;
    // A frame line is 'f' and a whole number, as in 'f120'. Words such as 'fps' and 'flag' fail
    // the number test and fall through to the settings below.
    if (first.size() > 1 && first[0] == 'f' && WholeNumber(first.substr(1), n)) {
      if (n < 0) return fail("frame " + first + " is negative");
      if (n >= kReplayMaxFrames)
        return fail("frame " + first + " is past the last frame a replay may have (" +
                    std::to_string(kReplayMaxFrames) + ")");
      // Frames may repeat but not go back, which keeps r.events sorted by frame; commands of one
      // frame stay in file order.
      if (n < lastFrame) return fail("frame " + first + " comes before the previous line's");
      lastFrame = static_cast<long>(n);
      if (rest.empty()) return fail("a command is missing after the frame");
      ScriptLine l;
      l.frame = static_cast<long>(n);
      l.line = number;
      l.shared = true;
      l.command = rest[0];
      l.args.assign(rest.begin() + 1, rest.end());
      if (std::string err = ScriptCommands::Check(l); !err.empty()) return fail(err);
      if (std::string err = CheckShared(l); !err.empty()) return fail(err);
      r.events.push_back(std::move(l));
      continue;
    }
    // A first word that is a number as a whole marks a line of the timed script format, which
    // ParseScript reads.
    char* endp = nullptr;
    std::strtod(first.c_str(), &endp);
    if (endp != first.c_str() && *endp == '\0') {
      ScriptParse p = ParseScript(raw, fileName);
      // Drops the place ParseScript puts before its message, since fail adds this file's own.
      if (!p.error.empty()) return fail(p.error.substr(p.error.find(": ") + 2));
      for (auto& l : p.lines) {
        // ParseScript was given this line alone, so its own count can't tell where the line stands
        // in the file.
        l.line = number;
        l.shared = true;
        if (std::string err = CheckShared(l); !err.empty()) return fail(err);
        r.timed.push_back(std::move(l));
      }
      continue;
    }
    auto one = [&](const char* what) -> bool {
      if (rest.size() == 1) return true;
      fail(first + " expects " + what);
      return false;
    };
    if (first == "seed") {
      // When the word count is wrong, one has already set an error, and this fuller message
      // replaces it.
      if (!one("a whole number") || !ParseUnsigned64(rest[0], r.seed))
        return fail("seed expects a whole number from 0 to 18446744073709551615, not '" +
                    (rest.empty() ? std::string() : rest[0]) + "'");
    } else if (first == "screen") {
      if (!one("WxH") || !ParseSize(rest[0], 16, kReplayMaxSide, r.screenW, r.screenH))
        return fail("screen expects WxH, each from 16 to " + std::to_string(kReplayMaxSide) +
                    (rest.size() == 1 ? ", not '" + rest[0] + "'" : std::string()));
    } else if (first == "language") {
      if (!one("a language code")) return r;
      r.language = rest[0];
    } else if (first == "clock") {
      int64_t c = 0;
      if (!one("epoch seconds") || !ParseWhole(rest[0], 0, kReplayMaxClock, c))
        return fail("clock expects epoch seconds from 0 to " + std::to_string(kReplayMaxClock) +
                    (rest.size() == 1 ? ", not '" + rest[0] + "'" : std::string()));
      r.clock = c;
      // Tells a recorded clock of 0 from a file without a clock line.
      r.hasClock = true;
    } else if (first == "fps") {
      char* e = nullptr;
      if (!one("frames a second")) return r;
      r.fps = std::strtod(rest[0].c_str(), &e);
      // Written as a negated range so that 'nan', which strtod accepts, fails as well.
      if (*e != '\0' || !(r.fps >= 1 && r.fps <= 1000)) return fail("fps expects 1 to 1000");
    } else if (first == "flag") {
      if (rest.empty() || rest.size() > 2 || rest[0].rfind("--", 0) != 0)
        return fail("flag expects --name and an optional value");
      r.flags[rest[0]] = rest.size() == 2 ? rest[1] : "";
    } else if (first == "store") {
      ReplayStoreEntry entry;
      // The '=' keeps an empty value visible as a word: 'store string name =' has three words and
      // stores an empty text.
      if (rest.size() != 3 || (rest[0] != "int" && rest[0] != "float" && rest[0] != "string") ||
          rest[2].empty() || rest[2][0] != '=' || !ReplayUnescape(rest[1], entry.key) ||
          !ReplayUnescape(rest[2].substr(1), entry.value))
        return fail("store expects int|float|string, a key and =value");
      entry.kind = rest[0];
      r.store.push_back(std::move(entry));
    } else if (first == "dt") {
      // Each word is a length with an optional count: 'f*120 20000' is 120 nominal frames, then
      // one of 0.02 seconds.
      for (const std::string& tok : rest) {
        std::string len = tok;
        long long times = 1;
        if (auto star = tok.find('*'); star != std::string::npos) {
          len = tok.substr(0, star);
          if (!WholeNumber(tok.substr(star + 1), times) || times < 1)
            return fail("'" + tok + "' is not a frame length with a count");
        }
        double seconds = 0;
        if (len == "f") {
          seconds = -1;  // the nominal length, known once fps is read
        } else if (WholeNumber(len, n) && n >= 0 && n <= 10000000) {
          seconds = double(n) / 1e6;
        } else {
          return fail("'" + tok + "' is not a frame length (f or microseconds)");
        }
        // The count is tested alone first, so the sum is only formed from a small number and can't
        // overflow.
        if (times > kReplayMaxFrames || r.frames + times > kReplayMaxFrames)
          return fail("the replay holds more than " + std::to_string(kReplayMaxFrames) +
                      " frames (a day at 60 frames a second)");
        r.frames += static_cast<long>(times);
        // Joins equal neighbours across dt lines too, since the recorder splits a run whenever an
        // event comes in the middle of it.
        if (!r.frameRuns.empty() && r.frameRuns.back().seconds == seconds)
          r.frameRuns.back().count += static_cast<long>(times);
        else
          r.frameRuns.push_back({seconds, static_cast<long>(times)});
      }
    } else if (first == "end") {
      if (!one("a number of frames") || !WholeNumber(rest[0], n) || n < 0 || n > kReplayMaxFrames)
        return fail("end expects a number of frames from 0 to " + std::to_string(kReplayMaxFrames));
      r.end = static_cast<long>(n);
    } else {
      return fail("unknown replay line '" + first + "'");
    }
  }
  if (!magic) {
    number = 1;
    return fail("not a replay file (the first line is not 'vurble-replay 1')");
  }
  // Done after the last line because an fps line may come after the dt lines. Real lengths are
  // never negative, so -1 can't be mistaken for one.
  for (auto& run : r.frameRuns)
    if (run.seconds < 0) run.seconds = 1.0 / r.fps;
  if (r.end >= 0 && r.end != r.frames) {
    number = 0;
    return fail("the file ends after " + std::to_string(r.end) + " frames but holds " +
                std::to_string(r.frames) + " frame lengths");
  }
  return r;
}

Recorder::~Recorder() {
  if (out_) std::fclose(out_);
}

bool Recorder::Open(const std::string& path, std::string* why) {
  if (out_) std::fclose(out_);
  std::string reason;
  // A new file, never through a symbolic link; a recording made before under that name goes.
  out_ = files::OpenStream(path, files::Existing::Replace, reason);
  if (!out_ && why) *why = reason;
  return out_ != nullptr;
}

// Needs an open file; the callers test open() first.
void Recorder::Put(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), out_);
}

void Recorder::Header(const std::string& line) {
  if (open()) Put(line + '\n');
}

void Recorder::Event(long frame, const std::string& command) {
  if (!open()) return;
  FlushLengths(true);  // the lengths so far come before, so that the file reads in order
  Put('f' + std::to_string(frame) + ' ' + command + '\n');
  // Hands the buffered text to the system at each event, so that a crash later on doesn't lose the
  // commands that led to it.
  std::fflush(out_);
}

// Rounds to whole microseconds with the same division ParseReplay uses, so a length passed through
// here comes back from the file as the very same double: 0.0166667 becomes 16667, then 0.016667.
double Recorder::Quantize(double seconds) {
  return double(std::llround(seconds * 1e6)) / 1e6;
}

void Recorder::Frame(double seconds, double nominal) {
  if (!open()) return;
  // The comparison is exact: only the nominal value itself is written as 'f', which the reader
  // turns into 1 / fps without rounding.
  std::string tok = seconds == nominal ? "f" : std::to_string(std::llround(seconds * 1e6));
  if (!runs_.empty() && runs_.back().first == tok)
    ++runs_.back().second;
  else
    runs_.push_back({tok, 1});
  // Bounds what is held in memory: at 17 runs, 16 go out and the last stays open to grow.
  if (runs_.size() > 16) FlushLengths(false);
}

void Recorder::FlushLengths(bool all) {
  if (runs_.empty()) return;
  // The last run may still grow; keep it unless everything must go out.
  size_t n = all ? runs_.size() : runs_.size() - 1;
  if (n == 0) return;
  std::string line = "dt";
  for (size_t i = 0; i < n; ++i) {
    line += ' ' + runs_[i].first;
    if (runs_[i].second > 1) line += '*' + std::to_string(runs_[i].second);
  }
  Put(line + '\n');
  runs_.erase(runs_.begin(), runs_.begin() + static_cast<long>(n));
}

// Writes the lengths still held and the end line; the destructor does neither, it just closes the
// file. Later calls do nothing once out_ is null.
void Recorder::Close(long frames) {
  if (!open()) return;
  FlushLengths(true);
  Put("end " + std::to_string(frames) + '\n');
  std::fclose(out_);
  out_ = nullptr;
}

}  // namespace vurble
