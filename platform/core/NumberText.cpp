/*
 * Turns floats and doubles into their shortest text and reads floats back strictly. The portable
 * path splits a positive number into digits and a power of ten, adds digits until they read back
 * to the same value, then picks plain or exponent form. Sign, zero, infinity and NaN are settled
 * first, because the digit search takes only finite positive values. The outer functions forward
 * to this path when VURBLE_PORTABLE_NUMBER_TEXT is defined and otherwise call the standard
 * library.
 */
#include "platform/core/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// libc++ before 14 has no floating-point to_chars/from_chars.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define VURBLE_PORTABLE_NUMBER_TEXT 1
#endif

namespace vurble::NumberText {
namespace portable {
namespace {

// d1.d2d3... x 10^exp: the significant digits of a positive number.
struct Decimal {
  std::string digits;
  int exp = 0;
};

Decimal Split(const char* sci) {  // "1.2345e+02" as printf writes it
  Decimal d;
  const char* p = sci;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits += *p;
  if (*p == 'e') d.exp = std::atoi(p + 1);
  return d;
}

std::string Sci(const Decimal& d) {
  std::string s(1, d.digits[0]);
  if (d.digits.size() > 1) s += "." + d.digits.substr(1);
  char e[16];
  // The exponent gets a sign and at least two digits, as to_chars writes it.
  std::snprintf(e, sizeof e, "e%c%02d", d.exp < 0 ? '-' : '+', std::abs(d.exp));
  return s + e;
}

template <class T>
T ReadBack(const Decimal& d) {
  const std::string s = Sci(d);
  // A float goes straight through strtof: reading a double and narrowing it would round twice and
  // could land on a neighbouring float.
  if constexpr (sizeof(T) == sizeof(float))
    return std::strtof(s.c_str(), nullptr);
  else
    return std::strtod(s.c_str(), nullptr);
}

// The next p-digit decimal up (+1) or down (-1).
Decimal Step(Decimal d, int dir) {
  std::string& s = d.digits;
  if (dir > 0) {
    int i = int(s.size()) - 1;
    while (i >= 0 && s[size_t(i)] == '9') s[size_t(i--)] = '0';
    // All nines carry into a new first digit at the same length: "99" with exp 0 (9.9) becomes
    // "10" with exp 1.
    if (i < 0) {
      s = "1" + std::string(s.size() - 1, '0');
      ++d.exp;
    } else {
      ++s[size_t(i)];
    }
  } else {
    int i = int(s.size()) - 1;
    while (i >= 0 && s[size_t(i)] == '0') s[size_t(i--)] = '9';
    if (i >= 0) --s[size_t(i)];
    // A borrow emptied the first digit: "10" with exp 0 (1.0) became "09", and the next two-digit
    // value down is 0.99, so "99" with exp -1.
    if (s[0] == '0') {
      s = std::string(s.size(), '9');
      --d.exp;
    }
  }
  return d;
}

// The fewest significant digits that read back to v (finite, positive); of two such, the nearer.
template <class T>
Decimal ShortestDigits(T v) {
  // Nine digits tell all floats apart and seventeen all doubles, so the last round finds a match
  // at the latest.
  const int most = sizeof(T) == sizeof(float) ? 9 : 17;
  char buf[64];
  Decimal d;
  for (int p = 1; p <= most; ++p) {
    std::snprintf(buf, sizeof buf, "%.*e", p - 1, double(v));
    d = Split(buf);
    const T back = ReadBack<T>(d);
    if (back != v) {
      // The nearest p-digit decimal missed; the nearest on v's other side may still read back
      // (next to a power of two the values below lie closer together).
      Decimal other = Step(d, back < v ? 1 : -1);
      if (ReadBack<T>(other) != v) continue;
      d = other;
    }
    break;
  }
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Plain notation with just those digits; a whole number is written out exactly, as %.0f does.
template <class T>
std::string Plain(const Decimal& d, T v) {
  const int p = int(d.digits.size());
  // The float 134217728 has the digits "13421773" and exp 8. Padding them with a zero would give
  // 134217730, so the value itself is printed.
  if (d.exp >= p - 1) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.0f", double(v));
    return buf;
  }
  // Digits "5" with exp -4 get three zeros after the point: "0.0005".
  if (d.exp < 0) return "0." + std::string(size_t(-d.exp - 1), '0') + d.digits;
  // Digits "125" with exp 1 split after the second digit: "12.5".
  return d.digits.substr(0, size_t(d.exp + 1)) + "." + d.digits.substr(size_t(d.exp + 1));
}

template <class T>
bool Special(T v, std::string& out) {
  if (std::isnan(v)) {
    out = std::signbit(v) ? "-nan" : "nan";
    return true;
  }
  if (std::isinf(v)) {
    out = v < 0 ? "-inf" : "inf";
    return true;
  }
  // Negative zero also compares equal to 0, so only the sign bit tells the two apart.
  if (v == 0) {
    out = std::signbit(v) ? "-0" : "0";
    return true;
  }
  return false;
}

template <class T>
std::string ShortestOf(T v) {
  std::string s;
  if (Special(v, s)) return s;
  const std::string sign = v < 0 ? "-" : "";
  const T a = std::fabs(v);
  const Decimal d = ShortestDigits(a);
  const int p = int(d.digits.size());
  // The plain form's length as the digits give it (a whole number padded with zeros).
  const size_t plainLength = d.exp >= p - 1 ? size_t(d.exp + 1)
                             : d.exp < 0    ? size_t(2 + (-d.exp - 1) + p)
                                            : size_t(p + 1);
  const std::string sci = Sci(d);
  // A tie goes to the plain form: "0.001" is as long as "1e-03", while "0.0001" loses to "1e-04".
  // The sign would lengthen both alike, so it is left out of the comparison.
  return sign + (plainLength <= sci.size() ? Plain(d, a) : sci);
}

}  // namespace

std::string Shortest(double v) {
  return ShortestOf(v);
}
std::string Shortest(float v) {
  return ShortestOf(v);
}
std::string ShortestPlain(float v) {
  std::string s;
  if (Special(v, s)) return s;
  const float a = std::fabs(v);
  return (v < 0 ? "-" : "") + Plain(ShortestDigits(a), a);
}

// Checks the grammar by hand before strtof sees the text, because strtof alone would also take
// leading spaces, a '+' and hexadecimal. p marks how far the text is accepted and must end at e.
std::optional<float> ParseFloat(const char* b, const char* e) {
  const char* p = b;
  if (p < e && *p == '-') ++p;
  auto word = [&](const char* w) {
    const size_t n = std::strlen(w);
    if (size_t(e - p) < n) return false;
    for (size_t i = 0; i < n; ++i)
      if ((p[i] | 0x20) != w[i]) return false;
    p += n;
    return true;
  };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // The longer word is tried first: "inf" would match the start of "infinity" and leave "inity"
  // over.
  if (word("infinity") || word("inf")) {
  } else if (word("nan")) {
    if (p < e && *p == '(') {
      const char* q = p + 1;
      while (q < e && (digit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_')) ++q;
      if (q < e && *q == ')') p = q + 1;
    }
  } else {
    int n = 0;
    while (p < e && digit(*p)) ++p, ++n;
    if (p < e && *p == '.') {
      ++p;
      while (p < e && digit(*p)) ++p, ++n;
    }
    if (n == 0) return std::nullopt;
    if (p < e && (*p == 'e' || *p == 'E')) {
      const char* q = p + 1;
      if (q < e && (*q == '+' || *q == '-')) ++q;
      // Without a digit here p stays on the 'e', so "1e" and "1e+" are refused below.
      if (q < e && digit(*q)) {
        while (q < e && digit(*q)) ++q;
        p = q;
      }
    }
  }
  if (p != e) return std::nullopt;
  const std::string s(b, e);
  char* end = nullptr;
  // strtof sets errno only on an error, so an old ERANGE would otherwise refuse a good number.
  errno = 0;
  const float v = std::strtof(s.c_str(), &end);
  if (end != s.c_str() + s.size() || errno == ERANGE) return std::nullopt;
  return v;
}

}  // namespace portable

#ifdef VURBLE_PORTABLE_NUMBER_TEXT
std::string Shortest(double v) {
  return portable::Shortest(v);
}
std::string Shortest(float v) {
  return portable::Shortest(v);
}
std::string ShortestPlain(float v) {
  return portable::ShortestPlain(v);
}
std::optional<float> ParseFloat(const char* b, const char* e) {
  return portable::ParseFloat(b, e);
}
#else
std::string Shortest(double v) {
  // The longest shortest form of a double takes 24 characters, so r.ec needs no check.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
std::string Shortest(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}
std::string ShortestPlain(float v) {
  // Fixed notation needs more room: 1e-45 takes 47 characters.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  return std::string(buf, r.ptr);
}
std::optional<float> ParseFloat(const char* b, const char* e) {
  float v = 0;
  auto [p, ec] = std::from_chars(b, e, v, std::chars_format::general);
  if (ec != std::errc() || p != e || b == e) return std::nullopt;
  return v;
}
#endif

}  // namespace vurble::NumberText
