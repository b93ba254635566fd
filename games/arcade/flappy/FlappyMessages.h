#pragma once
// The names of Flappy's messages.
namespace vurble::msg {

// answered by Kontrola
inline constexpr const char* KrajIgre = "KrajIgre";
inline constexpr const char* PovecajBroj = "PovecajBroj";

}  // namespace vurble::msg
