/*
 * Finds the game's folders and moves damaged database files out of the way. The root is worked out
 * anew on each call, so a new override takes effect at once, and the override is cleared through
 * StaticReset.
 */
#include "platform/core/Paths.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/core/StaticReset.h"

namespace vurble {
namespace {
// A local static is built on first use, so it is ready even for calls made while other files'
// statics are being set up.
std::string& RootOverride() {
  static std::string r;
  return r;
}
// Each engine starts from VURBLE_ROOT (or the configured source folder) again.
[[maybe_unused]] const bool kReset = StaticReset::Add("Paths", [] { RootOverride().clear(); });
}  // namespace

void Paths::SetRoot(const std::string& root) {
  RootOverride() = root;
}

std::string Paths::Root() {
  // An empty override counts as none, and so does an empty VURBLE_ROOT below.
  if (!RootOverride().empty()) return RootOverride();
  if (const char* env = std::getenv("VURBLE_ROOT"); env && *env) return env;
#ifdef VURBLE_SOURCE_ROOT
  return VURBLE_SOURCE_ROOT;
#else
  return ".";
#endif
}

std::string Paths::Asset(const std::string& rel) {
  return Root() + "/assets/" + rel;
}
std::string Paths::Resource(const std::string& rel) {
  return Root() + "/resources/" + rel;
}

std::string Paths::DefaultDataDir() {
  // A relative folder in these names no place (it would depend on where the game was started).
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x == '/')
    return std::string(x) + "/vurble";
  if (const char* h = std::getenv("HOME"); h && *h == '/')
    return std::string(h) + "/.local/share/vurble";
  return "";
}

bool Paths::SetAside(const std::string& path, std::string& aside, std::string& why) {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  const std::string base = path + ".corrupt-" + std::to_string(stamp);
  aside = base;
  std::error_code ec;
  // The "-wal" name is tested too, as an earlier copy's journal could be there without its main
  // file and would be overwritten.
  for (int n = 2; std::filesystem::exists(aside, ec) || std::filesystem::exists(aside + "-wal", ec);
       ++n)
    aside = base + "-" + std::to_string(n);
  // The main file moves first: if that fails, the journals stay beside it and the set remains
  // whole.
  std::filesystem::rename(path, aside, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ec2;
    if (std::filesystem::exists(path + suffix, ec2))
      std::filesystem::rename(path + suffix, aside + suffix, ec2);
  }
  return true;
}

}  // namespace vurble
