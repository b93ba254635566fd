#pragma once
// The pet room's sounds, made by code: the sound bank "ZvuciSve" plays them by index, the
// tutorial uses five of them for its completed gestures.
#include <array>

namespace vurble {

// Sound names by the index the pet controller and the listening object play.
inline constexpr std::array<const char*, 18> kZvuciSobe = {
    "room_boop",        // 0  a soft boop
    "slap",             // 1  slapped straight
    "room_scratch",     // 2  claws on glass
    "room_gulp",        // 3  gulps of milk (also after a shake)
    "room_applause",    // 4  clapping
    "giggle",           // 5  a tickled foot
    "room_toot",        // 6  the tail's little puff
    "room_twinkle",     // 7  the wink
    "room_thunder",     // 8  lightning
    "hiccup",           // 9  a hiccup
    "room_spin",        // 10 spinning round
    "boing",            // 11 a jump
    "room_fanfare",     // 12 the trumpet tune
    "yawn",             // 13 bored and sleepy
    "room_slap_left",   // 14 slapped from the left
    "room_slap_right",  // 15 slapped from the right
    "room_stretch_up",  // 16 stretched tall
    "room_stretch",     // 17 stretched wide or squashed
};

// The tutorial's completion sounds, one per gesture.
inline constexpr std::array<const char*, 5> kZvuciTutorijala = {"boing", "room_spin", "slap",
                                                                "hiccup", "giggle"};

// Adds the room's own recipes to the sound bank (once; later calls do nothing).
void RegisterRoomSounds();

}  // namespace vurble
