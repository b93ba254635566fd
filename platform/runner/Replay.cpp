/*
 * Reads a recorded session from text into a ReplayFile, and writes one as it happens. ParseReplay
 * goes line by line and stops at the first bad one, leaving its message in the result's error.
 * Recorder is opened first, takes header lines, then a mix of events and frame lengths, and ends
 * with Close. Equal neighbouring frame lengths are gathered as runs and written out before the
 * next event, so the file stays in playing order.
 */
#include "platform/runner/Replay.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace vurble {

namespace {
// Accepts the text when strtoll consumes it to the end: "42" passes, while "42x" and "x" leave end
// on a character. A sign is allowed, so callers test the range themselves. out is overwritten even
// when the answer is false, except for empty text.
bool WholeNumber(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtoll(s.c_str(), &end, 10);
  return *end == '\0';
}
}  // namespace

// Makes any text a single word without a comment sign, since the parser cuts at '#' and splits at
// white space. "a b#" becomes "a%20b%23".
std::string ReplayEscape(const std::string& text) {
  std::string out;
  // The byte is unsigned, so UTF-8 bytes of 0x80 and up compare greater than a space and pass
  // through unchanged.
  for (unsigned char c : text) {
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

// Undoes ReplayEscape. On a broken escape it returns false with out holding the part decoded so
// far.
bool ReplayUnescape(const std::string& word, std::string& out) {
  out.clear();
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      out += word[i];
      continue;
    }
    // Two hex digits must follow the '%'. In "a%2" the sign is at index 1 and 1 + 2 reaches the
    // size 3, so the word is refused before the missing digit is read.
    if (i + 2 >= word.size() || !std::isxdigit(static_cast<unsigned char>(word[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(word[i + 2])))
      return false;
    out += static_cast<char>(std::stoi(word.substr(i + 1, 2), nullptr, 16));
    i += 2;
  }
  return true;
}

// A caller must look at error before using the rest: after a failure the fields hold whatever the
// earlier lines set.
ReplayFile ParseReplay(const std::string& text, const std::string& fileName) {
  ReplayFile r;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  bool magic = false;
  long lastFrame = 0;
  // Captures the line counter by reference, so each message carries the line being read at that
  // moment.
  auto fail = [&](const std::string& what) {
    r.error = fileName + ":" + std::to_string(number) + ": " + what;
    return r;
  };
  while (std::getline(in, raw)) {
    ++number;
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
    // The whole rest of the word must be a number, which keeps "fps" and "flag" out of this
    // branch.
    if (first.size() > 1 && first[0] == 'f' && WholeNumber(first.substr(1), n)) {
      if (n < 0) return fail("frame " + first + " is negative");
      // Several events may share a frame, but none may go back: playback walks the list with a
      // single index.
      if (n < lastFrame) return fail("frame " + first + " comes before the previous line's");
      lastFrame = static_cast<long>(n);
      if (rest.empty()) return fail("a command is missing after the frame");
      ScriptLine l;
      l.frame = static_cast<long>(n);
      l.line = number;
      l.command = rest[0];
      l.args.assign(rest.begin() + 1, rest.end());
      if (std::string err = ScriptCommands::Check(l); !err.empty()) return fail(err);
      r.events.push_back(std::move(l));
      continue;
    }
    char* endp = nullptr;
    std::strtod(first.c_str(), &endp);
    if (endp != first.c_str() && *endp == '\0') {
      ScriptParse p = ParseScript(raw, fileName);
      // The script parser's message has its own place in front; that is cut off up to the first ":
      // " and fail puts this file's line there instead.
      if (!p.error.empty()) return fail(p.error.substr(p.error.find(": ") + 2));
      for (auto& l : p.lines) {
        l.line = number;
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
      if (!one("a whole number") || !WholeNumber(rest[0], n) || n < 0)
        return fail("seed expects a whole number");
      r.seed = static_cast<uint64_t>(n);
    } else if (first == "screen") {
      if (!one("WxH") || std::sscanf(rest[0].c_str(), "%dx%d", &r.screenW, &r.screenH) != 2 ||
          r.screenW < 16 || r.screenH < 16 || r.screenW > 8192 || r.screenH > 8192)
        return fail("screen expects WxH");
    } else if (first == "language") {
      if (!one("a language code")) return r;
      r.language = rest[0];
    } else if (first == "clock") {
      if (!one("epoch seconds") || !WholeNumber(rest[0], n))
        return fail("clock expects epoch seconds");
      r.clock = n;
      r.hasClock = true;
    } else if (first == "fps") {
      char* e = nullptr;
      if (!one("frames a second")) return r;
      // The range is tested in its positive form, so a NaN, which fails both comparisons, is
      // refused too.
      r.fps = std::strtod(rest[0].c_str(), &e);
      if (*e != '\0' || !(r.fps >= 1 && r.fps <= 1000)) return fail("fps expects 1 to 1000");
    } else if (first == "flag") {
      if (rest.empty() || rest.size() > 2 || rest[0].rfind("--", 0) != 0)
        return fail("flag expects --name and an optional value");
      r.flags[rest[0]] = rest.size() == 2 ? rest[1] : "";
    } else if (first == "store") {
      // The '=' in front of the value keeps the word count at three even for an empty string,
      // which is written as a lone "=".
      ReplayStoreEntry entry;
      if (rest.size() != 3 || (rest[0] != "int" && rest[0] != "float" && rest[0] != "string") ||
          rest[2].empty() || rest[2][0] != '=' || !ReplayUnescape(rest[1], entry.key) ||
          !ReplayUnescape(rest[2].substr(1), entry.value))
        return fail("store expects int|float|string, a key and =value");
      entry.kind = rest[0];
      r.store.push_back(std::move(entry));
    } else if (first == "dt") {
      // Expands the runs into one entry a frame: "f*120 16702" adds 120 nominal lengths and then
      // 0.016702.
      for (const std::string& tok : rest) {
        std::string len = tok;
        long long times = 1;
        if (auto star = tok.find('*'); star != std::string::npos) {
          len = tok.substr(0, star);
          if (!WholeNumber(tok.substr(star + 1), times) || times < 1 || times > 100000000)
            return fail("'" + tok + "' is not a frame length with a count");
        }
        double seconds = 0;
        if (len == "f") {
          seconds = -1;  // the nominal length, known once fps is read
        } else if (WholeNumber(len, n) && n >= 0 && n <= 10000000) {
          // The same division as in Recorder::Quantize, so the replay gets the identical double
          // that the session stepped by.
          seconds = double(n) / 1e6;
        } else {
          return fail("'" + tok + "' is not a frame length (f or microseconds)");
        }
        r.frameLengths.insert(r.frameLengths.end(), static_cast<size_t>(times), seconds);
      }
    } else if (first == "end") {
      if (!one("a number of frames") || !WholeNumber(rest[0], n) || n < 0)
        return fail("end expects a number of frames");
      r.end = static_cast<long>(n);
    } else {
      return fail("unknown replay line '" + first + "'");
    }
  }
  if (!magic) {
    number = 1;
    return fail("not a replay file (the first line is not 'vurble-replay 1')");
  }
  // Filled in after the loop because the fps line may stand below a dt line.
  for (double& s : r.frameLengths)
    if (s < 0) s = 1.0 / r.fps;
  if (r.end >= 0 && static_cast<size_t>(r.end) != r.frameLengths.size()) {
    number = 0;
    return fail("the file ends after " + std::to_string(r.end) + " frames but holds " +
                std::to_string(r.frameLengths.size()) + " frame lengths");
  }
  return r;
}

bool Recorder::Open(const std::string& path) {
  out_.open(path, std::ios::out | std::ios::trunc);
  return out_.is_open();
}

void Recorder::Header(const std::string& line) {
  if (open()) out_ << line << '\n';
}

// Flushed at once, so the events up to a sudden stop are in the file.
void Recorder::Event(long frame, const std::string& command) {
  if (!open()) return;
  FlushLengths(true);  // the lengths so far come before, so that the file reads in order
  out_ << 'f' << frame << ' ' << command << '\n';
  out_.flush();
}

// Rounds to the nearest microsecond: 0.0166667 becomes 16667 and then 0.016667.
double Recorder::Quantize(double seconds) {
  return double(std::llround(seconds * 1e6)) / 1e6;
}

// Adds the frame to the last run or starts a new one. The comparison with nominal is exact:
// 0.016667 is not 1/60, so it is written as 16667 and not as "f".
void Recorder::Frame(double seconds, double nominal) {
  if (!open()) return;
  std::string tok = seconds == nominal ? "f" : std::to_string(std::llround(seconds * 1e6));
  if (!runs_.empty() && runs_.back().first == tok)
    ++runs_.back().second;
  else
    runs_.push_back({tok, 1});
  // Past 16 runs the finished ones become a dt line, which bounds both the line's length and the
  // list.
  if (runs_.size() > 16) FlushLengths(false);
}

void Recorder::FlushLengths(bool all) {
  if (runs_.empty()) return;
  // The last run may still grow; keep it unless everything must go out.
  size_t n = all ? runs_.size() : runs_.size() - 1;
  if (n == 0) return;
  out_ << "dt";
  for (size_t i = 0; i < n; ++i) {
    out_ << ' ' << runs_[i].first;
    if (runs_[i].second > 1) out_ << '*' << runs_[i].second;
  }
  out_ << '\n';
  runs_.erase(runs_.begin(), runs_.begin() + static_cast<long>(n));
}

// Writes the waiting lengths first and then the count that ParseReplay compares with them. A
// second call does nothing, as the file is closed by then.
void Recorder::Close(long frames) {
  if (!open()) return;
  FlushLengths(true);
  out_ << "end " << frames << '\n';
  out_.close();
}

}  // namespace vurble
