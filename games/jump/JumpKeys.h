#pragma once
// Jump's settings-store keys.
namespace vurble::keys {

inline constexpr const char* OdabranaPudla = "OdabranaPudla";  // int, read only: the jumper's look
// Power-up levels that set their durations (int, read only).
inline constexpr const char* NivoMega = "NivoMega";
inline constexpr const char* NivoStit = "NivoStit";
inline constexpr const char* NivoMagnet = "NivoMagnet";
inline constexpr const char* NivoDupli = "NivoDupli";
inline constexpr const char* NivoElisa = "NivoElisa";
inline constexpr const char* NivoRaketa = "NivoRaketa";
inline constexpr const char* PoeniBroj = "PoeniBroj";  // int: best score
// Play statistics.
inline constexpr const char* LongestPlayTime = "LongestPlayTime";    // real
inline constexpr const char* TotalPlayTime = "TotalPlayTime";        // real
inline constexpr const char* LastPlayTime = "LastPlayTime";          // real
inline constexpr const char* AverageScore = "AverageScore";          // real
inline constexpr const char* TotalGamesPlayed = "TotalGamesPlayed";  // int
inline constexpr const char* JumpedInMonster = "JumpedInMonster";    // int: deaths by a monster
inline constexpr const char* MissedPlatform = "MissedPlatform";      // int: deaths by falling
inline constexpr const char* TapMove =
    "TapMove";  // flag "aaa": the tap-moved platforms' hint shown
inline constexpr const char* JumpTutorijal = "Tutorijal";  // flag "aaa" (capital T): first start

}  // namespace vurble::keys
