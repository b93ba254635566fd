#pragma once
// Watch out's settings-store keys.
namespace vurble::keys {

inline constexpr const char* HighScoreWatch = "HighScoreWatch";  // int: best score
inline constexpr const char* TutWatch = "tutWatch";              // flag "aa": the how-to was shown

}  // namespace vurble::keys
