#pragma once
// The device's calendar clock. The runner's --date YYYY-MM-DD sets the date the run starts on
// (at 12:00 UTC; time then runs on with the engine's real-time clock), so tests and demos see
// the same year and the same notification times in every run; without it the system clock.
#include <cstdint>
#include <string>

namespace vurble {

class DeviceClock {
 public:
  // Seconds since 1970-01-01 UTC, now.
  static int64_t NowEpochSeconds();
  static int CurrentYear();
  // Parses YYYY-MM-DD into seconds since 1970 at 12:00 UTC; false when malformed.
  static bool ParseDate(const std::string& text, int64_t& epochNoon);
  static int YearOf(int64_t epochSeconds);
};

}  // namespace vurble
