/*
 * Builds each log line once and passes it to standard error, the file and the sinks in turn. One
 * process-wide state holds these outputs, and its mutex is held for the whole of Write, so lines
 * from several threads do not mix. The clock and the sinks run under that lock, which is not
 * recursive: they must not log or add or remove sinks themselves.
 */
#include "platform/core/Log.h"

#include <chrono>
#include <cstdio>
#include <mutex>

#include "platform/core/Files.h"

namespace vurble {
namespace {
struct LogState {
  std::mutex mutex;
  FILE* file = nullptr;
  bool toStderr = true;
  LogLevel minLevel = LogLevel::Debug;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextSink = 1;
  std::function<double()> clock;
  // Zero point of the prefix time while no clock is installed, taken when the state is first used.
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
LogState& S() {
  static LogState* s = new LogState;  // never destroyed: logging works during static teardown
  return *s;
}
}  // namespace

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "DEBUG";
    case LogLevel::Info:
      return "INFO";
    case LogLevel::Warning:
      return "WARNING";
    case LogLevel::Error:
      return "ERROR";
  }
  return "INFO";
}

void Log::Tagged(LogLevel level, std::string_view tag, std::string_view msg) {
  std::string s(tag);
  s += ' ';
  s += msg;
  Write(level, s);
}

void Log::Write(LogLevel level, std::string_view msg) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  if (level < s.minLevel) return;
  double t =
      s.clock ? s.clock()
              : std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
  char prefix[48];
  // At 12.3456 seconds an Info line begins "12.346 INFO ".
  std::snprintf(prefix, sizeof prefix, "%.3f %s ", t, LevelName(level));
  std::string line = prefix;
  line += msg;
  if (s.toStderr) std::fprintf(stderr, "%s\n", line.c_str());
  if (s.file) {
    std::fprintf(s.file, "%s\n", line.c_str());
    // Flushed line by line, so what was logged before a crash has already left the process.
    std::fflush(s.file);
  }
  // Both views are good only during the call; a sink that keeps the text must copy it.
  for (auto& [id, sink] : s.sinks) sink(level, line, msg);
}

bool Log::SetFile(const std::string& path, std::string* why) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  if (path.empty()) return true;
  std::string reason;
  // OpenStream reports through `reason` and logs nothing, which matters because the lock is held
  // here.
  s.file = files::OpenStream(path, files::Existing::Append, reason);
  if (!s.file && why) *why = reason;
  return s.file != nullptr;
}
void Log::SetStderr(bool on) {
  S().toStderr = on;
}
void Log::SetMinLevel(LogLevel level) {
  S().minLevel = level;
}
int Log::AddSink(Sink sink) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.sinks.emplace_back(s.nextSink, std::move(sink));
  // Ids count up from 1 and a removed one is not handed out again, so an old id cannot remove a
  // newer sink.
  return s.nextSink++;
}
void Log::RemoveSink(int id) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  // An unknown id removes nothing.
  std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}
void Log::SetClock(std::function<double()> clock) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  // An empty function brings back the built-in steady clock.
  s.clock = std::move(clock);
}

}  // namespace vurble
