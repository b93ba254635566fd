#pragma once
// Scripts of timed commands: "<seconds> <command> [arguments]", one a line, seconds of real time
// since start-up, in order; '#' starts a comment. Built-in commands are registered by the runner;
// other layers register their own (audio's "mic FILE.wav") before the script is parsed.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vurble {

class Runner;

struct ScriptLine {
  double time = 0;
  std::string command;
  std::vector<std::string> args;
  int line = 0;
  long frame = -1;      // a replay's event: the frame it comes at (-1: by time)
  bool shared = false;  // from a replay: the files it writes stay inside its output folder
};

class ScriptCommands {
 public:
  // validate returns an error text, or empty when the arguments are fine.
  using Validate = std::function<std::string(const std::vector<std::string>& args)>;
  using Run = std::function<void(Runner&, const ScriptLine&)>;
  static void Register(const std::string& name, Validate validate, Run run);
  static bool Has(const std::string& name);
  static std::string Check(const ScriptLine& line);
  static void Execute(Runner& r, const ScriptLine& line);
};

inline constexpr int kScriptMaxLines = 1000000;

struct ScriptParse {
  std::vector<ScriptLine> lines;
  std::string error;  // "<file>:<line>: <what is wrong>"
};
ScriptParse ParseScript(const std::string& text, const std::string& fileName);

}  // namespace vurble
