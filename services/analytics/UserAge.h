#pragma once
// The player's age as the age screen stored it, for the ad requests and the analytics gate.
// Same reads as the consent flow's: the key "userAgePrefsKey", 19 when no age is stored; under
// age means an age is stored and it is below 13.
#include "platform/core/Store.h"

namespace vurble {

inline constexpr const char* kUserAgePrefsKey = "userAgePrefsKey";
inline int StoredUserAge() {
  return Store::GetInt(kUserAgePrefsKey, 19);
}
inline bool StoredUserIsUnderAge() {
  return Store::HasKey(kUserAgePrefsKey) && Store::GetInt(kUserAgePrefsKey, 19) < 13;
}

}  // namespace vurble
