#pragma once
// The local runtime permissions: the game's stand-in for the phone's permission prompts.
// The microphone ("android.permission.RECORD_AUDIO") is granted when the machine has a capture
// device and the runner was not started with --no-mic; every other permission is granted (a
// desktop has no runtime permissions). A request is answered on the next frame, on the main
// thread: granted; or, for a refused permission, denied the first time and denied with
// "don't ask again" from the second request on.
#include <functional>
#include <string>

namespace vurble::localperm {

struct PermissionCallbacks {
  std::function<void(const std::string&)> PermissionDenied;
  std::function<void(const std::string&)> PermissionGranted;
  std::function<void(const std::string&)> PermissionDeniedAndDontAskAgain;
};

bool HasUserAuthorizedPermission(const std::string& permission);
void RequestUserPermission(const std::string& permission, PermissionCallbacks callbacks);

}  // namespace vurble::localperm
