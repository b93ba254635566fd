/*
 * Keeps the table of script commands and turns script text into a list of checked lines.
 * ParseScript passes each line through Check as it reads, so an unknown command or a refused
 * argument stops the parse there; Execute looks the name up again when the line is run.
 */
#include "platform/runner/Script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace vurble {
void RegisterBuiltinScriptCommands();  // the runner's own: tap, key, screenshot, ...
namespace {
struct Entry {
  ScriptCommands::Validate validate;
  ScriptCommands::Run run;
};
std::map<std::string, Entry>& Table() {
  static std::map<std::string, Entry> t;
  static bool builtins = false;
  // The flag is set before the call because registering the built-ins comes back through Table();
  // set afterwards, it would recurse without end.
  if (!builtins) {
    builtins = true;
    RegisterBuiltinScriptCommands();
  }
  return t;
}
}  // namespace

void ScriptCommands::Register(const std::string& name, Validate validate, Run run) {
  // Table() has already put the built-ins in, so registering one of their names here replaces the
  // built-in.
  Table()[name] = {std::move(validate), std::move(run)};
}
bool ScriptCommands::Has(const std::string& name) {
  return Table().count(name) > 0;
}

std::string ScriptCommands::Check(const ScriptLine& line) {
  auto it = Table().find(line.command);
  if (it == Table().end()) return "unknown command '" + line.command + "'";
  return it->second.validate ? it->second.validate(line.args) : "";
}

void ScriptCommands::Execute(Runner& r, const ScriptLine& line) {
  auto it = Table().find(line.command);
  if (it != Table().end() && it->second.run) it->second.run(r, line);
}

ScriptParse ParseScript(const std::string& text, const std::string& fileName) {
  ScriptParse out;
  int number = 0;
  double last = 0;
  // Drops the lines already read, so a caller gets the whole script or none of it.
  auto fail = [&](const std::string& what) {
    out.error = fileName + ":" + std::to_string(number) + ": " + what;
    out.lines.clear();
    return out;
  };
  size_t at = 0;
  while (at < text.size()) {
    size_t eol = text.find('\n', at);
    if (eol == std::string::npos) eol = text.size();
    std::string raw = text.substr(at, eol - at);
    at = eol + 1;
    // Blank and comment lines count too, which keeps the number in an error equal to the line in
    // the file.
    if (++number > kScriptMaxLines)
      return fail("the script has more than " + std::to_string(kScriptMaxLines) + " lines");
    // "2.5 tap 10 20 # x" leaves time 2.5, command tap and arguments 10 and 20; no argument can
    // contain '#'.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::string first;
    if (!(words >> first)) continue;
    char* end = nullptr;
    double t = std::strtod(first.c_str(), &end);
    // The whole word must be a number: "1.5s" fails on the leftover s, and "inf" or "nan", which
    // strtod accepts, fail the finite test.
    if (end == first.c_str() || *end != '\0' || !std::isfinite(t) || t < 0)
      return fail("'" + first + "' is not a time in seconds");
    if (t < last) return fail("time " + first + " comes before the previous line's");
    last = t;
    ScriptLine line;
    line.time = t;
    line.line = number;
    if (!(words >> line.command)) return fail("a command is missing after the time");
    std::string arg;
    while (words >> arg) line.args.push_back(arg);
    if (std::string err = ScriptCommands::Check(line); !err.empty()) return fail(err);
    out.lines.push_back(std::move(line));
  }
  return out;
}

}  // namespace vurble
