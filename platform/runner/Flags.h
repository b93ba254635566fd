#pragma once
// The runner's command-line flags: its own (Flags.cpp), and those each layer registers from the
// code that reads them, so a flag is known exactly when what it changes is in the program:
//
//   [[maybe_unused]] const bool kFlags = RegisterFlags({
//       {"--ad-fill", true, "chance 0..1 that an ad load fills (default 1)"},
//   });
//
// `--help` lists the runner's flags, then the registered ones in the order they came.
#include <string>
#include <vector>

namespace vurble {

struct FlagInfo {
  const char* name;
  bool takesValue;
  const char* help;
  // A recording keeps the flag in a "flag" line, and its replay takes it from there; false: the
  // flag is the run's own (where it keeps and writes things, what it shows besides the game, a
  // personal value), kept in a line of its own or left out.
  bool recorded = true;
};

const std::vector<FlagInfo>& AllFlags();
const FlagInfo* FindFlag(const std::string& name);

// Adds a layer's flags (safe during static initialisation). A name that is known already is
// not added again; false when any was refused.
bool RegisterFlags(const std::vector<FlagInfo>& flags);

}  // namespace vurble
