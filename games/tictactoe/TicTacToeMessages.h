#pragma once
// The names of Tic-tac-toe's messages, and of its start screen's object.
namespace vurble::obj {

inline constexpr const char* Start = "Start";

}  // namespace vurble::obj

namespace vurble::msg {

// answered by Manager
inline constexpr const char* ResetujStatistiku = "ResetujStatistiku";

// answered by Manager and Manager2P
inline constexpr const char* NastaviIgru = "NastaviIgru";
inline constexpr const char* Resetuj = "Resetuj";
inline constexpr const char* SacuvajStatistiku = "SacuvajStatistiku";
inline constexpr const char* UcitajStatistiku = "UcitajStatistiku";

// answered by StartScript
inline constexpr const char* Ocenio = "Ocenio";
inline constexpr const char* PrikaziStatistiku = "PrikaziStatistiku";
inline constexpr const char* ResetujStatistiku1 = "ResetujStatistiku1";
inline constexpr const char* ResetujStatistiku2 = "ResetujStatistiku2";
inline constexpr const char* ZatvoriThemeMenu = "ZatvoriThemeMenu";

}  // namespace vurble::msg
