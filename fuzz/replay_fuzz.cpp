// libFuzzer target: the replay parser, with every built-in command's argument check. A replay is
// a file people share: whatever it holds, the parse ends in an error naming the file and its
// line, or in a replay within the limits, whose screenshots stay inside its output folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/runner/Replay.h"
#include "platform/runner/Runner.h"

namespace {
bool Inside(const std::string& path) {
  if (path.empty() || path[0] == '/') return false;
  return path != ".." && path.rfind("../", 0) != 0 && path.find("/../") == std::string::npos &&
         (path.size() < 3 || path.compare(path.size() - 3, 3, "/..") != 0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (vurble::Log::SetStderr(false), true);
  (void)quiet;
  static const bool registered = (vurble::RegisterBuiltinScriptCommands(), true);
  (void)registered;
  const vurble::ReplayFile r =
      vurble::ParseReplay(std::string(reinterpret_cast<const char*>(data), size), "fuzz.replay");
  if (!r.error.empty()) {
    if (r.error.rfind("fuzz.replay:", 0) != 0) __builtin_trap();
    return 0;
  }
  long frames = 0;
  for (const auto& run : r.frameRuns) {
    if (run.count < 1 || !(run.seconds >= 0)) __builtin_trap();
    frames += run.count;
  }
  if (frames != r.frames || r.frames > vurble::kReplayMaxFrames) __builtin_trap();
  if (r.screenW < 16 || r.screenH < 16 || r.screenW > vurble::kReplayMaxSide ||
      r.screenH > vurble::kReplayMaxSide)
    __builtin_trap();
  if (r.hasClock && (r.clock < 0 || r.clock > vurble::kReplayMaxClock)) __builtin_trap();
  for (const auto* lines : {&r.events, &r.timed})
    for (const auto& l : *lines)
      if (l.command == "screenshot" && (l.args.size() != 1 || !Inside(l.args[0]))) __builtin_trap();
  return 0;
}
