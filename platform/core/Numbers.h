#pragma once
// Numbers read from text whole: every character belongs to the number (no sign where none is
// allowed, no spaces, no trailing words) and it lies within its range. Anything else is refused,
// so a file or a command line never reaches a cast or an overflow with a value it made up.
#include <cstdint>
#include <string>

namespace vurble {

// A decimal whole number from lo to hi.
bool ParseWhole(const std::string& text, int64_t lo, int64_t hi, int64_t& out);
// A decimal whole number from 0 to 2^64 - 1, digits only.
bool ParseUnsigned64(const std::string& text, uint64_t& out);
// "WxH": two decimal whole numbers from lo to hi joined by an 'x'.
bool ParseSize(const std::string& text, int lo, int hi, int& w, int& h);

}  // namespace vurble
