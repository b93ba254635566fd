#pragma once
// Flappy's settings-store keys.
namespace vurble::keys {

inline constexpr const char* HighScoreFlappy = "HighScoreFlappy";  // int: best score

}  // namespace vurble::keys
