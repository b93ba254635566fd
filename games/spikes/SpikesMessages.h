#pragma once
// The names of Spikes' messages.
namespace vurble::msg {

// answered by PreprekeLevoDesno
inline constexpr const char* kolikoPreprekaDesno = "kolikoPreprekaDesno";
inline constexpr const char* kolikoPreprekaLevo = "kolikoPreprekaLevo";

// answered by menjanjePozadineKamere
inline constexpr const char* PromeniBojuPozadine = "PromeniBojuPozadine";

}  // namespace vurble::msg
