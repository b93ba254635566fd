/*
 * Keeps a process-wide list of named reset functions in a function-local static, so that
 * registrations made during static initialisation find it already constructed, whatever order the
 * source files start in.
 */
#include "platform/core/StaticReset.h"

#include <utility>

namespace vurble {
namespace {
std::vector<std::pair<const char*, StaticReset::Fn>>& Table() {
  static std::vector<std::pair<const char*, StaticReset::Fn>> t;
  return t;
}
}  // namespace

bool StaticReset::Add(const char* name, Fn reset) {
  if (reset) Table().emplace_back(name, reset);
  return true;
}

void StaticReset::RunAll() {
  for (auto& [name, fn] : Table()) fn();
}

std::vector<std::string> StaticReset::Names() {
  std::vector<std::string> out;
  for (auto& [name, fn] : Table()) out.emplace_back(name);
  return out;
}

}  // namespace vurble
