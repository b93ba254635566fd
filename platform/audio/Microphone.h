#pragma once
// Microphone capture into a looping clip.
//
//   auto devs = Microphone::devices();          // empty when there is no microphone
//   int lo, hi; Microphone::GetDeviceCaps(devs[0], lo, hi);   // 0/0: any rate
//   AudioClipPtr c = Microphone::Start(devs[0], true, 10, 44100);
//   Microphone::GetPosition(devs[0]);           // frames written so far (wraps with the loop)
//   Microphone::End(devs[0]);
//
// The clip can be played by a source while it is captured. In headless runs the microphone is
// a device named "Headless microphone" that hears silence, or the file given with the runner's
// --mic-file FILE.wav flag / the script command "<seconds> mic FILE.wav" from that moment on
// (silence before and after). With --no-mic there is no device and the microphone permission is
// refused. Windowed runs use the machine's capture devices through SDL (a --mic-file there
// replaces them with the file).
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace vurble {

class Microphone {
 public:
  static std::vector<std::string> devices();
  // The device's sampling-rate range; 0 and 0 mean any rate. Unknown device: 0, 0 and a log line.
  static void GetDeviceCaps(const std::string& device, int& minFreq, int& maxFreq);
  // Starts capturing (an empty name is the first device) into a new clip of lengthSec seconds
  // at frequency (0: 44100). A capture already running is ended first (one at a time). Returns
  // nullptr, with a log line, when there is no such device or the permission is refused.
  static AudioClipPtr Start(const std::string& device, bool loop, int lengthSec, int frequency);
  static void End(const std::string& device);
  static bool IsRecording(const std::string& device);
  // Frames written into the clip so far, wrapping to 0 at the end of a looping clip.
  static int GetPosition(const std::string& device);

  // The user's answer to the microphone permission: refused with --no-mic.
  static bool PermissionGranted();
  // The answer when it comes while the game runs (a browser asks at the first touch): a refusal,
  // or no microphone at all, is the same as --no-mic from then on.
  static void SetPermission(bool granted);

  // From now on the file microphone hears this WAVE file, once, then silence again. Returns
  // false (with a log line) when the file cannot be read; the microphone then stays silent.
  static bool HearFile(const std::string& path);
};

}  // namespace vurble
