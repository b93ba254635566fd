#pragma once
#include "localization/LocalizationKeys.h"
#include "services/common/ServiceKeys.h"

// Every key the game keeps in the settings store, in one place so that all subsystems use the
// same spelling. Flags count by presence only; the marker text each writer stores is given next
// to the key. Kinds: flag, int, real, text.
namespace vurble::keys {

// ---- app shell and pet room
inline constexpr const char* PokrenuoIkada = "PokrenuoIkada";  // flag "aaa": started at least once
inline constexpr const char* Otkljucano = "Otkljucano";        // flag "aaaa": unlocked
inline constexpr const char* ChildMode = "ChildMode";  // flag "aaaa" first run, "a" from settings
inline constexpr const char* Violence = "Violence";    // flag "a": slaps on (first run, settings)
inline constexpr const char* Sesija = "Sesija";        // int, 0: session counter
inline constexpr const char* PomerioKameru = "pomerioKameru";  // flag "asdasd": camera letterboxed
inline constexpr const char* Tutorijal = "tutorijal";  // flag "aaaa": the tutorial was entered
inline constexpr const char* PitaoLog = "pitaoLog";    // flag "aaa": sign-in offered by the list

// ---- mini-games
inline constexpr const char* HighScoreFlappy = "HighScoreFlappy";  // int
inline constexpr const char* HighScoreVocke = "HighScoreVocke";    // int: Food drop best
inline constexpr const char* FoodStart = "FoodStart";              // int: Food drop starts
inline constexpr const char* HighScoreWatch = "HighScoreWatch";    // int
inline constexpr const char* TutWatch = "tutWatch";                // flag "aa"
// Tic-tac-toe against the bot: overall, and with a difficulty appended (see TicTacDifficulty).
inline constexpr const char* BrojPobedaX = "brojPobedaX";
inline constexpr const char* BrojPobedaO = "brojPobedaO";
inline constexpr const char* BrojNereseno = "brojNereseno";
inline constexpr const char* TicTacDifficulties[] = {"Easy", "Medium", "Hard", "Expert"};
inline constexpr const char* BrojPobedaXMulti = "brojPobedaXMulti";
inline constexpr const char* BrojPobedaOMulti = "brojPobedaOMulti";
inline constexpr const char* BrojNeresenoMulti = "brojNeresenoMulti";
inline constexpr const char* Ocenio = "ocenio";          // text "1": the rating prompt was answered
inline constexpr const char* Skor = "skor";              // int: Mastermind streak total
inline constexpr const char* High = "high";              // int: best streak total
inline constexpr const char* MasterPrvi = "MasterPrvi";  // flag "aa"
inline constexpr const char* Score = "score";            // int: Spikes best
inline constexpr const char* OdabranaPudla = "OdabranaPudla";  // int, read only
inline constexpr const char* NivoMega = "NivoMega";            // int, read only (power-up levels)
inline constexpr const char* NivoStit = "NivoStit";
inline constexpr const char* NivoMagnet = "NivoMagnet";
inline constexpr const char* NivoDupli = "NivoDupli";
inline constexpr const char* NivoElisa = "NivoElisa";
inline constexpr const char* NivoRaketa = "NivoRaketa";
inline constexpr const char* PoeniBroj = "PoeniBroj";                // int: Jump best
inline constexpr const char* LongestPlayTime = "LongestPlayTime";    // real
inline constexpr const char* TotalPlayTime = "TotalPlayTime";        // real
inline constexpr const char* LastPlayTime = "LastPlayTime";          // real
inline constexpr const char* AverageScore = "AverageScore";          // real
inline constexpr const char* TotalGamesPlayed = "TotalGamesPlayed";  // int
inline constexpr const char* JumpedInMonster = "JumpedInMonster";    // int
inline constexpr const char* MissedPlatform = "MissedPlatform";      // int
inline constexpr const char* TapMove = "TapMove";                    // flag "aaa"
inline constexpr const char* JumpTutorijal = "Tutorijal";            // flag "aaa" (capital T)

}  // namespace vurble::keys
