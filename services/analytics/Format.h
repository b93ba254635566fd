#pragma once
// Numbers as the service log lines and analytics values print them: the shortest text that
// reads back to the same value ("60", "0.2", "1.2", "-1000").
#include <string>

#include "platform/core/NumberText.h"

namespace vurble {

inline std::string FormatNumber(float v) {
  return NumberText::Shortest(v);
}
inline std::string FormatNumber(double v) {
  return NumberText::Shortest(v);
}
// Always plain decimal notation ("0.0005", never "5e-04"), still the shortest that reads back.
inline std::string FormatDecimal(float v) {
  return NumberText::ShortestPlain(v);
}
inline const char* FormatBool(bool b) {
  return b ? "True" : "False";
}

}  // namespace vurble
