#pragma once
// The settings-store keys of the texts: the current language, which every text loader reads and
// every language switch writes, and the index of a language chosen by index. The keys of the
// layers above are in services/common/ServiceKeys.h, shell/Keys.h and each game's own keys
// header.
namespace vurble::keys {

inline constexpr const char* Jezik = "jezik";  // text, absent (readers pass "Engleski")
inline constexpr const char* SetovanIndeksJezika = "setovan_indeks_jezik_a";  // int, written only

}  // namespace vurble::keys
