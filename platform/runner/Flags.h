#pragma once
// The runner's command-line flags: one table, in Flags.cpp, that every layer adds its own to.
#include <string>
#include <vector>

namespace vurble {

struct FlagInfo {
  const char* name;
  bool takesValue;
  const char* help;
};

const std::vector<FlagInfo>& AllFlags();
const FlagInfo* FindFlag(const std::string& name);

}  // namespace vurble
