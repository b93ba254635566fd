/*
 * Records one microphone at a time into a clip that the caller receives at once and can read while
 * it fills. Samples come from SDL's capture callback or, when no capture device is open, from the
 * audio system's frame-end step, which plays the feed loaded by HearFile or silence. Start and End
 * hand the clip over through Core's capture state under the lock, while devices are started and
 * closed outside it.
 */
#include "platform/audio/Microphone.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/audio/AudioCore.h"
#include "platform/core/Log.h"

namespace vurble {

using detail::Core;

namespace {
constexpr const char* kHeadlessName = "Headless microphone";
constexpr const char* kFileName = "File microphone";

bool UseSdl() {
  const auto& core = Core::Get();
  // The last test covers a window whose sound failed to start: it too falls back to the
  // clock-driven microphone.
  return !core.headless && !core.fileMic && SDL_WasInit(SDL_INIT_AUDIO);
}

void SDLCALL CaptureCallback(void*, Uint8* stream, int len) {
  auto& core = Core::Get();
  std::lock_guard lock(core.mutex);
  // The device is opened as mono float, so samples are just bytes over 4: 2048 bytes are 512.
  core.WriteCapture(reinterpret_cast<const float*>(stream), len / int(sizeof(float)));
}

// Reads the capture state, so the caller holds the lock. An empty name means whichever device is
// in use.
bool Matches(const std::string& device) {
  const auto& c = Core::Get().capture;
  return device.empty() || device == c.deviceName;
}
}  // namespace

std::vector<std::string> Microphone::devices() {
  const auto& core = Core::Get();
  if (core.noMic) return {};
  if (!UseSdl()) return {core.headless ? kHeadlessName : kFileName};
  std::vector<std::string> out;
  // The 1 asks for capture devices. SDL may return -1 when it cannot list them, and the loop then
  // adds nothing.
  int n = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < n; ++i)
    if (const char* name = SDL_GetAudioDeviceName(i, 1)) out.emplace_back(name);
  return out;
}

void Microphone::GetDeviceCaps(const std::string& device, int& minFreq, int& maxFreq) {
  minFreq = maxFreq = 0;  // every device takes any rate (converted on the way in)
  auto devs = devices();
  if (std::find(devs.begin(), devs.end(), device) == devs.end())
    Log::Error("microphone: no device named '" + device + "'");
}

AudioClipPtr Microphone::Start(const std::string& deviceName, bool loop, int lengthSec,
                               int frequency) {
  auto& core = Core::Get();
  if (core.noMic) {
    Log::Warning("microphone: no device (the microphone permission is refused)");
    return nullptr;
  }
  auto devs = devices();
  if (devs.empty()) {
    Log::Warning("microphone: this machine has no capture device");
    return nullptr;
  }
  std::string device = deviceName.empty() ? devs.front() : deviceName;
  if (std::find(devs.begin(), devs.end(), device) == devs.end()) {
    Log::Error("microphone: no device named '" + device + "'");
    return nullptr;
  }
  End("");  // one capture at a time
  // The limits keep the clip's length within an int: 3600 s at 192000 Hz is 691200000 frames.
  lengthSec = std::clamp(lengthSec, 1, 3600);
  if (frequency <= 0) frequency = detail::kDefaultRate;
  frequency = std::clamp(frequency, 8000, 192000);
  auto clip = AudioClip::Create("Microphone", lengthSec * frequency, 1, frequency);

  SDL_AudioDeviceID dev = 0;
  if (UseSdl()) {
    SDL_AudioSpec want{}, have{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = CaptureCallback;
    // With no changes allowed, SDL converts to mono at the requested rate, which matches the clip.
    // If opening fails, dev stays 0 and the clock-driven step fills the clip, so the caller still
    // gets one.
    dev = SDL_OpenAudioDevice(device.c_str(), 1, &want, &have, 0);
    if (!dev)
      Log::Error("microphone " + device + " could not be opened: " + SDL_GetError() +
                 " (it hears silence)");
  }
  {
    std::lock_guard lock(core.mutex);
    auto& c = core.capture;
    c.clipHold = clip;
    c.clip = clip.get();
    c.pos = 0;
    c.loop = loop;
    c.rate = frequency;
    c.startTime = detail::Now();
    c.framesDone = 0;
    c.device = dev;
    c.deviceName = device;
    c.recording = true;
  }
  // The device opens paused and starts only now, so its first callback finds the capture state
  // complete.
  if (dev) SDL_PauseAudioDevice(dev, 0);
  return clip;
}

void Microphone::End(const std::string& device) {
  auto& core = Core::Get();
  SDL_AudioDeviceID dev = 0;
  // Takes over the capture's reference and outlives the locked block, so if it is the last one,
  // the clip is freed after the lock is released and the device closed.
  AudioClipPtr hold;
  {
    std::lock_guard lock(core.mutex);
    auto& c = core.capture;
    // With no capture, or another device's name, nothing happens; this lets Start and the audio
    // system's shutdown call End freely.
    if (!c.clip || !Matches(device)) return;
    c.recording = false;
    dev = c.device;
    c.device = 0;
    c.clip = nullptr;
    hold = std::move(c.clipHold);
  }
  // Closing waits for the capture callback, which takes the lock: never close under it.
  if (dev) SDL_CloseAudioDevice(dev);
}

bool Microphone::IsRecording(const std::string& device) {
  auto& core = Core::Get();
  std::lock_guard lock(core.mutex);
  return core.capture.recording && Matches(device);
}

int Microphone::GetPosition(const std::string& device) {
  auto& core = Core::Get();
  std::lock_guard lock(core.mutex);
  // 0 is also a real position at the start or after a wrap; IsRecording tells the cases apart.
  return core.capture.recording && Matches(device) ? core.capture.pos : 0;
}

bool Microphone::PermissionGranted() {
  return !Core::Get().noMic;
}

void Microphone::SetPermission(bool granted) {
  auto& core = Core::Get();
  if (core.noMic == !granted) return;
  // A running capture ends before permission is withdrawn. Its clip stays with whoever holds it.
  if (!granted) End("");
  core.noMic = !granted;
  Log::Info(granted ? "microphone: permission given"
                    : "microphone: refused or missing; none is used");
}

bool Microphone::HearFile(const std::string& path) {
  auto& core = Core::Get();
  auto clip = AudioClip::LoadWav(path);
  if (!clip) {
    // A failed load also drops the previous feed, so the old file is not heard on.
    core.feed = {};
    Log::Error("microphone: " + path + " could not be read; it hears silence");
    return false;
  }
  std::vector<float> data = clip->CopyData();
  const int ch = clip->channels();
  detail::MicFeed feed;
  feed.mono.resize(size_t(clip->samples()));
  for (int i = 0; i < clip->samples(); ++i) {
    float s = 0;
    for (int k = 0; k < ch; ++k) s += data[size_t(i * ch + k)];
    // Channels are averaged, not summed, to stay in range: 0.5 and -0.1 become 0.2.
    feed.mono[size_t(i)] = s / float(ch);
  }
  feed.rate = clip->frequency();
  // The file starts playing now, not when a capture starts: one begun 2 s later hears it from its
  // third second.
  feed.startTime = detail::Now();
  core.feed = std::move(feed);
  Log::Info("microphone hears " + path + " (" + std::to_string(clip->length()) + " s)");
  return true;
}

}  // namespace vurble
