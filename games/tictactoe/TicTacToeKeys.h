#pragma once
// Tic-tac-toe's settings-store keys (int, 0, unless said otherwise).
namespace vurble::keys {

// Against the bot: overall, and with a difficulty appended.
inline constexpr const char* BrojPobedaX = "brojPobedaX";
inline constexpr const char* BrojPobedaO = "brojPobedaO";
inline constexpr const char* BrojNereseno = "brojNereseno";
inline constexpr const char* TicTacDifficulties[] = {"Easy", "Medium", "Hard", "Expert"};
// Two players on one device.
inline constexpr const char* BrojPobedaXMulti = "brojPobedaXMulti";
inline constexpr const char* BrojPobedaOMulti = "brojPobedaOMulti";
inline constexpr const char* BrojNeresenoMulti = "brojNeresenoMulti";
inline constexpr const char* Ocenio = "ocenio";  // text "1": the rating prompt was answered

}  // namespace vurble::keys
