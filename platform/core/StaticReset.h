#pragma once
// State kept in statics for the length of a run (flags that outlive a scene, instance pointers,
// "said once" sets, choices cached from the first engine) registers here how to go back to its
// start value. Every Engine calls them all when it is created, so a second engine in the same
// process (the next test, a restart) starts as the first one did.
//
// A subsystem registers from the .cpp file that defines its statics, at static initialisation:
//   [[maybe_unused]] const bool kReset = StaticReset::Add("GlavniEkran", [] { ... });
// Defining the statics in that file (not `static inline` in a header) keeps the registration
// linked into every program that can touch them.
#include <string>
#include <vector>

namespace vurble {

class StaticReset {
 public:
  using Fn = void (*)();
  // Registers a reset under a name (for the log and tests); always returns true.
  static bool Add(const char* name, Fn reset);
  // Runs every registered reset, in registration order.
  static void RunAll();
  static std::vector<std::string> Names();
};

}  // namespace vurble
