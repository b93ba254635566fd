// libFuzzer target: the script parser, with every built-in command's argument check.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"
#include "platform/runner/Runner.h"
#include "platform/runner/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (vurble::Log::SetStderr(false), true);
  (void)quiet;
  static const bool registered = (vurble::RegisterBuiltinScriptCommands(), true);
  (void)registered;
  const vurble::ScriptParse p =
      vurble::ParseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.script");
  // A parse gives either lines or an error naming the file and the line.
  if (!p.error.empty() && p.error.rfind("fuzz.script:", 0) != 0) __builtin_trap();
  return 0;
}
