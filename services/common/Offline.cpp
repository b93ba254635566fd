/*
 * Registers the flag with the runner during static initialisation and looks it up on the given
 * engine at each call.
 */
#include "services/common/Offline.h"

#include "platform/core/Engine.h"
#include "platform/runner/Flags.h"

namespace vurble {

namespace {
constexpr const char* kOffline = "--offline";
[[maybe_unused]] const bool kFlags = RegisterFlags({
    {kOffline, false, "no network: remote-config fetches fail, consent requests go unanswered"},
});
}  // namespace

bool Offline(const Engine& e) {
  return e.HasFlag(kOffline);
}

}  // namespace vurble
