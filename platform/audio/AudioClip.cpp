/*
 * Keeps interleaved float samples and converts them to and from WAVE files. Clips made here pass
 * through the constructor, which cuts the data to whole frames. GetData, SetData and CopyData take
 * the audio lock, because the mixer and the capture reach the same samples through raw(). LoadWav
 * collects the format and data chunks, checks them, then turns each sample into a float; SaveWav
 * encodes a copy as 16-bit.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/audio/AudioCore.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace vurble {

AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(data)),
      channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)) {
  // A partial last frame is dropped: 7 values in 2 channels become 3 frames and 6 values.
  frames_ = int(data_.size()) / channels_;
  data_.resize(size_t(frames_) * size_t(channels_));
}

AudioClipPtr AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
  lengthSamples = std::max(0, lengthSamples);
  // Clamped here as well as in the constructor, since the buffer size is worked out first. A
  // negative length gives an empty clip, which GetData and SetData refuse.
  channels = std::max(1, channels);
  return std::make_shared<AudioClip>(std::move(name),
                                     std::vector<float>(size_t(lengthSamples) * size_t(channels)),
                                     channels, frequency);
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                    int frequency) {
  return std::make_shared<AudioClip>(std::move(name), std::move(interleaved), channels, frequency);
}

// count is in single values but offsetSamples is in frames. A count larger than the clip reads it
// round again.
bool AudioClip::GetData(float* out, int count, int offsetSamples) const {
  // The size is fixed after construction, so this check needs no lock; it also keeps the modulo
  // below from dividing by zero.
  if (data_.empty() || count <= 0) return false;
  std::lock_guard lock(detail::Core::Get().mutex);
  const size_t total = data_.size();
  // With 10 stereo frames, offset 12 gives 24 % 20 = 4, the start of frame 2. A negative offset
  // counts as 0.
  size_t at = (size_t(std::max(0, offsetSamples)) * size_t(channels_)) % total;
  for (int i = 0; i < count; ++i) {
    out[i] = data_[at];
    if (++at == total) at = 0;
  }
  return true;
}

// Wraps as GetData does; when count exceeds the clip, the later values overwrite the earlier ones.
bool AudioClip::SetData(const float* data, int count, int offsetSamples) {
  if (data_.empty() || count <= 0) return false;
  std::lock_guard lock(detail::Core::Get().mutex);
  const size_t total = data_.size();
  size_t at = (size_t(std::max(0, offsetSamples)) * size_t(channels_)) % total;
  for (int i = 0; i < count; ++i) {
    data_[at] = data[i];
    if (++at == total) at = 0;
  }
  return true;
}

std::vector<float> AudioClip::CopyData() const {
  std::lock_guard lock(detail::Core::Get().mutex);
  return data_;
}

// ---------------------------------------------------------------- WAVE files

namespace {
uint32_t U32(const unsigned char* p) {
  // The top byte is widened before its shift, because as an int a value of 128 or more would run
  // into the sign bit.
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) {
  return uint16_t(p[0] | p[1] << 8);
}

void Put32(std::string& s, uint32_t v) {
  for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xff));
}
void Put16(std::string& s, uint16_t v) {
  s.push_back(char(v & 0xff));
  s.push_back(char(v >> 8));
}
}  // namespace

AudioClipPtr AudioClip::LoadWav(const std::string& path, std::string name) {
  auto fail = [&](const std::string& why) -> AudioClipPtr {
    Log::Error("sound " + path + " could not be read: " + why);
    return nullptr;
  };
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return fail("no such file");
  std::string raw, why;
  if (!files::ReadAll(path, raw, why, 256u << 20)) return fail(why);
  // Unsigned bytes keep values above 127 from being sign-extended when U16 and U32 join them.
  std::vector<unsigned char> f(raw.begin(), raw.end());
  if (f.size() < 12 || std::memcmp(f.data(), "RIFF", 4) != 0 ||
      std::memcmp(f.data() + 8, "WAVE", 4) != 0)
    return fail("not a RIFF WAVE file");
  int format = 0, channels = 0, rate = 0, bits = 0;
  const unsigned char* pcm = nullptr;
  size_t pcmBytes = 0;
  size_t at = 12;
  // Chunks are an id, a length and a body. Unknown ones are skipped, and format and data may come
  // in either order, so decoding waits until the loop ends.
  while (at + 8 <= f.size()) {
    const unsigned char* h = f.data() + at;
    size_t len = U32(h + 4);
    size_t body = at + 8;
    size_t avail = std::min(len, f.size() - body);
    if (std::memcmp(h, "fmt ", 4) == 0) {
      if (avail < 16) return fail("short format chunk");
      format = U16(h + 8);
      channels = U16(h + 10);
      rate = int(U32(h + 12));
      bits = U16(h + 22);
      // The sub-format starts 24 bytes into the body, hence the need for 26. A shorter chunk keeps
      // 0xFFFE and is refused below as unsupported.
      if (format == 0xFFFE && avail >= 26) format = U16(h + 8 + 24);  // extensible: sub-format
    } else if (std::memcmp(h, "data", 4) == 0) {
      pcm = f.data() + body;
      pcmBytes = avail;  // a truncated file keeps what is there
      if (avail < len)
        Log::Warning("sound " + path + ": the data chunk claims " + std::to_string(len) +
                     " bytes, the file holds " + std::to_string(avail) + "; using those");
    }
    // Bodies are padded to an even length, so a length of 5 advances by 6. A length past the end
    // of the file ends the loop.
    at = body + len + (len & 1);
  }
  if (!format) return fail("no format chunk");
  if (!pcm) return fail("no data chunk");
  if (channels < 1 || channels > 16) return fail("bad channel count " + std::to_string(channels));
  if (rate < 1000 || rate > 384000) return fail("bad sampling rate " + std::to_string(rate));
  bool isFloat = format == 3;
  if (format != 1 && format != 3) return fail("unsupported encoding " + std::to_string(format));
  if (isFloat ? (bits != 32 && bits != 64) : (bits != 8 && bits != 16 && bits != 24 && bits != 32))
    return fail("unsupported sample size " + std::to_string(bits));
  const size_t bytes = size_t(bits / 8);
  // Rounds down to whole frames: 11 bytes of 16-bit stereo give 5 samples, then 2 frames, so 4
  // values.
  const size_t count = pcmBytes / bytes / size_t(channels) * size_t(channels);
  if (count == 0) return fail("no samples in its data chunk");
  std::vector<float> data(count);
  for (size_t i = 0; i < count; ++i) {
    const unsigned char* p = pcm + i * bytes;
    float v = 0;
    if (isFloat) {
      if (bits == 32) {
        // The bits are copied, not converted, to read the stored number as a float.
        uint32_t u = U32(p);
        std::memcpy(&v, &u, 4);
      } else {
        uint64_t u = U32(p) | uint64_t(U32(p + 4)) << 32;
        double d;
        std::memcpy(&d, &u, 8);
        v = float(d);
      }
      // A NaN would carry into every sum the mixer adds it to.
      if (!std::isfinite(v)) v = 0;
    } else if (bits == 8) {
      // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 about 0.992.
      v = (float(p[0]) - 128.f) / 128.f;
    } else if (bits == 16) {
      v = float(int16_t(U16(p))) / 32768.f;
    } else if (bits == 24) {
      // The three bytes go to the top of the word so that the shift back extends the sign: FF FF
      // FF becomes -256, then -1.
      int32_t s = int32_t(uint32_t(p[0]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 24) >> 8;
      v = float(s) / 8388608.f;
    } else {
      v = float(double(int32_t(U32(p))) / 2147483648.0);
    }
    data[i] = v;
  }
  if (name.empty()) name = std::filesystem::path(path).stem().string();
  return FromSamples(std::move(name), std::move(data), channels, rate);
}

bool AudioClip::SaveWav(const std::string& path) const {
  // The lock is held only for this copy, so encoding and disk writes do not hold up the audio
  // side.
  std::vector<float> d = CopyData();
  std::string s;
  uint32_t dataBytes = uint32_t(d.size() * 2);
  s += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36.
  Put32(s, 36 + dataBytes);
  s += "WAVEfmt ";
  Put32(s, 16);
  Put16(s, 1);
  Put16(s, uint16_t(channels_));
  Put32(s, uint32_t(frequency_));
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  Put32(s, uint32_t(frequency_ * channels_ * 2));
  Put16(s, uint16_t(channels_ * 2));
  Put16(s, 16);
  s += "data";
  Put32(s, dataBytes);
  s.reserve(s.size() + dataBytes);
  for (float v : d) {
    // The factor matches the divisor in LoadWav, so 16-bit samples survive a round trip exactly.
    // 1.0 would give 32768, one too many for 16 bits, and is clamped to 32767.
    long q = std::clamp(std::lround(double(v) * 32768.0), -32768L, 32767L);
    Put16(s, uint16_t(int16_t(q)));
  }
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  // The error code is not looked at: if the directory is still missing, opening the file fails and
  // that is logged.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::ofstream out(path, std::ios::binary);
  if (out) out.write(s.data(), std::streamsize(s.size()));
  if (!out) {
    Log::Error("sound " + path + " could not be written");
    return false;
  }
  return true;
}

}  // namespace vurble
