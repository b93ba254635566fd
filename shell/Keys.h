#pragma once
// The settings-store keys of the app shell and the pet room. Every stored key is a constant of
// the lowest layer that uses it, and the layers above use that constant: the language's in
// localization/LocalizationKeys.h and the services' in services/common/ServiceKeys.h (both taken
// in here), each mini-game's in the keys header of its own folder (games/jump/JumpKeys.h, ...).
// Flags count by presence only; the marker text each writer stores is given next to the key.
// Kinds: flag, int, real, text.
#include "localization/LocalizationKeys.h"
#include "services/common/ServiceKeys.h"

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

}  // namespace vurble::keys
