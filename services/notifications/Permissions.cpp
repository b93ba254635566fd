/*
 * Answers permission questions from the microphone state and turns each request into one posted
 * task that calls at most one callback. The result is fixed when the request is made, and a
 * refusal count per permission picks between the two denial callbacks.
 */
#include "services/notifications/Permissions.h"

#include <map>

#include "platform/audio/Microphone.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticReset.h"

namespace vurble::localperm {

namespace {
// Refusals answered in this run, by permission (the second request offers "don't ask again").
std::map<std::string, int>& Refusals() {
  static std::map<std::string, int> r;
  return r;
}
[[maybe_unused]] const bool kReset = StaticReset::Add("Permissions", [] { Refusals().clear(); });

bool MicrophoneGranted() {
  // The flag is tested first, so with it set the capture devices are not queried at all.
  if (E().HasFlag("--no-mic")) return false;
  return Microphone::PermissionGranted() && !Microphone::devices().empty();
}
}  // namespace

bool HasUserAuthorizedPermission(const std::string& permission) {
  if (permission == "android.permission.RECORD_AUDIO") return MicrophoneGranted();
  return true;
}

void RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks) {
  const bool granted = HasUserAuthorizedPermission(permission);
  // A permission not yet in the map starts at 0, so the first refusal gives 1 (denied) and the
  // second gives 2 (don't ask again). A granted request leaves the count as it was.
  const int refusals = granted ? 0 : ++Refusals()[permission];
  // Everything is captured by value because the task runs after this call has returned and its
  // arguments may be gone.
  E().PostToMainThread([permission, granted, refusals, cb = std::move(callbacks)] {
    if (granted) {
      if (cb.PermissionGranted) cb.PermissionGranted(permission);
    } else if (refusals >= 2) {
      if (cb.PermissionDeniedAndDontAskAgain) cb.PermissionDeniedAndDontAskAgain(permission);
    } else if (cb.PermissionDenied) {
      cb.PermissionDenied(permission);
    }
  });
}

}  // namespace vurble::localperm
