#pragma once
// The settings-store keys of the services. Flags count by presence only; the marker text each
// writer stores is given next to the key. Kinds: flag, int, real, text.
namespace vurble::keys {

// ---- games service
inline constexpr const char* LogovanSaGoogle = "LogovanSaGoogle";  // flag "aaa": signed in
inline constexpr const char* PrvoPokretanje = "PrvoPokretanje";    // flag "aaa": started once
// Plays per mini-game, counted for the achievements (int, 0).
inline constexpr const char* BrojTicTac = "brojTicTac";
inline constexpr const char* BrojJump = "brojJump";
inline constexpr const char* BrojSpikes = "brojSpikes";
inline constexpr const char* BrojFlappy = "brojFlappy";
inline constexpr const char* BrojFood = "brojFood";

// ---- consent and age gate
inline constexpr const char* UserAge = "userAgePrefsKey";  // int, 19: the age from the age screen

// ---- permissions: followed by the permission name; flag "sss"
inline constexpr const char* RefusedPermissionPrefix = "SP_KEY_USER_REFUSED_PERMISSION_ONCE_PREFIX";

// ---- revenue
inline constexpr const char* UserTotalEarnings = "USER_TOTAL_EARNINGS_PREFS_KEY";  // real, 0
inline constexpr const char* UserAdsEarnings = "USER_ADS_EARNINGS_PREFS_KEY";      // real, 0
inline constexpr const char* LogFloorPrefix = "logFloorPrefsKeyPrefix_";  // + floor name; int 1

}  // namespace vurble::keys
