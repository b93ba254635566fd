#pragma once
// Scene 4, Food drop: its objects and its four sounds.
//
// Layout (world units, y up; camera "Main Camera" size 5 at the origin): fruit fall from
// y 6 to y -6.6 along five paths each (fooddrop.anim); the pet "Kubin" stands with its feet
// at y -4.35 and follows the finger in x; its mouth trigger "Usta" covers the head (a fruit
// touching the head is eaten), the ground trigger "Zemlja" lies below y -4.2 across the whole
// width. The fruit hang under "Vocke" in the pools "OkVockeHolder" / "PokvareneVockeHolder"
// and, in the air, "OkVocke2" / "PokvareneVockeHolder2". The overlay "HUD" holds the miss
// counter "PromashajiText" and "PauzaDugme"; the instruction panel "UputstvoDrop" holds the
// card "UputstvoKarta" and the countdown "Odbrojavanje"; "KontrolaGame" starts inactive.
namespace vurble {

class Engine;

namespace fooddrop {
inline constexpr float kKubinY = -4.35f;  // the pet's feet
inline constexpr float kVelicinaKubina = 0.55f;
inline constexpr float kZemljaY = -4.2f;  // top of the ground trigger
inline constexpr int kDobrihVocki = 15;   // pool sizes: a throw always finds a fruit
inline constexpr int kPokvarenihVocki = 12;
// The instruction panel's texts: entries of the mini-games interface file.
inline constexpr int kUnosUputstvo1 = 0, kUnosUputstvo2 = 1;
}  // namespace fooddrop

void RegisterFoodDropSounds();
void BuildFoodDropScene(Engine& e);

}  // namespace vurble
