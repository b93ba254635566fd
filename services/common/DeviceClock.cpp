#include "services/common/DeviceClock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/StaticReset.h"

namespace vurble {

namespace {

constexpr int64_t kLastSecond = 253402300799;  // 9999-12-31 23:59:59 UTC

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day falls at the end. For 1970-01-01, y becomes
  // 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 gives day 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// engine and flag are the cache key; epoch has a meaning only while fromFlag is true.
struct Base {
  const Engine* engine = nullptr;
  std::string flag;
  bool fromFlag = false;
  int64_t epoch = 0;
};

Base& RunBaseSlot() {
  static Base base;
  return base;
}
// A new engine at the address of the last one reads its --date again.
[[maybe_unused]] const bool kReset = StaticReset::Add("DeviceClock", [] { RunBaseSlot() = {}; });

// The date the run starts on, read once per engine from --date.
const Base& RunBase() {
  Base& base = RunBaseSlot();
  Engine* e = Engine::TryGet();
  const std::string flag = e && e->HasFlag("--date") ? e->Flag("--date") : std::string();
  if (base.engine != e || base.flag != flag) {
    base = {};
    base.engine = e;
    base.flag = flag;
    // A recorded session (and its replay) starts the clock at the second it kept.
    // Only a second from 1970 to the end of 9999: every date the game works out from it (the
    // year of birth, a notification's time) stays far inside what its numbers hold.
    if (e && e->HasFlag("--clock-start")) {
      const std::string start = e->Flag("--clock-start");
      int64_t epoch = 0;
      if (ParseWhole(start, 0, kLastSecond, epoch)) {
        base.epoch = epoch;
        base.fromFlag = true;
        return base;
      }
      Log::Error("DeviceClock, the clock start \"" + start +
                 "\" is not a second from 1970 to 9999; using the system clock");
    }
    if (e && e->HasFlag("--date")) {
      if (DeviceClock::ParseDate(flag, base.epoch))
        base.fromFlag = true;
      else
        Log::Error("DeviceClock, --date \"" + flag +
                   "\" is not a date YYYY-MM-DD; using the system clock");
    }
  }
  return base;
}

}  // namespace

bool DeviceClock::ParseDate(const std::string& text, int64_t& epochNoon) {
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The %c catches trailing characters: a fourth conversion means the text goes on after the day.
  // epochNoon is written only on success.
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3)
    return false;
  if (text[4] != '-' || text[7] != '-' || y < 1900 || y > 9999 || m < 1 || m > 12 || d < 1)
    return false;
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  const int maxDay = kDays[m - 1] + (m == 2 && leap ? 1 : 0);
  if (d > maxDay) return false;
  epochNoon = DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) * 86400 + 43200;
  return true;
}

int64_t DeviceClock::NowEpochSeconds() {
  const Base& b = RunBase();
  if (b.fromFlag) {
    const double run = b.engine ? b.engine->realtimeSinceStartup : 0;
    return b.epoch + static_cast<int64_t>(std::clamp(run, 0.0, 1e12));
  }
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int DeviceClock::YearOf(int64_t epochSeconds) {
  // Far outside any calendar the game shows: kept to what the arithmetic below holds.
  epochSeconds = std::clamp<int64_t>(epochSeconds, -kLastSecond, kLastSecond);
  // Civil year from days (inverse of DaysFromCivil).
  int64_t z = (epochSeconds >= 0 ? epochSeconds : epochSeconds - 86399) / 86400 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned m = mp + (mp < 10 ? 3 : -9);
  return static_cast<int>(y + (m <= 2));
}

int DeviceClock::CurrentYear() {
  return YearOf(NowEpochSeconds());
}

}  // namespace vurble
