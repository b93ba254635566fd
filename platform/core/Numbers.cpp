/*
 * Strict readers for whole numbers and "WxH" sizes, built on std::from_chars. The outputs are
 * written only on success, so a caller's defaults survive a refusal.
 */
#include "platform/core/Numbers.h"

#include <cctype>
#include <charconv>

namespace vurble {

bool ParseWhole(const std::string& text, int64_t lo, int64_t hi, int64_t& out) {
  int64_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // On overflow from_chars leaves v at 0, which could pass the range test, so ec must be checked
  // too.
  if (text.empty() || ec != std::errc() || p != end || v < lo || v > hi) return false;
  out = v;
  return true;
}

bool ParseUnsigned64(const std::string& text, uint64_t& out) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  uint64_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end) return false;
  out = v;
  return true;
}

bool ParseSize(const std::string& text, int lo, int hi, int& w, int& h) {
  // A second 'x' falls into the height part and is refused there.
  const size_t x = text.find('x');
  int64_t a = 0, b = 0;
  if (x == std::string::npos || !ParseWhole(text.substr(0, x), lo, hi, a) ||
      !ParseWhole(text.substr(x + 1), lo, hi, b))
    return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

}  // namespace vurble
