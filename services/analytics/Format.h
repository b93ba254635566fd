#pragma once
// Numbers as the service log lines and analytics values print them: the shortest text that
// reads back to the same value ("60", "0.2", "1.2", "-1000").
#include <charconv>
#include <string>

namespace vurble {

inline std::string FormatNumber(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
inline std::string FormatNumber(double v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
// Always plain decimal notation ("0.0005", never "5e-04"), still the shortest that reads back.
inline std::string FormatDecimal(float v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}
inline const char* FormatBool(bool b) {
  return b ? "True" : "False";
}

}  // namespace vurble
