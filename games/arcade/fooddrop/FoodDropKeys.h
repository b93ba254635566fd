#pragma once
// Food drop's settings-store keys.
namespace vurble::keys {

inline constexpr const char* HighScoreVocke = "HighScoreVocke";  // int: best score
inline constexpr const char* FoodStart = "FoodStart";            // int: starts of the game

}  // namespace vurble::keys
