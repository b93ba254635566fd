#pragma once
// The app's native layer, the platform side of the app outside the game. The game calls it by
// operation name with at most one text; nothing comes back. On the desktop it is a small
// stand-in: every call is logged, "ReklameIzlaz" (the exit step) quits the game, and the
// messages the native layer would send arrive through the runner's script command
//   <t> native <object> <operation> [argument]
// e.g. "2 native Komunikacija NemaZvuk x" or "3 native GooglePlay ReklamaPrikazana x".
#include <string>

namespace vurble {

class NativeLayer {
 public:
  // A call on the current activity: "ReklameIzlaz" with "aaaa", "reklame2" with none.
  static void Call(const std::string& operation, const std::string& argument = "");
  // Number of calls made in this run (tests).
  static int callCount();
};

}  // namespace vurble
