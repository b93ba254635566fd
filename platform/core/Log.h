#pragma once
// Log lines: "<seconds of real time with three decimals> <LEVEL> <message>", to standard
// error, an optional file and any number of in-process sinks (tests read them).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vurble {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view line, std::string_view message)>;

  static void Debug(std::string_view msg) { Write(LogLevel::Debug, msg); }
  static void Info(std::string_view msg) { Write(LogLevel::Info, msg); }
  static void Warning(std::string_view msg) { Write(LogLevel::Warning, msg); }
  static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
  // A line with a tag prefix, written "<tag> <message>" as the callers give it.
  static void Tagged(LogLevel level, std::string_view tag, std::string_view msg);
  static void Write(LogLevel level, std::string_view msg);

  // Also writes to this file, added to at its end (empty: no file). False, and why, when it
  // cannot be written; the log then goes on without a file.
  static bool SetFile(const std::string& path, std::string* why = nullptr);
  static void SetStderr(bool on);
  static void SetMinLevel(LogLevel level);
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Real-time clock used for the prefix; the engine installs its own.
  static void SetClock(std::function<double()> clock);
  static const char* LevelName(LogLevel level);
};

}  // namespace vurble
