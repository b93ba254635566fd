#pragma once
// Mastermind's settings-store keys.
namespace vurble::keys {

inline constexpr const char* Skor = "skor";              // int: the streak total
inline constexpr const char* High = "high";              // int: the best streak total
inline constexpr const char* MasterPrvi = "MasterPrvi";  // flag "aa": the intro was shown

}  // namespace vurble::keys
