#pragma once
// Spikes' settings-store keys.
namespace vurble::keys {

inline constexpr const char* Score = "score";  // int: best score

}  // namespace vurble::keys
