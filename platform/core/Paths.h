#pragma once
// Where the game's files live: the source root (assets/, resources/), found from VURBLE_ROOT,
// then the directory the build was configured from.
#include <string>

namespace vurble {

class Paths {
 public:
  static std::string Root();
  static std::string Asset(const std::string& relative);     // <root>/assets/<relative>
  static std::string Resource(const std::string& relative);  // <root>/resources/<relative>
  // For the engine running now: every new engine starts without the override.
  static void SetRoot(const std::string& root);
  // The user's data folder: $XDG_DATA_HOME/vurble or ~/.local/share/vurble; empty when neither
  // names a folder from the root.
  static std::string DefaultDataDir();
  // Sets a damaged database file aside, with its journal files ("-wal", "-shm"), as
  // "<path>.corrupt-<seconds>", with "-2", "-3" ... added so that no earlier set-aside copy is
  // overwritten. False (and why) when the file could not be moved; `aside` is the new name.
  static bool SetAside(const std::string& path, std::string& aside, std::string& why);
};

}  // namespace vurble
