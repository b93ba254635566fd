#pragma once
// The names of Watch out's messages ("Hop" also comes from the jump's animation).
namespace vurble::msg {

// answered by KontrolaWatchOut
inline constexpr const char* KrajJedne = "KrajJedne";
inline constexpr const char* Poginuo = "Poginuo";

// answered by ZavrshioSkok
inline constexpr const char* Hop = "Hop";

}  // namespace vurble::msg
