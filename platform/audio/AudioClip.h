#pragma once
// Sound data: PCM float samples, interleaved by channel, at a sampling rate. Clips are shared
// (std::shared_ptr) between the sources that play them; a clip being captured by the
// microphone is written by the audio side while sources may play it.
#include <memory>
#include <string>
#include <vector>

namespace vurble {

class AudioClip {
 public:
  // A silent clip of lengthSamples frames.
  static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                           int frequency);
  // A clip over the given interleaved samples (frames = size / channels).
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved,
                                                int channels, int frequency);
  // Reads a RIFF WAVE file (PCM 8/16/24/32-bit or float 32/64-bit, any channel count).
  // Returns nullptr and writes a log line when the file is missing or malformed. The clip's name
  // is `name`, or the file's stem when empty.
  static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string name = "");
  // Writes 16-bit PCM WAVE; false (with a log line) when the file cannot be written.
  bool SaveWav(const std::string& path) const;

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int samples() const { return frames_; }  // length in frames (samples per channel)
  float length() const { return frequency_ > 0 ? float(frames_) / float(frequency_) : 0.f; }

  // Copies count interleaved values starting at frame offsetSamples, wrapping around the end
  // of the clip. Safe while the clip is being captured. False when the clip is empty.
  bool GetData(float* out, int count, int offsetSamples) const;
  bool SetData(const float* data, int count, int offsetSamples);
  // A copy of all samples (interleaved).
  std::vector<float> CopyData() const;

  // ---- internal: the mixer and the capture read and write under the audio lock
  float* raw() { return data_.data(); }
  const float* raw() const { return data_.data(); }

  AudioClip(std::string name, std::vector<float> data, int channels, int frequency);

 private:
  std::string name_;
  std::vector<float> data_;
  int channels_ = 1;
  int frequency_ = 44100;
  int frames_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace vurble
